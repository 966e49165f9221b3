// The keyboard's lock keys, for the status bar's indicator panes.
#pragma once

namespace platform {

struct KeyboardIndicatorState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// On X11 the server's own indicator state; on Wayland the locks as the key
// events tell them (Caps Lock and Num Lock); where the platform cannot tell,
// every lock reads as off.
KeyboardIndicatorState ReadKeyboardIndicators();

}  // namespace platform
