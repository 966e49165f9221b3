// How the printing dialogs (the print dialog, Print Setup) are run: modally
// for the user, cancelled unshown when nobody can answer, or handed to the
// runner a test put in force (platform/seams/PrintDialogRuns.h).
#pragma once

class QDialog;

namespace platform::print {

// Runs the dialog and returns QDialog::Accepted or QDialog::Rejected.
int RunDialog(QDialog& dialog);

}  // namespace platform::print
