// Writing new contents over an existing file in place, for a target that a
// replacement cannot stand in for (it has other hard links, its owner cannot
// be given to a new file, its folder refuses the rename). The old contents
// stay the user's until the new ones are sure to fit: the room for the new
// length is reserved on the file before any byte of it changes, and where
// the file system cannot reserve, a scratch file beside the target must first
// show that the disk holds what the file grows by. Only then are the new
// bytes written over the old ones and the file cut to the new length.
#pragma once

#include "platform/file/TemporaryName.h"

namespace platform::file {

struct InPlaceWrite {
    int error = 0;             // 0, or the system's error
    bool overwritten = false;  // some old byte may have changed: the old contents are not whole
};

// Writes the whole of `source` (from its start) over `target`, an open
// regular file, whose folder is `folder` (a descriptor) and whose scratch
// files take the names `names`. The target is synced to disk before it
// returns. On an error before any byte was written the target is as it was.
InPlaceWrite WriteOver(int target, int source, int folder, const TemporaryName& names);

}  // namespace platform::file
