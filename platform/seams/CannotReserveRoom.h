// Saves behave as on a file system that cannot reserve room in a file ahead
// of writing it (one without fallocate), while this seam holds true.
#pragma once

#include "platform/seams/Seam.h"

namespace platform::seams {

struct CannotReserveRoom {
    using Value = bool;
};

using ScopedCannotReserveRoom = ScopedSeam<CannotReserveRoom>;

}  // namespace platform::seams
