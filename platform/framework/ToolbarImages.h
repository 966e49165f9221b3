// The toolbar's button images and the texts its buttons carry.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Types.h"

class QAction;

namespace platform {

// Cuts bitmap resource `bitmapId` into `count` buttons of width × height,
// left to right. The bitmap's light grey ground becomes transparent, so the
// theme's button face shows through. Nothing when the bitmap is missing,
// malformed or too small for the buttons.
std::optional<std::vector<QImage>> LoadToolbarButtonImages(std::uint16_t bitmapId, int width, int height,
                                                           std::size_t count);

// Tooltips and fly-by prompts follow the bar's style.
void ApplyBarStyleToAction(QAction* action, UINT nID, bool tooltips, bool flyby);

}  // namespace platform
