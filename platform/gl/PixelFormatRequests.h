// What the pixel-format calls were last asked for, kept for tests: the layer
// offers few formats, so many different requests choose the same one, and
// what a window asked for cannot be read back from the format it got.
#pragma once

#include <optional>

#include "platform/core/PixelFormatDescriptor.h"

namespace platform::gl {

// The descriptors last given to ChoosePixelFormat and to SetPixelFormat.
std::optional<PIXELFORMATDESCRIPTOR> LastChoiceRequest();
std::optional<PIXELFORMATDESCRIPTOR> LastSetRequest();
void ForgetPixelFormatRequests();

// Called by the pixel-format calls with what they were given.
void NoteChoiceRequest(const PIXELFORMATDESCRIPTOR& request);
void NoteSetRequest(const PIXELFORMATDESCRIPTOR& request);

}  // namespace platform::gl
