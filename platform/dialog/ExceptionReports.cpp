/*
 * Passes core's error reporter a function that shows the text in a message box and returns its
 * answer.
 */
#include "platform/dialog/ExceptionReports.h"

#include "platform/core/ErrorReports.h"
#include "platform/dialog/MessageBox.h"

namespace platform::dialog {

namespace {

// Needed because a pointer to AfxMessageBox would keep its third parameter, default or not.
int ShowInMessageBox(const char* text, UINT type) { return AfxMessageBox(text, type); }

}  // namespace

void RegisterMessageBoxReports() { core::SetErrorReporter(&ShowInMessageBox); }

}  // namespace platform::dialog
