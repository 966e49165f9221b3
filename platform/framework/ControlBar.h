// Control bars: the toolbar of command buttons and the status bar of panes.
// Both live in the frame, which shows and hides them by their window ids.
#pragma once

#include <memory>
#include <vector>

#include "platform/framework/Wnd.h"

class CFrameWnd;

namespace platform {
struct StatusBarPanes;
}
namespace platform::frame {
class FloatingToolbar;
}

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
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

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);
    void SetBarStyle(DWORD dwStyle) override;

    int GetCount() const { return static_cast<int>(m_itemIds.size()); }
    UINT GetItemID(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget) override;
    BOOL IsVisible() const override;
    void SetVisible(BOOL bShow) override;
    // The resizable window the bar floats in (null until it can float).
    platform::frame::FloatingToolbar* GetFloatingWindow() const { return m_pFloating; }

protected:
    void CreateNativeWidget(const CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

private:
    // A bar that sizes itself when floating floats in a window of the frame
    // layer, in which its buttons re-flow into rows; this makes that window.
    void FloatIfSizedDynamically(DWORD dwStyle);

    std::vector<UINT> m_itemIds;  // one per item of the bar's widget, 0 for a separator
    // Owned by the frame's main window, as a child of it.
    platform::frame::FloatingToolbar* m_pFloating = nullptr;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_paneIds.size()); }
    UINT GetItemID(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText);
    CString GetPaneText(int nIndex) const;
    // Whether an indicator pane shows its text (its key state is on).
    BOOL IsPaneOn(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget) override;

protected:
    void CreateNativeWidget(const CREATESTRUCT& cs) override;

private:
    std::vector<UINT> m_paneIds;
    std::unique_ptr<platform::StatusBarPanes> m_panes;  // the widgets, parallel to m_paneIds
    std::vector<CString> m_indicatorTexts;
};
