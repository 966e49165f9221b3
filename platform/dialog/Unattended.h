// Whether anyone can answer a window. Run on a platform with no screen (Qt's
// offscreen or minimal platform: from a script, a service, a print job on a
// server), the program has nobody to press a button, and a modal window would
// wait for ever. There a message box writes its text on the error stream and
// takes its safe answer, and a dialog is cancelled, so that every command
// ends by itself.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::dialog {

// True when the running Qt platform shows no window to anyone: it draws into
// memory only, or it has no screen at all.
bool PlatformHasNoScreen();

// The program's entry point says, once Qt runs, whether anyone can answer.
// Left unset (in-process test suites, which answer windows themselves),
// every window is shown as usual.
void SetNoOneCanAnswer(bool noOne);
bool NoOneCanAnswer();

// The answer a message box of `type` takes when nobody can give one: Cancel
// where there is one, else No, else Abort, else OK.
int SafeAnswer(UINT type);

// For a dialog about to be shown: when nobody can answer it, writes that it
// is cancelled on the error stream and returns true; the caller then
// cancels it without showing it.
bool CancelUnanswerable(const std::string& dialogTitle);

}  // namespace platform::dialog
