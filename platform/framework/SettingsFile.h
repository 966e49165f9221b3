// The application's settings file, in the desktop's configuration folder,
// where the recent-file list is kept: read only while it is of a sane size
// and a file, changed only while no other running copy of the program
// changes it, and a fault that keeps it from being kept told once on the
// error stream.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QSettings;

namespace platform {

class SettingsFile {
public:
    // The file of this organisation and application.
    SettingsFile(const QString& organisation, const QString& application);

    const QString& Path() const { return path_; }

    // The settings as the file holds them now; null when the file must not
    // be read (too large, not a file, or not to be read or written), which
    // is told once.
    std::unique_ptr<QSettings> Open() const;

    // Runs `change` on the settings as the file holds them now and writes
    // the result, while every other running copy waits to do the same.
    // False when the file was not changed; a fault of the file itself is
    // told once.
    bool Update(const std::function<void(QSettings&)>& change) const;

    // A larger file is left alone: reading it would cost the start-up
    // seconds and memory, and each change would write it whole again.
    static constexpr qint64 kMaxBytes = qint64{1} << 20;

private:
    QString path_;
};

}  // namespace platform
