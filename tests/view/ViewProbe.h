// The view with its protected parts opened for tests, and a way to have the
// base class refuse the window's creation.
#pragma once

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
        return CQuelmarView::DefWindowProc(message, wParam, lParam);
    }
};

}  // namespace quelmar_test
