// The toolbar's members that concern the window it floats in, a window of
// the frame layer: making it, ending it, and showing or hiding the bar in it.
#include <QMainWindow>
#include <QToolBar>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/FloatingBarPeer.h"
#include "platform/framework/ToolBar.h"

void CToolBar::FloatIfSizedDynamically(DWORD dwStyle)
{
    QToolBar* toolbar = platform::ToolBarWidget(*this);
    auto* mainWindow = toolbar ? qobject_cast<QMainWindow*>(toolbar->parentWidget()) : nullptr;
    if ((dwStyle & CBRS_SIZE_DYNAMIC) && mainWindow && !m_pFloating)
        m_pFloating = platform::FloatingBarPeerFactory::Create(*this, toolbar, mainWindow);
}

void CToolBar::PostNcDestroy()
{
    // The floating window goes with the bar: a window of its own, it would
    // stay on the screen after the frame's window has gone.
    m_pFloating.reset();
    CControlBar::PostNcDestroy();
}

BOOL CToolBar::IsVisible() const { return m_pFloating ? m_pFloating->IsBarVisible() : CControlBar::IsVisible(); }

void CToolBar::SetVisible(BOOL bShow)
{
    if (m_pFloating)
        m_pFloating->SetBarVisible(bShow != FALSE);
    else
        CControlBar::SetVisible(bShow);
}
