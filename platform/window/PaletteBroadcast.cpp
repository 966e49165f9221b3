#include "platform/window/PaletteBroadcast.h"

#include <vector>

#include "platform/core/Messages.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"

namespace platform {
namespace {

// Every live window, parents before their children.
std::vector<HWND> AllWindows()
{
    std::vector<HWND> windows = ChildWindows(nullptr);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::vector<HWND> children = ChildWindows(windows[i]);
        windows.insert(windows.end(), children.begin(), children.end());
    }
    return windows;
}

}  // namespace

void BroadcastPaletteChanged(HWND changedBy)
{
    // A handler may end windows, so each is checked before it is sent to.
    for (HWND window : ChildWindows(nullptr)) {
        if (IsLiveWindow(window) && window->owner)
            window->owner->ReceiveMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(changedBy), 0);
    }
    // The indices stay; what the screen shows for them does not.
    for (HWND window : AllWindows()) {
        if (IsLiveWindow(window) && window->surface.IsIndexed())
            SurfaceChanged(window);
    }
}

}  // namespace platform
