// The pixel formats the layer offers. Every window renders into a true-colour
// back buffer; what differs is what the display behind it is said to be.
// Formats are numbered from 1. All are listed whatever the display, so a
// number always describes the same format; choosing only considers the
// formats of the display in force.
#pragma once

#include <span>
#include <vector>

#include "platform/core/PixelFormatDescriptor.h"

namespace platform::gl {

// Bits of the depth renderbuffer that a back buffer allocates
// (GL_DEPTH_COMPONENT24); a test checks the driver really holds this many.
inline constexpr int kBackBufferDepthBits = 24;

struct PixelFormatEntry {
    PIXELFORMATDESCRIPTOR descriptor;
    int displayDepth;  // the display colour depth this format belongs to
};

std::span<const PixelFormatEntry> PixelFormats();

// The format number closest to `request` among those of a display of
// `displayDepth` bits, or 0 when there is none.
int ClosestPixelFormat(const PIXELFORMATDESCRIPTOR& request, int displayDepth);

// The entry for a 1-based format number, or nullptr when out of range.
const PixelFormatEntry* PixelFormatAt(int format);

// Puts another table in force for its lifetime, so that formats the layer
// does not offer (other bit counts, other flags) can be exercised.
class ScopedPixelFormatTable {
public:
    explicit ScopedPixelFormatTable(std::vector<PixelFormatEntry> formats);
    ~ScopedPixelFormatTable();
    ScopedPixelFormatTable(const ScopedPixelFormatTable&) = delete;
    ScopedPixelFormatTable& operator=(const ScopedPixelFormatTable&) = delete;

private:
    std::vector<PixelFormatEntry> formats_;
    std::span<const PixelFormatEntry> previous_;
};

}  // namespace platform::gl
