#include "platform/framework/ControlBar.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "platform/frame/FloatingToolbar.h"
#include "platform/framework/BarWidgets.h"
#include "platform/framework/Frame.h"
#include "platform/framework/ToolbarImages.h"
#include "platform/framework/WndWidget.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/window/KeyboardIndicators.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd)
        return FALSE;
    // The bar styles live in the low word of the window style.
    m_dwStyle = dwStyle & 0xFFFF;
    const DWORD windowStyle = dwStyle & 0xFFFF0000u;
    if (!CreateEx(0, nullptr, nullptr, windowStyle | WS_CHILD, 0, 0, CW_USEDEFAULT, CW_USEDEFAULT,
                  pParentWnd->GetSafeHwnd(), nID))
        return FALSE;
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    return TRUE;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy() {}

void CControlBar::SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsVisible() const
{
    QWidget* widget = platform::WidgetOf(this);
    return widget && !widget->isHidden();
}

void CControlBar::SetVisible(BOOL bShow)
{
    if (QWidget* widget = platform::WidgetOf(this))
        widget->setVisible(bShow != FALSE);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*) {}

// ---------------------------------------------------------------------------

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

void CToolBar::CreateNativeWidget(const CREATESTRUCT& cs)
{
    auto* toolbar = new QToolBar(platform::WidgetOf(cs.hwndParent));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(true);
    toolbar->setFloatable(true);
    toolbar->setAllowedAreas(Qt::NoToolBarArea);
    m_hWnd->widget = toolbar;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateBar(pParentWnd, dwStyle, nID); }

QToolBar* platform::ToolBarWidget(const CToolBar& bar) { return qobject_cast<QToolBar*>(platform::WidgetOf(&bar)); }

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_itemIds[static_cast<std::size_t>(nIndex)] : 0;
}

QAction* platform::ButtonAction(const CToolBar& bar, int index)
{
    // The bar's widget holds one action per item, a separator's included.
    QToolBar* toolbar = ToolBarWidget(bar);
    if (!toolbar || index < 0 || index >= bar.GetCount())
        return nullptr;
    QAction* action = toolbar->actions().value(index);
    return action && !action->isSeparator() ? action : nullptr;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    using namespace platform::res;
    QToolBar* toolbar = platform::ToolBarWidget(*this);
    if (!toolbar)
        return FALSE;
    const std::optional<ToolbarResource> layout = LoadToolbar(static_cast<std::uint16_t>(nIDResource));
    if (!layout || layout->version != 1 || layout->buttonWidth == 0 || layout->buttonHeight == 0)
        return FALSE;
    std::size_t buttons = 0;
    for (std::uint16_t id : layout->itemIds)
        buttons += id != 0 ? 1 : 0;
    const std::optional<std::vector<QPixmap>> images = platform::LoadToolbarButtonImages(
        static_cast<std::uint16_t>(nIDResource), layout->buttonWidth, layout->buttonHeight, buttons);
    if (!images)
        return FALSE;

    toolbar->clear();
    m_itemIds.clear();
    toolbar->setIconSize(QSize(layout->buttonWidth, layout->buttonHeight));
    std::size_t image = 0;
    for (std::uint16_t id : layout->itemIds) {
        m_itemIds.push_back(id);
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(QIcon((*images)[image++]), QString());
        action->setData(static_cast<uint>(id));
        const UINT command = id;
        QObject::connect(action, &QAction::triggered, toolbar, [this, command] {
            if (m_pDockSite)
                m_pDockSite->RunCommand(command);
        });
    }
    SetBarStyle(m_dwStyle);
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    // Tooltips and fly-by prompts are on only while their bar styles are.
    for (int i = 0; i < GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*this, i);
        if (!action)
            continue;
        platform::ApplyBarStyleToAction(action, m_itemIds[static_cast<std::size_t>(i)],
                                        (dwStyle & CBRS_TOOLTIPS) != 0, (dwStyle & CBRS_FLYBY) != 0);
    }
    // A bar that sizes itself when floating floats in a window of ours, in
    // which its buttons re-flow into rows.
    QToolBar* toolbar = platform::ToolBarWidget(*this);
    auto* mainWindow = toolbar ? qobject_cast<QMainWindow*>(toolbar->parentWidget()) : nullptr;
    if ((dwStyle & CBRS_SIZE_DYNAMIC) && mainWindow && !m_pFloating)
        m_pFloating = new platform::frame::FloatingToolbar(mainWindow, toolbar);
}

void CToolBar::PostNcDestroy()
{
    // The floating window goes with the bar: a window of its own, it would
    // stay on the screen after the frame's window has gone.
    if (m_pFloating) {
        m_pFloating->hide();
        m_pFloating->deleteLater();
        m_pFloating = nullptr;
    }
    CControlBar::PostNcDestroy();
}

BOOL CToolBar::IsVisible() const
{
    return m_pFloating ? m_pFloating->IsBarVisible() : CControlBar::IsVisible();
}

void CToolBar::SetVisible(BOOL bShow)
{
    if (m_pFloating)
        m_pFloating->SetBarVisible(bShow != FALSE);
    else
        CControlBar::SetVisible(bShow);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget)
{
    if (!pTarget)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*this, i);
        if (!action)
            continue;
        const CommandState state = pTarget->QueryCommandState(m_itemIds[static_cast<std::size_t>(i)]);
        action->setEnabled(state.enabled);
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}

// ---------------------------------------------------------------------------

namespace {

// Each pane keeps this many pixels clear between its border and its text, on
// either side, as the framework's status bar does.
constexpr int kPanePadding = 3;

}  // namespace

CStatusBar::CStatusBar() : m_panes(std::make_unique<platform::StatusBarPanes>()) {}
CStatusBar::~CStatusBar() = default;

void CStatusBar::CreateNativeWidget(const CREATESTRUCT& cs)
{
    auto* statusBar = new QStatusBar(platform::WidgetOf(cs.hwndParent));
    statusBar->setObjectName(QStringLiteral("statusbar"));
    statusBar->setSizeGripEnabled(true);
    m_hWnd->widget = statusBar;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateBar(pParentWnd, dwStyle, nID); }

QStatusBar* platform::StatusBarWidget(const CStatusBar& bar)
{
    return qobject_cast<QStatusBar*>(platform::WidgetOf(&bar));
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    QStatusBar* statusBar = platform::StatusBarWidget(*this);
    if (!statusBar || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    for (QLabel* pane : m_panes->labels) {
        statusBar->removeWidget(pane);
        delete pane;
    }
    m_panes->labels.clear();
    m_paneIds.clear();
    m_indicatorTexts.clear();

    BOOL allLoaded = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        auto* pane = new QLabel(statusBar);
        pane->setObjectName(QStringLiteral("pane%1").arg(i));
        CString text;
        if (id != ID_SEPARATOR) {
            // An indicator is as wide as its text with the pane's padding,
            // so that it does not jump when the key state changes.
            if (!text.LoadString(id))
                allLoaded = FALSE;
            pane->setText(QString::fromStdString(text.Str()));
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            // The padding lies inside the border, on the left and right only,
            // so that the bar keeps its height: the text starts that far in
            // and the pane is as much wider again. (A widget's contents
            // margins would lie outside the border.)
            pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            pane->setIndent(kPanePadding);
            // The glyphs' ink may reach past the text's advance (an L's foot,
            // a smoothed edge): the pane fits the wider of the two.
            const QFontMetrics metrics = pane->fontMetrics();
            const int textWidth =
                std::max(metrics.horizontalAdvance(pane->text()), metrics.boundingRect(pane->text()).width());
            pane->setMinimumWidth(textWidth + 2 * (kPanePadding + pane->frameWidth()));
            statusBar->addPermanentWidget(pane);
        } else {
            // The message pane starts with the idle message.
            CString idle;
            idle.LoadString(AFX_IDS_IDLEMESSAGE);
            pane->setText(QString::fromStdString(idle.Str()));
            statusBar->addWidget(pane, 1);
        }
        m_paneIds.push_back(id);
        m_panes->labels.push_back(pane);
        m_indicatorTexts.push_back(text);
    }
    OnUpdateCmdUI(m_pDockSite);
    return allLoaded;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_paneIds[static_cast<std::size_t>(nIndex)] : 0;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes->labels[static_cast<std::size_t>(nIndex)]->setText(QString::fromUtf8(lpszNewText ? lpszNewText : ""));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return CString(m_panes->labels[static_cast<std::size_t>(nIndex)]->text().toStdString());
}

BOOL CStatusBar::IsPaneOn(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    return !m_panes->labels[static_cast<std::size_t>(nIndex)]->text().isEmpty();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*)
{
    const platform::KeyboardIndicatorState keys = platform::ReadKeyboardIndicators();
    for (std::size_t i = 0; i < m_paneIds.size(); ++i) {
        bool on = false;
        switch (m_paneIds[i]) {
        case ID_INDICATOR_CAPS: on = keys.capsLock; break;
        case ID_INDICATOR_NUM: on = keys.numLock; break;
        case ID_INDICATOR_SCRL: on = keys.scrollLock; break;
        default: continue;
        }
        const QString text = on ? QString::fromStdString(m_indicatorTexts[i].Str()) : QString();
        QLabel* pane = m_panes->labels[i];
        if (pane->text() != text)
            pane->setText(text);
    }
}
