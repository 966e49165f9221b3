#include "platform/print/DialogRunner.h"

#include <QDialog>

#include "platform/dialog/Unattended.h"

namespace platform::print {

namespace {

DialogRunner& CurrentRunner()
{
    static DialogRunner runner;
    return runner;
}

}  // namespace

int RunDialog(QDialog& dialog)
{
    if (const DialogRunner& runner = CurrentRunner())
        return runner(dialog);
    if (dialog::CancelUnanswerable(dialog.windowTitle().toStdString()))
        return QDialog::Rejected;
    return dialog.exec();
}

ScopedDialogRunner::ScopedDialogRunner(DialogRunner runner) : previous_(std::move(CurrentRunner()))
{
    CurrentRunner() = std::move(runner);
}

ScopedDialogRunner::~ScopedDialogRunner() { CurrentRunner() = std::move(previous_); }

}  // namespace platform::print
