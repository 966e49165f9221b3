/*
 * Sizes the frame before its window exists, then builds its bars while the window is being
 * created. Palette messages end in an invalidated view, so the actual redrawing waits for the
 * view's next paint.
 */
#include "MainFrm.h"

#include "resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

static const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    cs.cx = width;
    cs.cy = height;
    cs.x = 0;
    cs.y = 0;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
        return -1;
    if (!m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    // The array's bytes over the size of one UINT give the count, 4 here.
    if (!m_wndStatusBar.SetIndicators(indicators, sizeof(indicators) / sizeof(UINT)))
        return -1;

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame has to accept docking before DockControlBar can place the toolbar in it.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar, 0, nullptr);
    return 0;
}

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd)
{
    CFrameWnd::OnPaletteChanged(pFocusWnd);
    CView* pView = GetActiveView();
    // The view's own palette realisation can cause this message; repainting for it would realise
    // again and could repeat without end. Two null pointers also compare equal and leave here.
    if (pFocusWnd == pView)
        return;
    if (pView)
        ::InvalidateRect(pView->m_hWnd, nullptr, FALSE);
}

BOOL CMainFrame::OnQueryNewPalette()
{
    if (CView* pView = GetActiveView())
        ::InvalidateRect(pView->m_hWnd, nullptr, FALSE);
    return CFrameWnd::OnQueryNewPalette();
}
