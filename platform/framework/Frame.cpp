/*
 * Carries a frame window from creation to deletion: it makes the view, keeps the title, routes
 * commands and decides what closing means. OnCreate builds the view from the create context, and
 * InitialUpdateFrame makes it active and sets the title. The active view is the state the rest
 * leans on: OnCmdMsg offers commands to it first, and GetActiveDocument finds the document through
 * it. Destruction ends in PostNcDestroy, which deletes the object, so code that may destroy the
 * frame must not touch its members afterwards.
 */
#include "platform/framework/Frame.h"

#include <QCoreApplication>
#include <QMainWindow>

#include "platform/framework/App.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/StatusBar.h"
#include "platform/framework/View.h"
#include "platform/framework/WndWidget.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* context = static_cast<CCreateContext*>(lpcs ? lpcs->lpCreateParams : nullptr);
    // By the Win32 rule for WM_CREATE, -1 makes the creation of the window fail, so a frame whose
    // view could not be made does not come up.
    if (!OnCreateClient(lpcs, context))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A context without a view class is no error: the frame is then created without a view.
    if (pContext && pContext->m_pNewViewClass) {
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST))
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    // The runtime class may make an object that is not a window; the cast then gives null and the
    // object, still owned here, is deleted.
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    const RECT none = {0, 0, 0, 0};
    // A view that fails to be created has deleted itself.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, none, this, nID, pContext))
        return nullptr;
    // The view fills the main window's centre, with the bars around it; QMainWindow takes
    // ownership of the widget.
    if (auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this)))
        window->setCentralWidget(platform::WidgetOf(view));
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // An active view that was already set is kept; otherwise the first pane is used, provided it
    // is a CView.
    CView* view = m_pViewActive;
    if (!view) {
        if (CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST))
            view = dynamic_cast<CView*>(pane);
    }
    if (view)
        SetActiveView(view);
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible)
        ShowWindow(SW_SHOW);
    (void)pDoc;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL) { m_pViewActive = pViewNew; }

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    if (bAddToTitle) {
        CDocument* doc = GetActiveDocument();
        if (!doc) {
            // Before a view is active, the document is taken from the first pane. With a document
            // titled "Plan" and m_strTitle "Editor" the caption is "Plan - Editor"; without a
            // document it is "Editor".
            if (CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST)) {
                if (auto* view = dynamic_cast<CView*>(pane))
                    doc = view->GetDocument();
            }
        }
        if (doc)
            title = doc->GetTitle() + " - " + m_strTitle;
    }
    SetWindowText(title);
}

void CFrameWnd::OnDestroy()
{
    // The bars go with the frame; the view is a child window and goes too.
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    // OnClose relies on this pointer being cleared to tell that the frame has gone.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        // The main window's end is the program's end. Outside the loop (a
        // start-up that failed) there is nothing to end: asking Qt to quit
        // then would make every later modal loop return at once.
        if (app->m_bInMessageLoop)
            QCoreApplication::exit(app->m_nExitCode);
    }
    // Must stay last, and requires that the frame was allocated with new.
    delete this;
}

void CFrameWnd::OnClose()
{
    if (m_bPreviewMode) {
        // While the preview shows, closing the frame closes the preview.
        OnSetPreviewMode(FALSE);
        return;
    }
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        // The frame may be deleted when this call returns. The test below therefore compares the
        // application's pointer first, and reads m_hWnd only if this frame is still the main
        // window.
        app->CloseAllDocuments(FALSE);
        // Closing the document destroys this frame; a frame without one is
        // destroyed here.
        if (app->m_pMainWnd == this && m_hWnd)
            DestroyWindow();
        return;
    }
    if (CDocument* doc = GetActiveDocument()) {
        if (!doc->SaveModified())
            return;
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnPaletteChanged(CWnd* pFocusWnd) { CWnd::OnPaletteChanged(pFocusWnd); }

BOOL CFrameWnd::OnQueryNewPalette() { return CWnd::OnQueryNewPalette(); }

// ---------------------------------------------------------------------------
// Routing, enabling and the message pane.

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    // The first target that handles the command ends the route, so a view's handler takes
    // precedence over the frame's, and the frame's over the application's.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra);
}

CommandState CFrameWnd::QueryCommandState(UINT nID)
{
    CommandState state;
    CCmdUI ui(nID);
    if (!OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &ui))
        return state;
    // A handler that sets only the check mark never called Enable, and its command counts as
    // enabled.
    state.enabled = ui.m_bEnableChanged ? ui.m_bEnabled != FALSE : true;
    state.checked = ui.m_nCheck != 0;
    return state;
}

BOOL CFrameWnd::RunCommand(UINT nID)
{
    if (!m_hWnd || !QueryCommandState(nID).enabled)
        return FALSE;
    // TRUE from here on means that the command was sent, not that a handler took it.
    SendMessage(WM_COMMAND, nID, 0);
    return TRUE;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Iterates over a copy, because an update handler that adds or removes a bar would invalidate
    // iterators into m_controlBars.
    const std::vector<CControlBar*> bars = m_controlBars;
    for (CControlBar* bar : bars)
        bar->OnUpdateCmdUI(this);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Without a status bar the cast gives null and the text is dropped.
    if (auto* statusBar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        statusBar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    SetMessageText(text);
}

CString CFrameWnd::GetMessageText() const
{
    if (auto* statusBar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        return statusBar->GetPaneText(0);
    return CString();
}
