#include "platform/framework/Frame.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "platform/frame/FrameAccelerators.h"
#include "platform/frame/FrameMenus.h"
#include "platform/frame/FrameWidget.h"
#include "platform/framework/App.h"
#include "platform/framework/ControlBar.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"
#include "platform/framework/WndWidget.h"
#include "platform/print/PreviewPane.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"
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

namespace {

// A toolbar docks where its own and the frame's docking styles agree.
Qt::ToolBarAreas AreasFor(DWORD dockStyle)
{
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

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Menus and keys refer to this frame: end them while it still exists.
    m_accelerators.reset();
    m_menus.reset();
}

void CFrameWnd::CreateNativeWidget(const CREATESTRUCT&)
{
    m_hWnd->widget = new platform::frame::FrameWidget(m_hWnd);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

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

    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0, pContext))
        return FALSE;  // the failed creation has deleted the frame

    auto* window = static_cast<QMainWindow*>(platform::WidgetOf(this));
    m_menus = std::make_unique<platform::frame::FrameMenus>(window, *menu, this);
    m_accelerators = std::make_unique<platform::frame::FrameAccelerators>(window, *keys, this);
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
        const QString name = m_menus->ItemName(static_cast<UINT>(bar->GetDlgCtrlID()));
        if (!name.isEmpty())
            bar->SetWindowText(name.toUtf8().constData());
    }
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* context = static_cast<CCreateContext*>(lpcs ? lpcs->lpCreateParams : nullptr);
    if (!OnCreateClient(lpcs, context))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass) {
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST))
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    const RECT none = {0, 0, 0, 0};
    // A view that fails to be created has deleted itself.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, none, this, nID, pContext))
        return nullptr;
    if (auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this)))
        window->setCentralWidget(platform::WidgetOf(view));
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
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

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    if (bAddToTitle) {
        CDocument* doc = GetActiveDocument();
        if (!doc) {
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
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        // The main window's end is the program's end. Outside the loop (a
        // start-up that failed) there is nothing to end: asking Qt to quit
        // then would make every later modal loop return at once.
        if (app->m_bInMessageLoop)
            QCoreApplication::exit(app->m_nExitCode);
    }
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

void CFrameWnd::OnSetPreviewMode(BOOL bPreview)
{
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this));
    if (!window || (bPreview != FALSE) == (m_bPreviewMode != FALSE))
        return;
    if (bPreview) {
        if (!m_pPreviewPane)
            return;
        // The view steps aside, kept for its return; the frame's toolbars give
        // way to the preview's own.
        QWidget* view = window->takeCentralWidget();
        if (view)
            view->hide();
        m_pPreviewPane->SetAside(view);
        window->setCentralWidget(m_pPreviewPane);
        m_barsHiddenForPreview.clear();
        // Hidden and shown again as the bars themselves, docked or floating.
        for (CControlBar* bar : m_controlBars) {
            if (qobject_cast<QToolBar*>(platform::WidgetOf(bar)) && bar->IsVisible()) {
                bar->SetVisible(FALSE);
                m_barsHiddenForPreview.push_back(bar);
            }
        }
        m_pPreviewPane->show();
        m_bPreviewMode = TRUE;
        return;
    }
    platform::print::PreviewPane* pane = m_pPreviewPane;
    m_pPreviewPane = nullptr;
    m_bPreviewMode = FALSE;
    QWidget* view = pane ? pane->SetAsideWidget() : nullptr;
    if (pane)
        pane->End();
    QWidget* shown = window->takeCentralWidget();
    if (view) {
        window->setCentralWidget(view);
        view->show();
    }
    for (CControlBar* bar : m_barsHiddenForPreview)
        bar->SetVisible(TRUE);
    m_barsHiddenForPreview.clear();
    // The preview may be closing from one of its own buttons: it goes once
    // that button's handler has returned.
    if (shown) {
        shown->hide();
        shown->deleteLater();
    }
}

// ---------------------------------------------------------------------------
// Docking and bars.

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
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
    const DWORD allowed = pBar->GetEnabledAlignment() & m_dwDockStyle;
    toolbar->setAllowedAreas(AreasFor(allowed));
    toolbar->setMovable(allowed != 0);
    Qt::ToolBarArea area = AreaForBarStyle(pBar->GetBarStyle());
    if (allowed != 0 && !(AreasFor(allowed) & area))
        area = (allowed & CBRS_ALIGN_TOP) ? Qt::TopToolBarArea : AreaForBarStyle(allowed);
    window->addToolBar(area, toolbar);
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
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
        toolbar->setMovable(false);
    }
    if (!(pBar->GetStyle() & WS_VISIBLE) && platform::WidgetOf(pBar))
        platform::WidgetOf(pBar)->hide();
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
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
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Routing, enabling and the message pane.

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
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
    state.enabled = ui.m_bEnableChanged ? ui.m_bEnabled != FALSE : true;
    state.checked = ui.m_nCheck != 0;
    return state;
}

BOOL CFrameWnd::RunCommand(UINT nID)
{
    if (!m_hWnd || !QueryCommandState(nID).enabled)
        return FALSE;
    SendMessage(WM_COMMAND, nID, 0);
    return TRUE;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    const std::vector<CControlBar*> bars = m_controlBars;
    for (CControlBar* bar : bars)
        bar->OnUpdateCmdUI(this);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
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
