// Saves behave as on a file system without unnamed files, which names every
// temporary from the start, while this seam holds true.
#pragma once

#include "platform/seams/Seam.h"

namespace platform::seams {

struct NamedTemporariesOnly {
    using Value = bool;
};

using ScopedNamedTemporariesOnly = ScopedSeam<NamedTemporariesOnly>;

}  // namespace platform::seams
