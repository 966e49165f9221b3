// The recent-file list as the program's settings file holds it, read the
// way another program would read it, for checks of what a run left there.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace quelmar_test {

// The entries under a configuration folder (what XDG_CONFIG_HOME named for
// the run), first to last.
inline QStringList RecentFilesInSettings(const QString& configFolder)
{
    QSettings settings(configFolder + QStringLiteral("/Local AppWizard-Generated Applications/Quelmar.ini"),
                       QSettings::IniFormat);
    QStringList files;
    for (int i = 1; i <= 4; ++i) {
        const QString file = settings.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

}  // namespace quelmar_test
