// A live view window of a given client size, with no frame around it, and
// the environment settings that change what the view finds.
#pragma once

#include <cstdlib>

#include "platform/window/WindowHandle.h"
#include "tests/view/ViewProbe.h"

namespace quelmar_test {

class ViewWindow {
public:
    explicit ViewWindow(int width, int height, bool refuseCreation = false) : view_(new ViewProbe)
    {
        view_->refuseCreation = refuseCreation;
        const RECT rect = {0, 0, width, height};
        // A failed creation destroys the window, which deletes the view.
        created_ = view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, nullptr, AFX_IDW_PANE_FIRST, nullptr);
        if (!created_)
            view_ = nullptr;
    }
    ~ViewWindow()
    {
        if (view_ && view_->GetSafeHwnd())
            view_->DestroyWindow();
    }
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    bool Created() const { return created_; }
    ViewProbe* operator->() const { return view_; }
    ViewProbe* View() const { return view_; }
    HWND Hwnd() const { return view_->GetSafeHwnd(); }

    // The client area as the widget reports it when the frame changes size.
    void Resize(int width, int height)
    {
        Hwnd()->clientWidth = width;
        Hwnd()->clientHeight = height;
        Hwnd()->surface.Resize(width, height);
        view_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
    }

    void Paint() { view_->SendMessage(WM_PAINT); }

    // Ends the window now; the view goes with it.
    void Destroy()
    {
        view_->DestroyWindow();
        view_ = nullptr;
    }

private:
    ViewProbe* view_;
    bool created_ = false;
};

// Sets an environment variable for a scope.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~ScopedSetting() { unsetenv(name_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* name_;
};

}  // namespace quelmar_test
