// How the framework's exceptions show themselves to the user: in a message
// box. The exceptions stand below the dialogs (a file's error is the file
// layer's); the program's entry point registers the box for them once.
#pragma once

namespace platform::dialog {

// From now on an exception's ReportError shows its text in AfxMessageBox.
void RegisterMessageBoxReports();

}  // namespace platform::dialog
