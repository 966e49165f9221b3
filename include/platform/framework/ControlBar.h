// A control bar: the base of the toolbar (ToolBar.h) and the status bar
// (StatusBar.h). Bars live in the frame, which shows and hides them by their
// window ids.
#pragma once

#include "platform/framework/Wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    // Whether the bar shows, docked or floating; and showing or hiding it.
    virtual BOOL IsVisible() const;
    virtual void SetVisible(BOOL bShow);

    // Brings enabled and checked states up to date from the frame's route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget);

protected:
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    void PostNcDestroy() override;
    afx_msg void OnDestroy();

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;

    DECLARE_MESSAGE_MAP()
};
