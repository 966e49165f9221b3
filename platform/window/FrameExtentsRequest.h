// The decoration a window manager will put around a top-level window, asked
// for before the window first shows (the extended window manager hints'
// frame-extents request). Knowing it then, the window's inside can be placed
// so that its outer frame is where it was asked for from its first map, and
// the window does not show elsewhere first and move once decorated.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

// The extents (logical pixels) the window manager announces for `window`,
// which must have its native window and not be shown yet. None where there
// is no X11 display, no window manager that takes such requests, or no
// answer within a short wait: the caller then learns the decoration only
// once the window shows.
std::optional<QMargins> RequestFrameExtents(QWidget* window);

// The decoration (logical pixels) the window manager has put around the
// shown `window`, as it announces it; none before it does, or with no X11.
std::optional<QMargins> AnnouncedFrameExtents(QWidget* window);

// Whether an X11 window manager runs on the display: one that will decorate
// windows, or at least could. False with no X11 display.
bool WindowManagerRuns();

}  // namespace platform
