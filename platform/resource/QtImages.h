// Decoded resource images as Qt sees them.
#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>

#include "platform/resource/DibDecoder.h"

namespace platform::res {

// A deep copy in QImage::Format_ARGB32 (same 0xAARRGGBB pixels).
QImage ToQImage(const DecodedImage& image);

// Every size of icon group `groupId` from the current resources; a null
// QIcon when the group or any of its images is missing or malformed.
// Needs a QGuiApplication, as every QPixmap does.
QIcon LoadIcon(std::uint16_t groupId);

}  // namespace platform::res
