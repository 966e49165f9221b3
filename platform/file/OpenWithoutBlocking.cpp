/*
 * Opens without blocking, judges the kind from the open descriptor rather than the path, and
 * restores blocking mode only once that kind is accepted.
 */
#include "platform/file/OpenWithoutBlocking.h"

#include <fcntl.h>

#include <cerrno>

namespace platform::file {

int OpenWithoutBlocking(const char* path, int flags, FileKinds kinds, UniqueFd& fd, struct stat& info)
{
    fd.Reset(::open(path, flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    if (!fd.IsOpen())
        return errno;
    // The error arrives by value, so the close inside Reset cannot overwrite it.
    const auto fail = [&fd](int error) {
        fd.Reset();
        return error;
    };
    if (::fstat(fd.Get(), &info) != 0)
        return fail(errno);
    if (S_ISDIR(info.st_mode))
        return fail(EISDIR);
    const bool fileOrDevice = S_ISREG(info.st_mode) || S_ISCHR(info.st_mode);
    if (!fileOrDevice && kinds == FileKinds::FilesAndDevices)
        return fail(ENXIO);
    // F_SETFL replaces the status flags, so the current ones are read first to keep others such as
    // O_APPEND.
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status == -1 || ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK) == -1)
        return fail(errno);
    return 0;
}

}  // namespace platform::file
