// The file a replacement is written to, in the target's folder: unnamed
// where the file system has unnamed files, so that a save that dies leaves
// nothing behind, and linked in under a temporary name only at the moment
// it is renamed over the target. Where there are no unnamed files it is
// named from the start. While it is open it is locked, which tells a later
// save that a temporary of that name still belongs to a live one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/file/TemporaryName.h"
#include "platform/file/UniqueFd.h"

namespace platform::file {

class Temporary {
public:
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    // Removes a temporary that was never renamed over its target.
    ~Temporary() { Remove(); }

    // Makes an empty temporary, open for reading and writing, in the folder
    // `folder` (a descriptor) with the permission bits `mode` (less the umask
    // or the folder's default ACL, as for any new file). 0 or the system's error.
    int Create(int folder, const TemporaryName& names, mode_t mode);

    bool IsOpen() const { return fd_.IsOpen(); }
    int Fd() const { return fd_.Get(); }

    // Gives the temporary a name in its folder if it has none, so that it can
    // be renamed. 0 or the system's error.
    int Name();
    const std::string& NameInFolder() const { return name_; }
    // The temporary has become the target: its name is no longer its own.
    void Renamed() { name_.clear(); }

    // Closes the temporary and removes its name, if it has one.
    void Remove();
    // Closes it; 0 or the system's error.
    int Close() { return fd_.Close(); }

private:
    UniqueFd fd_;
    int folder_ = -1;  // borrowed from the caller, which outlives the temporary
    std::optional<TemporaryName> names_;
    std::string name_;  // empty while unnamed
};

}  // namespace platform::file
