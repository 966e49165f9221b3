// Everything of the graphics layer that the application code sees: the
// records and constants, the system's calls and the framework's wrappers.
#pragma once

#include "platform/gdi/ClientDc.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/GdiWrappers.h"

namespace platform::gdi {

// Live graphics objects (device contexts, palettes, bitmaps), stock objects
// aside: a leak test compares it before and after.
int LiveObjectCount();

}  // namespace platform::gdi
