// The columns of a file dialog's detail view (name, size, type, date) shown
// whole: Qt starts the size, type and date columns narrower than their texts
// ("54....KiB", "Win…age") and the dialog too narrow to widen them.
#pragma once

#include <QStringList>

class QFileDialog;

namespace platform::dialog {

// Widens the size, type and date columns to the longest texts they are
// likely to show (the largest sizes, these type names, every month's date),
// and again to what each folder holds once it is listed.
void WidenDetailColumns(QFileDialog& dialog, const QStringList& typeNames);

// Widens a dialog that is about to appear (call it from its show event,
// before QDialog's own, which then places it) until the detail view shows
// every column whole beside its scroll bar, no wider than the screen.
void WidenToShowDetailColumns(QFileDialog& dialog);

}  // namespace platform::dialog
