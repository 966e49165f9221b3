// A top-level window placed by its outer frame: the position and size asked
// for include the decoration. A window manager adds its decoration only once
// the window shows, so the placement is made again then, with the real frame.
#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Places `window` so that its frame covers `outer` (logical pixels) now, and
// again once the window manager has decorated it; the part of `outer` over a
// panel the window manager keeps clear is left out.
void PlaceOuterFrame(QWidget* window, const QRect& outer);

// True while the placement is still being made again as the window manager
// takes the window in: until then the window may still move.
bool OuterPlacementSettling(const QWidget* window);

}  // namespace platform
