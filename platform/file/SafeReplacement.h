// Creating a file so that saving never costs the user a file or access to
// it: the new contents go to a temporary beside the target (see
// Temporary.h), which takes the target's place only when every byte is on
// disk and the file is closed, carrying the target's owner, group,
// permission bits and extended attributes. Where a replacement cannot take
// the target's place whole, the target is written in place, but only once
// the whole new contents are held apart and the room for them is sure (see
// InPlaceWrite.h).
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
    // - a regular file is written in place when it has other hard links,
    //   when its folder takes no new file, or when the replacement could not
    //   carry its owner, group, permission bits or extended attributes (a
    //   group-shared file saved by a member of the group is such a file: only
    //   its owner's process may give a file that owner); the new contents
    //   are held in memory until Commit writes them over the old ones;
    // - a character device is written directly;
    // - anything else (FIFO, socket, directory, block device) is refused
    //   without ever waiting for it: EISDIR for a directory, else ENXIO.
    static int Open(const std::string& path, bool readBack, CreatedFile& created);

    int Fd() const { return IsReplacement() ? temporary_.Fd() : staged_.IsOpen() ? staged_.Get() : inPlace_.Get(); }
    bool IsReplacement() const { return temporary_.IsOpen(); }

    // What a failure of the save did to the file that was there before.
    enum class Earlier {
        None,              // there was none, or it is a device written directly
        Kept,              // it is as it was
        PartlyOverwritten  // some of its bytes may have been written over
    };
    Earlier EarlierFile() const;

    // Closes the file; a replacement is flushed to disk first and then put in
    // the target's place, or, where the folder refuses that rename (a sticky
    // folder, say), its bytes are written into the target in place, as the
    // contents held for an in-place write are. Returns 0 or the system's
    // error, and on error leaves no temporary behind, and the target as it
    // was unless EarlierFile says otherwise.
    int Commit();
    // Closes the file; a replacement's new contents are discarded.
    void Discard();

private:
    int OpenBeside(const std::string& path, const struct stat* existing, int access);
    // `create` for a name that does not exist yet.
    int OpenInPlace(const std::string& path, int access, bool create);
    int CopyIntoTarget();
    // Writes `source` over the open target `target`; 0 or the system's error.
    int WriteOverTarget(int target, int source);

    UniqueFd inPlace_;          // the target itself, when it is written in place
    UniqueFd staged_;           // the new contents of an in-place write, in memory until Commit
    UniqueFd folder_;           // the target's folder, while a replacement or a staged write is made
    bool hadEarlier_ = false;   // a regular file stood under the name
    bool overwritten_ = false;  // a failed in-place write changed some of its bytes
    std::string targetPath_;    // the file a replacement ends up as (symbolic links resolved)
    std::string targetName_;    // its name in the folder
    Temporary temporary_;       // the replacement; after folder_, so it ends first
};

}  // namespace platform::file
