// A frame's normal size where the compositor places windows (Wayland). The
// room a window gets there (the output less the compositor's panels) is told
// to no program, except as the size of the window while it is maximised. A
// frame restored from maximised comes back at the size it had before, which
// for a frame that asked for the whole screen is larger than that room: its
// status bar would lie below the output. The room seen while maximised is
// kept, and a restored frame is made to fit it.
#pragma once

class QWidget;

namespace platform {

// From now on, each time `window` comes back from maximised, its frame is
// kept within the room it had while maximised.
void KeepWithinCompositorsRoom(QWidget* window);

}  // namespace platform
