// How the printing dialogs (the print dialog, Print Setup) are run. By default
// each runs modally for the user; a test replaces the runner to answer a
// dialog itself, and so sees exactly the dialog the program would show.
#pragma once

#include <functional>

class QDialog;

namespace platform::print {

// Runs the dialog and returns QDialog::Accepted or QDialog::Rejected.
using DialogRunner = std::function<int(QDialog&)>;

int RunDialog(QDialog& dialog);

// Installs a runner for as long as the object lives; the one before comes back
// when it ends.
class ScopedDialogRunner {
public:
    explicit ScopedDialogRunner(DialogRunner runner);
    ~ScopedDialogRunner();
    ScopedDialogRunner(const ScopedDialogRunner&) = delete;
    ScopedDialogRunner& operator=(const ScopedDialogRunner&) = delete;

private:
    DialogRunner previous_;
};

}  // namespace platform::print
