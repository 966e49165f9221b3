// The toolbar of command buttons, loaded from a toolbar resource; a bar that
// sizes itself when floating floats in a window of its own.
#pragma once

#include <memory>
#include <vector>

#include "platform/framework/ControlBar.h"

namespace platform {
class FloatingBarPeer;
}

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
    platform::FloatingBarPeer* GetFloatingPeer() const { return m_pFloating.get(); }

protected:
    void CreateNativeWidget(const CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

private:
    // A bar that sizes itself when floating floats in a window of the frame
    // layer, in which its buttons re-flow into rows; this makes that window.
    void FloatIfSizedDynamically(DWORD dwStyle);

    std::vector<UINT> m_itemIds;  // one per item of the bar's widget, 0 for a separator
    std::unique_ptr<platform::FloatingBarPeer> m_pFloating;
    // A window's own Create would make a plain window, not a bar: it stays
    // out of reach.
    using CControlBar::Create;
};
