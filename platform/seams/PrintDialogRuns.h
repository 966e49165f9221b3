// A test runs the printing dialogs (the print dialog, Print Setup) itself:
// while a runner is in force, it is handed each dialog instead of the user,
// and so sees exactly the dialog the program would show. It returns
// QDialog::Accepted or QDialog::Rejected.
#pragma once

#include <functional>

#include "platform/seams/Seam.h"

class QDialog;

namespace platform::seams {

using DialogRunner = std::function<int(QDialog&)>;

struct PrintDialogRuns {
    using Value = DialogRunner;
};

using ScopedDialogRunner = ScopedSeam<PrintDialogRuns>;

}  // namespace platform::seams
