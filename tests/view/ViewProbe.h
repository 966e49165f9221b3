// The view with its protected parts opened for tests, a way to have the base
// class refuse the window's creation, and notes in the call trace: when a
// size or destroy message reaches the framework's default processing, and
// whether the view still holds a palette when its window has ended.
#pragma once

#include "platform/seams/CallTrace.h"
#include "view/QuelmarView.h"

namespace quelmar_test {

class ViewProbe : public CQuelmarView {
public:
    using CQuelmarView::CreateRGBPalette;
    using CQuelmarView::DrawScene;
    using CQuelmarView::GetThisMessageMap;
    using CQuelmarView::OnDraw;
    using CQuelmarView::SetupLighting;
    using CQuelmarView::SetupProjection;

    // The framework's default answer to WM_CREATE becomes a refusal.
    bool refuseCreation = false;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE && refuseCreation)
            return -1;
        if (message == WM_SIZE)
            platform::seams::TraceCall("default WM_SIZE");
        if (message == WM_DESTROY)
            platform::seams::TraceCall("default WM_DESTROY");
        return CQuelmarView::DefWindowProc(message, wParam, lParam);
    }

    void PostNcDestroy() override
    {
        platform::seams::TraceCall(m_cPalette.GetSafeHandle() ? "window ended, palette held" : "window ended");
        CQuelmarView::PostNcDestroy();
    }
};

}  // namespace quelmar_test
