// What a file carries besides its bytes and what a replacement must carry
// too, or its owner could lose the file: owner, group, permission bits, and
// extended attributes (POSIX ACLs among them).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace platform::file {

struct FileAttributes {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;                              // permission and set-id bits
    std::map<std::string, std::string> extended;  // every extended attribute the process can see

    // The attributes of the file at `path` (symbolic links followed) or of
    // an open file; false when they cannot all be read.
    static bool OfPath(const std::string& path, FileAttributes& attributes);
    static bool OfOpenFile(int fd, FileAttributes& attributes);

    // Gives the open file these attributes as far as the process may, then
    // reads them back: true only when the file carries all of them.
    bool GiveTo(int fd) const;

    bool operator==(const FileAttributes&) const = default;
};

}  // namespace platform::file
