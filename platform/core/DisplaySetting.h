// The colour depth the layer's display reports. Rendering is always true
// colour; an 8-bit display that needs a logical palette can be emulated by
// setting the environment variable QUELMAR_DISPLAY_DEPTH=8 (any other value,
// or none, means a 32-bit true-colour display). Its windows then hold indices
// into a system palette (platform/palette/SystemPalette.h) that realised
// palettes change. It is read on every call, so a window takes the setting in
// force when its pixel format is chosen, and a palette is realised only while
// the setting is in force.
#pragma once

namespace platform::gl {

inline constexpr const char* kDisplayDepthVariable = "QUELMAR_DISPLAY_DEPTH";

// 8 or 32.
int DisplayColorDepth();

bool DisplayNeedsPalette();

}  // namespace platform::gl
