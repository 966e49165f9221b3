// Opening a path that may name anything: a FIFO without a writer or a device
// must never make the open wait, and a directory is never a file.
#pragma once

#include <sys/stat.h>

#include "platform/file/UniqueFd.h"

namespace platform::file {

enum class FileKinds {
    // Regular files and character devices (a device such as /dev/null is
    // read and written directly).
    FilesAndDevices,
    // Anything but a directory: FIFOs and sockets too, for a caller that
    // reads nothing it did not ask for.
    AnyButDirectories,
};

// Opens `path` with `flags` (O_CREAT makes it with mode 0666 less the umask)
// and leaves the descriptor blocking again. 0 on success with `fd` open and
// `info` describing it; else the system's error number, with `fd` closed:
// EISDIR for a directory, ENXIO for a kind `kinds` does not take.
int OpenWithoutBlocking(const char* path, int flags, FileKinds kinds, UniqueFd& fd, struct stat& info);

}  // namespace platform::file
