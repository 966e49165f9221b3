// The lock keys as the key events tell them, where the program cannot ask
// the display server for its keyboard's lamps (Wayland): the compositor keeps
// those, and what reaches the program is the keyboard's modifier state, which
// comes along with every key event.
#pragma once

#include "platform/window/KeyboardIndicators.h"

namespace platform {

// The locks as the last key event the program handled had them; all off until
// the first. Starts watching the program's key events at the first call.
KeyboardIndicatorState LocksFromKeyEvents();

}  // namespace platform
