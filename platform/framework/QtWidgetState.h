// Qt's widgets keep state of their own between runs: the file dialog its last
// folder, history, sidebar and column widths, in a "QtProject" file in the
// settings folder. The program stores nothing but its own settings.
#pragma once

namespace platform {

// From now on Qt's widgets read no stored state and write none. Call once
// the Qt application exists, before any dialog is made.
void KeepQtWidgetStateOutOfSettings();

}  // namespace platform
