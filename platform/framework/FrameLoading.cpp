// The frame window's members that make and end what the frame layer's peer
// holds: its main window, and the menus and keys loaded from its resources.
#include <QIcon>
#include <QMainWindow>

#include "platform/dialog/DialogWindowRules.h"
#include "platform/framework/ControlBar.h"
#include "platform/framework/Frame.h"
#include "platform/framework/FrameWindowPeer.h"
#include "platform/framework/WndWidget.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/window/WindowHandle.h"

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Menus and keys refer to this frame: end them while it still exists.
    m_pWindowPeer.reset();
}

void CFrameWnd::CreateNativeWidget(const CREATESTRUCT&)
{
    if (!m_pWindowPeer)
        m_pWindowPeer = platform::FrameWindowPeerFactory::Create(*this);
    m_hWnd->widget = m_pWindowPeer->CreateMainWindow(m_hWnd);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    using namespace platform::res;
    m_nIDResource = nIDResource;
    // The frame's title is the first substring of its document string.
    CString documentString;
    documentString.LoadString(nIDResource);
    const std::string& all = documentString.Str();
    m_strTitle = CString(all.substr(0, all.find('\n')));

    // The resource set must hold the frame's menu and keys: without them the
    // frame is not made.
    const std::optional<MenuTemplate> menu = LoadMenu(static_cast<std::uint16_t>(nIDResource));
    const std::optional<std::vector<Accelerator>> keys = LoadAccelerators(static_cast<std::uint16_t>(nIDResource));
    if (!menu || !keys) {
        PostNcDestroy();
        return FALSE;
    }

    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0, pContext))
        return FALSE;  // the failed creation has deleted the frame

    auto* window = static_cast<QMainWindow*>(platform::WidgetOf(this));
    // The frame's dialogs may be moved and closed, nothing else.
    platform::dialog::InstallDialogWindowRules();
    m_pWindowPeer->LoadMenusAndKeys(window, *menu, *keys);
    const QIcon icon = LoadIcon(static_cast<std::uint16_t>(nIDResource));
    if (!icon.isNull())
        window->setWindowIcon(icon);
    NameControlBars();
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::NameControlBars()
{
    for (CControlBar* bar : m_controlBars) {
        if (!bar->GetWindowText().IsEmpty())
            continue;
        const CString name = m_pWindowPeer->MenuItemName(static_cast<UINT>(bar->GetDlgCtrlID()));
        if (!name.IsEmpty())
            bar->SetWindowText(name);
    }
}
