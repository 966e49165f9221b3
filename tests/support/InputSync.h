// Input sent through the X server reaches the program in the test's own
// process some time later: the server turns it into events, Qt reads them on
// a thread of its own and hands them to the user-interface thread. Synced()
// waits until all of that has happened for every input sent so far, in place
// of a guess at how long it takes.
#pragma once

namespace real_input {

// Waits until the X server has handled every request sent to it before the
// call (xdotool's input included, once xdotool has ended) and the program has
// handled every event that came of them. True at once where Qt does not run
// on X11; false when that has not happened within the time.
bool Synced(int milliseconds = 5000);

}  // namespace real_input
