// Creating a file so that a failed write never destroys the file it
// replaces: the new contents go to a temporary file beside the target, which
// takes the target's place only when every byte is on disk and the file is
// closed. Where that cannot work the target is written in place.
#pragma once

#include <string>

#include "platform/file/UniqueFd.h"

namespace platform::file {

class CreatedFile {
public:
    CreatedFile() = default;
    CreatedFile(CreatedFile&&) noexcept = default;
    CreatedFile& operator=(CreatedFile&&) noexcept;
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;
    // Discards the new contents of a replacement that was not committed.
    ~CreatedFile();

    // Opens `path` for writing from empty. Returns 0 or the system's error:
    // - a regular file (or a link to one) with one link, or a new name, is
    //   written through a temporary file in the same folder;
    // - a file with other hard links, or one beside which no temporary can be
    //   made, is emptied and written in place;
    // - a character device is written directly;
    // - any other kind of file (FIFO, socket, directory, block device) is
    //   refused without ever waiting for it.
    static int Open(const std::string& path, bool readBack, CreatedFile& created);

    int Fd() const { return fd_.Get(); }
    bool IsReplacement() const { return !temporaryPath_.empty(); }

    // Closes the file; a replacement is flushed to disk first and then put in
    // the target's place. Returns 0 or the system's error, and on error
    // leaves the target as it was and no temporary file behind.
    int Commit();
    // Closes the file; a replacement's new contents are discarded.
    void Discard();

private:
    UniqueFd fd_;
    std::string temporaryPath_;  // empty when the target is written in place
    std::string targetPath_;     // the file a replacement ends up as (symbolic links resolved)
};

}  // namespace platform::file
