// The status bar: the message pane and the key-state indicator panes.
#pragma once

#include <memory>
#include <vector>

#include "platform/framework/ControlBar.h"

namespace platform {
struct StatusBarPanes;
}

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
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
    // As for the tool bar: a plain window's Create stays out of reach.
    using CControlBar::Create;
};
