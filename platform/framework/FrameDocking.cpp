// The frame window's control bars: where its toolbars dock, and showing and
// hiding its bars by their window ids.
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "platform/framework/ControlBar.h"
#include "platform/framework/Frame.h"
#include "platform/framework/WndWidget.h"

namespace {

// A toolbar docks where its own and the frame's docking styles agree.
Qt::ToolBarAreas AreasFor(DWORD dockStyle)
{
    // Starts empty, so a style without alignment bits allows no area, while top and left together
    // allow both.
    Qt::ToolBarAreas areas;
    if (dockStyle & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    if (dockStyle & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (dockStyle & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    return areas;
}

// Reduces a style to one edge. The order of the tests decides when several bits are set: bottom
// with left gives bottom. Top is the answer when none of the three tested bits is present.
Qt::ToolBarArea AreaForBarStyle(DWORD barStyle)
{
    if (barStyle & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (barStyle & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (barStyle & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    // Bars added earlier get the new limits as well; the status bar is no QToolBar and is passed
    // over.
    for (CControlBar* bar : m_controlBars) {
        if (auto* toolbar = qobject_cast<QToolBar*>(platform::WidgetOf(bar)))
            toolbar->setAllowedAreas(AreasFor(bar->GetEnabledAlignment() & m_dwDockStyle));
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, LPCRECT)
{
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this));
    auto* toolbar = pBar ? qobject_cast<QToolBar*>(platform::WidgetOf(pBar)) : nullptr;
    if (!window || !toolbar)
        return;
    // With no edge in common the bar is still placed, but it cannot be moved.
    const DWORD allowed = pBar->GetEnabledAlignment() & m_dwDockStyle;
    toolbar->setAllowedAreas(AreasFor(allowed));
    toolbar->setMovable(allowed != 0);
    Qt::ToolBarArea area = AreaForBarStyle(pBar->GetBarStyle());
    // The edge the bar's style names may not be allowed. A bottom bar with top and left allowed
    // goes to the top; with left and right allowed it goes to the left, the first match in
    // AreaForBarStyle.
    if (allowed != 0 && !(AreasFor(allowed) & area))
        area = (allowed & CBRS_ALIGN_TOP) ? Qt::TopToolBarArea : AreaForBarStyle(allowed);
    // For a toolbar the window already manages, as after AddControlBar, Qt only moves it to the
    // new area.
    window->addToolBar(area, toolbar);
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // Registered before the window is checked, so GetControlBar finds the bar even when there is
    // no QMainWindow to place it in.
    m_controlBars.push_back(pBar);
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this));
    if (!window)
        return;
    if (auto* statusBar = qobject_cast<QStatusBar*>(platform::WidgetOf(pBar))) {
        window->setStatusBar(statusBar);
    } else if (auto* toolbar = qobject_cast<QToolBar*>(platform::WidgetOf(pBar))) {
        // Until it is docked, a bar sits along the edge its style names.
        window->addToolBar(AreaForBarStyle(pBar->GetBarStyle()), toolbar);
        toolbar->setAllowedAreas(AreasFor(pBar->GetBarStyle() & CBRS_ALIGN_ANY));
        // Stays fixed until DockControlBar finds an edge that both bar and frame allow.
        toolbar->setMovable(false);
    }
    // Hidden explicitly, since Qt shows a parent's children along with it unless they were hidden
    // by a call.
    if (!(pBar->GetStyle() & WS_VISIBLE) && platform::WidgetOf(pBar))
        platform::WidgetOf(pBar)->hide();
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    // Takes the bar off the list without deleting it; a bar that is not listed changes nothing.
    m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : m_controlBars) {
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar)
        pBar->SetVisible(bShow);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    // The command id doubles as the bar's window id, so one handler serves both the toolbar and
    // the status bar entries. FALSE reports the command as not handled.
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        // Disabling the item also makes RunCommand refuse the command while the frame has no such
        // bar.
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}
