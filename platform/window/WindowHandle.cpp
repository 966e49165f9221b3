/*
 * Registers each window record when it is constructed and drops it when destroyed, so that handles
 * can be checked against the list.
 */
#include "platform/window/WindowHandle.h"

#include <algorithm>
#include <vector>

namespace {

// In creation order, so that children are visited as they were made.
std::vector<HWND__*>& LiveWindows()
{
    static std::vector<HWND__*> windows;
    return windows;
}

}  // namespace

HWND__::HWND__() { LiveWindows().push_back(this); }

HWND__::~HWND__()
{
    auto& windows = LiveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

namespace platform {

QWidget* WidgetOf(HWND hwnd) { return IsLiveWindow(hwnd) ? hwnd->widget : nullptr; }

bool IsLiveWindow(HWND hwnd)
{
    // Only the address is compared; hwnd is not dereferenced, so a handle whose record is gone may
    // be passed.
    const auto& windows = LiveWindows();
    return hwnd && std::find(windows.begin(), windows.end(), hwnd) != windows.end();
}

std::vector<HWND> ChildWindows(HWND parent)
{
    // A copy, so callers can loop over it while handlers create or destroy windows.
    std::vector<HWND> children;
    for (HWND w : LiveWindows()) {
        if (w->parent == parent)
            children.push_back(w);
    }
    return children;
}

}  // namespace platform
