// The print commands ask the print server before anything that would wait on
// it. A server that answers at once, or is not there at all, lets the command
// go on straight away. One that keeps the answer waiting is waited for in the
// background: the command returns, the window goes on answering the user,
// the status bar says what is being waited for, and the command comes to its
// window again once the answer is in or the time for one is up.
#pragma once

#include "platform/core/Types.h"

class CWnd;

namespace platform::print {

// True when the command can go on now, the server's answer being in. False
// when the command is to return: it comes to `window` again as `command`.
bool PrintServerAnsweredFor(CWnd& window, UINT command);

}  // namespace platform::print
