#include "platform/window/WindowHandle.h"

#include <unordered_set>

#include "platform/gl/WindowBackBuffer.h"

namespace {

std::unordered_set<const HWND__*>& LiveWindows()
{
    static std::unordered_set<const HWND__*> windows;
    return windows;
}

}  // namespace

HWND__::HWND__() { LiveWindows().insert(this); }

HWND__::~HWND__() { LiveWindows().erase(this); }

namespace platform {

bool IsLiveWindow(HWND hwnd) { return hwnd && LiveWindows().count(hwnd) != 0; }

}  // namespace platform
