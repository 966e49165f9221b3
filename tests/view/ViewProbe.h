// The view with its protected parts opened for tests, a way to have the base
// class refuse the window's creation, and a note in the call trace when a
// size message reaches the framework's default processing.
#pragma once

#include "platform/framework/CallTrace.h"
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
            platform::TraceCall("default WM_SIZE");
        return CQuelmarView::DefWindowProc(message, wParam, lParam);
    }
};

}  // namespace quelmar_test
