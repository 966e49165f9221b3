/*
 * Runs modal dialogs built from resource templates on top of QDialog. DoModal loads the template,
 * creates the window, fills it through OnInitDialog and blocks in exec until EndDialog stores a
 * result. OK, Cancel and closing the box all arrive at the virtual OnOK or OnCancel, so a derived
 * class can step in at one place. Data moves between members and controls in DoDataExchange, in
 * the direction UpdateData sets.
 */
#include "platform/framework/Dialog.h"

#include <QDialog>
#include <QTimer>

#include "platform/dialog/DialogBuilder.h"
#include "platform/dialog/OwnerFocus.h"
#include "platform/dialog/Unattended.h"
#include "platform/framework/App.h"
#include "platform/framework/WndWidget.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
END_MESSAGE_MAP()

namespace platform::dialog {

namespace {

std::function<void(CDialog&)>& Observer()
{
    static std::function<void(CDialog&)> observer;
    return observer;
}

// The box's own widget: closing it by its frame's button is a cancel.
class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), owner_(owner) {}
    // EndDialog finishes through done, not reject, so OnCancel does not lead back here.
    void reject() override { owner_->OnCancel(); }

private:
    CDialog* owner_;
};

}  // namespace

// There is one observer for the whole program: each call replaces the last, and an empty function
// turns it off.
void SetModalDialogObserver(std::function<void(CDialog&)> observer) { Observer() = std::move(observer); }

}  // namespace platform::dialog

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

void CDialog::CreateNativeWidget(const CREATESTRUCT& cs)
{
    m_hWnd->widget = new platform::dialog::DialogWidget(this, platform::WidgetOf(cs.hwndParent));
}

// Returns -1 when the template is missing, the window already exists or creation fails; otherwise
// the id the box ended with.
int CDialog::DoModal()
{
    const std::optional<platform::res::DialogTemplate> dialogTemplate =
        platform::res::LoadDialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!dialogTemplate || m_hWnd)
        return -1;
    if (platform::dialog::CancelUnanswerable(dialogTemplate->caption))
        return IDCANCEL;
    CWnd* parent = m_pParentWnd;
    if (!parent) {
        if (CWinApp* app = AfxGetApp())
            parent = app->m_pMainWnd;
    }
    if (!CreateEx(0, nullptr, dialogTemplate->caption.c_str(), dialogTemplate->style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, 0))
        return -1;
    // The cast relies on CreateNativeWidget having made a DialogWidget.
    auto* dialog = static_cast<QDialog*>(platform::WidgetOf(this));
    // A dialog is its own top-level window, even with an owner.
    dialog->setWindowFlag(Qt::Dialog, true);
    platform::dialog::BuildDialog(*dialog, *dialogTemplate, [this](int id) {
        if (id == IDOK)
            OnOK();
        else if (id == IDCANCEL)
            OnCancel();
        else
            SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    });
    // Cleared on each run, so that a result from an earlier one cannot be returned.
    m_nModalResult = -1;
    OnInitDialog();
    if (platform::dialog::Observer()) {
        // The zero timer fires once exec is handling events, so the observer sees a running box.
        // It is checked again because it may have been removed meanwhile.
        QTimer::singleShot(0, dialog, [this] {
            if (platform::dialog::Observer())
                platform::dialog::Observer()(*this);
        });
    }
    const platform::dialog::OwnerFocus backToOwner(dialog->parentWidget());
    const int shown = dialog->exec();
    // Qt knows only accepted or rejected, so the stored id comes first: EndDialog(7) rejects the
    // QDialog, yet DoModal returns 7.
    const int result = m_nModalResult != -1 ? m_nModalResult : (shown == QDialog::Accepted ? IDOK : IDCANCEL);
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (auto* dialog = qobject_cast<QDialog*>(platform::WidgetOf(this)))
        dialog->done(nResult == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

BOOL CDialog::OnInitDialog()
{
    // The controls are already built here, so an override can rely on them after calling this one.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // The controls must be read before EndDialog, as DoModal destroys the window soon after.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange;
    exchange.m_bSaveAndValidate = bSaveAndValidate;
    DoDataExchange(&exchange);
    return TRUE;
}
