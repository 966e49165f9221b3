// A window manager acts on what it is asked (a minimise sent by xdotool, a
// maximise by wmctrl, a program's own request to take a window back) when
// it gets to it in its own queue: on a loaded machine, well after the X
// server and the program have handled everything sent so far. ManagerSynced()
// waits until the manager has got that far, in place of a guess at how long
// it takes; a check made before then sees the window as it was.
#pragma once

namespace real_input {

// Waits until the window manager has handled every request sent to it
// before the call, and then (Synced) until the program has handled what the
// manager did about them. The manager takes requests in the order the X
// server passes them on: here, a change of size of a window of the test's
// own that never shows, which the manager makes in its turn. With no
// manager running, Synced alone; false when the change was not made within
// the time.
bool ManagerSynced(int milliseconds = 5000);

}  // namespace real_input
