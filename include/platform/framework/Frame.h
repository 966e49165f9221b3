// The frame window: menu, accelerators, icon and title from its resource set,
// control bars docked around the view, and the command route view, document,
// frame, application.
#pragma once

#include <memory>
#include <vector>

#include "platform/framework/CmdTarget.h"
#include "platform/framework/Wnd.h"

class CView;
class CDocument;
class CControlBar;
class CCreateContext;

namespace platform {
class FrameWindowPeer;
class PreviewPeer;
}  // namespace platform

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // Docking.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // Routing and enabling.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    // Whether a command is available now, and whether it shows a check mark:
    // asked before a menu opens, when the application goes idle and before a
    // key's command runs.
    CommandState QueryCommandState(UINT nID);
    // Runs a command from a menu, a button or a key, only while it is enabled.
    BOOL RunCommand(UINT nID);
    // Brings the toolbar buttons' enabled and checked states up to date.
    void OnIdleUpdateCmdUI();

    // The main window, its menu bar and keys (null before the frame has its
    // window).
    platform::FrameWindowPeer* GetWindowPeer() const { return m_pWindowPeer.get(); }

    // The message pane: a command's prompt, or the idle message.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CString GetMessageText() const;

    // Print preview takes the view's place until it is closed.
    virtual void OnSetPreviewMode(BOOL bPreview);
    BOOL IsInPreviewMode() const { return m_bPreviewMode; }
    // The preview that OnSetPreviewMode(TRUE) shows in the view's place. From
    // then on the frame's window holds it, and closing the preview ends it.
    void SetPreviewPane(platform::PreviewPeer* pPane) { m_pPreviewPane = pPane; }
    platform::PreviewPeer* GetPreviewPane() const { return m_pPreviewPane; }

    CString m_strTitle;

protected:
    void CreateNativeWidget(const CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Gives each bar that has no name of its own the name of the menu item
    // that shows and hides it: a floating bar's caption shows it.
    void NameControlBars();

    CView* m_pViewActive = nullptr;
    UINT m_nIDResource = 0;
    DWORD m_dwDockStyle = 0;
    BOOL m_bPreviewMode = FALSE;
    platform::PreviewPeer* m_pPreviewPane = nullptr;
    std::vector<CControlBar*> m_barsHiddenForPreview;  // the bars the preview's toolbar replaced
    std::vector<CControlBar*> m_controlBars;
    std::unique_ptr<platform::FrameWindowPeer> m_pWindowPeer;
};
