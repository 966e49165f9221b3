// What the program shows at one step of the burst, as the X server sees it.
#pragma once

#include <sys/types.h>

#include <vector>

#include "tests/real_burst/Desktop.h"

namespace burst {

struct Scene {
    pid_t program = 0;
    std::vector<ManagedWindow> windows;  // the viewable ones, bottom of the stack first
    std::vector<Rect> popups;            // open menus, lists and tooltips, bottom first
    bool focused = false;                // the keyboard focus is in one of its windows

    static Scene Of(Desktop& desktop, pid_t program);

    // The main frame: the largest normal window that belongs to no other.
    const ManagedWindow* Main() const;
    // The window on top of the others.
    const ManagedWindow* Top() const { return windows.empty() ? nullptr : &windows.back(); }
    // The toolbar floating in a tool window of its own.
    const ManagedWindow* FloatingBar() const;
    // A dialog or message box is on top: anything but the frame and the bar.
    const ManagedWindow* TopDialog() const;
};

}  // namespace burst
