// Creating a file so that saving never costs the user a file or access to
// it: the new contents go to a temporary beside the target (see
// Temporary.h), which takes the target's place only when every byte is on
// disk and the file is closed, carrying the target's owner, group,
// permission bits and extended attributes. Where a replacement cannot take
// the target's place whole, the target is written in place.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/file/Temporary.h"
#include "platform/file/UniqueFd.h"

namespace platform::file {

class CreatedFile {
public:
    CreatedFile() = default;
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;
    // Discards the new contents of a replacement that was not committed.
    ~CreatedFile();

    // Opens `path` for writing from empty. Returns 0 or the system's error:
    // - a new name, or a regular file (or a link to one) with one link, is
    //   written through a temporary in the same folder, whatever the length
    //   of its name; temporaries that earlier saves of that name left when
    //   they died are removed first;
    // - a regular file is emptied and written in place when it has other
    //   hard links, when its folder takes no new file, or when the
    //   replacement could not carry its owner, group, permission bits or
    //   extended attributes (a group-shared file saved by a member of the
    //   group is such a file: only its owner's process may give a file that
    //   owner);
    // - a character device is written directly;
    // - anything else (FIFO, socket, directory, block device) is refused
    //   without ever waiting for it: EISDIR for a directory, else ENXIO.
    static int Open(const std::string& path, bool readBack, CreatedFile& created);

    int Fd() const { return IsReplacement() ? temporary_.Fd() : inPlace_.Get(); }
    bool IsReplacement() const { return temporary_.IsOpen(); }

    // Closes the file; a replacement is flushed to disk first and then put in
    // the target's place, or, where the folder refuses that rename (a sticky
    // folder, say), its bytes are written into the target in place. Returns 0
    // or the system's error, and on error leaves no temporary behind (and,
    // unless the target was being written in place, the target as it was).
    int Commit();
    // Closes the file; a replacement's new contents are discarded.
    void Discard();

private:
    int OpenBeside(const std::string& path, const struct stat* existing, int access);
    // `create` for a name that does not exist yet.
    int OpenInPlace(const std::string& path, int access, bool create);
    int CopyIntoTarget();

    UniqueFd inPlace_;        // the target itself, when it is written in place
    UniqueFd folder_;         // the target's folder, while a replacement is written
    std::string targetPath_;  // the file a replacement ends up as (symbolic links resolved)
    std::string targetName_;  // its name in the folder
    Temporary temporary_;     // the replacement; after folder_, so it ends first
};

}  // namespace platform::file
