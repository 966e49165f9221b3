#include "platform/framework/SettingsFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Long enough for another copy to finish its own change; a holder that has
// died leaves a lock the next one takes over.
constexpr int kLockWaitMilliseconds = 5000;

// Said once a run: every change of the list would say it again.
void TellNotKept(const QString& path, const std::string& why)
{
    static bool told = false;
    if (told)
        return;
    told = true;
    std::fprintf(stderr, "quelmar: the settings file \"%s\" %s; the recent-file list will not be kept\n",
                 path.toUtf8().constData(), why.c_str());
    std::fflush(stderr);
}

// Why the file cannot be written, as far as the file system says.
std::string WriteFault(const QString& path)
{
    const QByteArray file = path.toUtf8();
    struct stat info {};
    if (::stat(file.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return "cannot be written (a folder is in its place)";
    const QByteArray folder = QFileInfo(path).absolutePath().toUtf8();
    if (::access(folder.constData(), W_OK) != 0)
        return std::string("cannot be written (its folder: ") + std::strerror(errno) + ")";
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), R_OK | W_OK) != 0)
        return std::string("cannot be written (") + std::strerror(errno) + ")";
    return "cannot be written";
}

// Whether the file may be read: absent, or a file of a sane size. Told
// once when not.
bool MayBeRead(const QString& path)
{
    struct stat info {};
    if (::stat(path.toUtf8().constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        TellNotKept(path, WriteFault(path));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        TellNotKept(path, "is not a file");
        return false;
    }
    if (info.st_size > SettingsFile::kMaxBytes) {
        TellNotKept(path, "is larger than 1 MiB and is left as it is");
        return false;
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(const QString& organisation, const QString& application)
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation +
            QLatin1Char('/') + application + QStringLiteral(".ini"))
{
}

std::unique_ptr<QSettings> SettingsFile::Open() const
{
    if (!MayBeRead(path_))
        return nullptr;
    auto settings = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    // Settings that cannot be read (or written) whole would come back
    // written over with nothing but the recent-file list.
    if (settings->status() == QSettings::AccessError) {
        TellNotKept(path_, WriteFault(path_));
        return nullptr;
    }
    return settings;
}

bool SettingsFile::Update(const std::function<void(QSettings&)>& change) const
{
    if (!MayBeRead(path_))
        return false;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        TellNotKept(path_, WriteFault(path_));
        return false;
    }
    // Not the settings' own lock, which their writing takes inside this one:
    // this one holds from the read to the write.
    QLockFile lock(path_ + QStringLiteral(".change.lock"));
    if (!lock.tryLock(kLockWaitMilliseconds)) {
        if (lock.error() != QLockFile::LockFailedError)
            TellNotKept(path_, WriteFault(path_));
        return false;
    }
    std::unique_ptr<QSettings> settings = Open();
    if (!settings)
        return false;
    change(*settings);
    settings->sync();
    if (settings->status() == QSettings::AccessError) {
        TellNotKept(path_, WriteFault(path_));
        return false;
    }
    return true;
}

}  // namespace platform
