// Temporaries left by saves that died before they were done (possible only
// where temporaries are named while they are written, or in the moment
// between naming one and renaming it): the next save of the same target
// removes them, so they never pile up.
#pragma once

#include "platform/file/TemporaryName.h"

namespace platform::file {

// Removes from the folder `folder` (a descriptor) every temporary of
// `names` that no live save holds: a regular file of one link whose lock
// can be taken. Whatever cannot be read or checked is left alone.
void RemoveStaleTemporaries(int folder, const TemporaryName& names);

}  // namespace platform::file
