/*
 * Gives a bar its window and keeps the frame's list of bars in step with it. CreateBar registers
 * the bar with a parent that is a frame, and OnDestroy takes it out again. Showing and hiding act
 * on the bar's Qt widget.
 */
#include "platform/framework/ControlBar.h"

#include <QWidget>

#include "platform/framework/Frame.h"
#include "platform/framework/WndWidget.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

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
    // A style of 0x50002034 splits into 0x50000000 for the window and 0x2034 for the bar.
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
    // The frame must drop its pointer before the window goes, or it would keep a bar that has
    // ended.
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
    // isHidden tells only whether the bar itself was hidden, so a bar in a frame not yet shown can
    // still count as visible.
    return widget && !widget->isHidden();
}

void CControlBar::SetVisible(BOOL bShow)
{
    if (QWidget* widget = platform::WidgetOf(this))
        widget->setVisible(bShow != FALSE);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*) {}
