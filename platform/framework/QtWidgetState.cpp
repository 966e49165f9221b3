#include "platform/framework/QtWidgetState.h"

#include <QSettings>

namespace platform {

void KeepQtWidgetStateOutOfSettings()
{
    // Qt's widgets open their state in the default settings format, while the
    // program's own settings name the INI format and their own folder. The
    // default format's user folder is moved where no file can ever be made
    // (a folder inside /dev/null): reading finds nothing, writing fails
    // quietly, and the settings folder holds the program's file alone.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace platform
