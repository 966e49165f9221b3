/*
 * Connects a window to a document: creation attaches the view, painting hands a prepared device
 * context to OnDraw, and commands the view leaves unhandled go on to the document. The object
 * deletes itself once its window is gone.
 */
#include "platform/framework/View.h"

#include "platform/framework/ClientDc.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/Frame.h"
#include "platform/framework/ReaderNames.h"
#include "platform/framework/ViewPrintingPeer.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_COMMAND_EX(ID_NEXT_PANE, OnNextPaneCmd)
    ON_COMMAND_EX(ID_PREV_PANE, OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateNextPaneMenu)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::CView() = default;

// Without this the document would keep a pointer to a deleted view.
CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // A view created without a context, or with one that names no document, is still created but
    // is not attached here.
    auto* context = static_cast<CCreateContext*>(lpcs ? lpcs->lpCreateParams : nullptr);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    platform::NameViewForReaders(*this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must let go of the view before the window ends, because PostNcDestroy then deletes
    // the object.
    if (CFrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, FALSE);
    }
    CWnd::OnDestroy();
}

void CView::OnSize(UINT nType, int cx, int cy) { CWnd::OnSize(nType, cx, cy); }

// The view must therefore come from `new`, and no member may be touched after this call.
void CView::PostNcDestroy() { delete this; }

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Comes before OnDraw so that an override can set up the context the drawing uses.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra);
}

// The view lies in no splitter window, so there is no other pane to go to.
BOOL CView::OnNextPaneCmd(UINT) { return FALSE; }

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
