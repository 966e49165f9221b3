// What the pixel-format calls are asked for, recorded while a record lives:
// the layer offers few formats, so many different requests choose the same
// one, and what a window asked for cannot be read back from the format it
// got.
#pragma once

#include <optional>

#include "platform/core/PixelFormatDescriptor.h"
#include "platform/seams/Seam.h"

namespace platform::seams {

struct PixelFormatRequests {
    // The descriptors last given to ChoosePixelFormat and to SetPixelFormat.
    std::optional<PIXELFORMATDESCRIPTOR> choice;
    std::optional<PIXELFORMATDESCRIPTOR> set;
};

struct PixelFormatRequestRecords {
    using Value = PixelFormatRequests*;
};

// A record in force for as long as this lives, empty when it begins.
class ScopedPixelFormatRequests : public PixelFormatRequests {
public:
    ScopedPixelFormatRequests() : guard_(this) {}

private:
    ScopedSeam<PixelFormatRequestRecords> guard_;
};

// Called by the pixel-format calls with what they were given.
inline void NoteChoiceRequest(const PIXELFORMATDESCRIPTOR& request)
{
    if (PixelFormatRequests* record = InForce<PixelFormatRequestRecords>())
        record->choice = request;
}

inline void NoteSetRequest(const PIXELFORMATDESCRIPTOR& request)
{
    if (PixelFormatRequests* record = InForce<PixelFormatRequestRecords>())
        record->set = request;
}

}  // namespace platform::seams
