// Where the framework's exceptions show their failure. The exceptions stand
// at the ground of the layer, the message box with the dialogs far above, so
// the dialogs register how a report is shown when the program starts
// (platform/dialog/ExceptionReports.h) and the exceptions only ask for it.
#pragma once

#include "platform/core/Types.h"

namespace platform::core {

// Shows `text` as a message box of `type` would and returns the answer.
using ErrorReporter = int (*)(const char* text, UINT type);

// Installs `reporter` (nullptr: none) and returns the one it replaces.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Hands `text` to the registered reporter. With none registered (a tool or a
// suite that never starts the dialogs), the text still reaches someone: it is
// written as "quelmar: TEXT" on the error stream, and since no box was shown
// and nobody answered, the answer is 0.
int ReportErrorText(const char* text, UINT type);

}  // namespace platform::core
