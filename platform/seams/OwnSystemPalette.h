// A system palette of a test's own. While one lives, the emulated 8-bit
// display's system palette is this one, which starts as the display does
// (the colour cube) whatever tests before it realised; when it ends, the
// palette before it is back as it was.
#pragma once

#include <array>
#include <optional>

#include "platform/core/GdiTypes.h"
#include "platform/seams/Seam.h"

namespace platform::seams {

inline constexpr int kOwnSystemPaletteSize = 256;

// Empty until the display first reads it, when it takes the colour cube.
using OwnSystemPaletteEntries = std::optional<std::array<PALETTEENTRY, kOwnSystemPaletteSize>>;

struct OwnSystemPalettes {
    using Value = OwnSystemPaletteEntries*;
};

class ScopedSystemPalette {
public:
    ScopedSystemPalette() : guard_(&entries_) {}

private:
    OwnSystemPaletteEntries entries_;
    ScopedSeam<OwnSystemPalettes> guard_;
};

}  // namespace platform::seams
