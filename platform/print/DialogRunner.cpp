/*
 * Picks one of three ways to end a printing dialog; a test's runner is asked first, even where
 * nobody could answer.
 */
#include "platform/print/DialogRunner.h"

#include <QDialog>

#include "platform/dialog/OwnerFocus.h"
#include "platform/dialog/Unattended.h"
#include "platform/seams/PrintDialogRuns.h"

namespace platform::print {

int RunDialog(QDialog& dialog)
{
    if (const seams::DialogRunner& runner = seams::InForce<seams::PrintDialogRuns>())
        return runner(dialog);
    if (dialog::CancelUnanswerable(dialog.windowTitle().toStdString()))
        return QDialog::Rejected;
    // Named so that it lives until exec returns.
    const dialog::OwnerFocus backToOwner(dialog.parentWidget());
    return dialog.exec();
}

}  // namespace platform::print
