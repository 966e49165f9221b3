// Where a top-level window's inside really is on the screen, as the display
// server has it. Qt keeps its own record, which can be wrong for a while after
// a window manager has taken a window in: Qt may have asked where the window
// was while it stood in the frame the window manager first made for it, and
// nothing tells it of the move that follows. The server's answer is the place
// the window is. Without an X11 display, Qt's record.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace platform {

QPoint WindowOriginOnScreen(const QWidget* window);

// Whether an X11 display server holds the top-level window's place, where a
// window manager may take the window in and move it. Without one, Qt's record
// is the place and nothing moves the window but the program.
bool PlacedByDisplayServer(const QWidget* window);

// Whether the compositor alone places top-level windows and keeps their
// places from the program (Wayland): a window cannot be put anywhere, and
// neither its place nor the screen's room for it can be read back.
bool PlacedByCompositor();

// The top-level window's size in device pixels as the X11 server holds it;
// none without X11. Qt's logical size, scaled back, can be a pixel more.
std::optional<QSize> NativeDeviceSize(const QWidget* window);

}  // namespace platform
