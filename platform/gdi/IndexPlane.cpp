/*
 * Maps 32-bit colours to palette indices row by row and lends the result out as 8-bit rows. Those
 * rows point into the plane's own storage, so they must not outlive it.
 */
#include "platform/gdi/IndexPlane.h"

#include "platform/palette/ColourIndexTable.h"

namespace platform::gdi {

IndexPlane IndexPlane::Of(const PixelRows& colours, const palette::ColourIndexTable& table)
{
    IndexPlane plane;
    if (colours.Empty() || colours.Indexed())
        return plane;
    plane.width_ = colours.width;
    plane.height_ = colours.height;
    plane.indices_.resize(static_cast<std::size_t>(colours.width) * static_cast<std::size_t>(colours.height));
    // Row() follows the source's stride, so bottom-up memory also lands top row first.
    for (int y = 0; y < colours.height; ++y)
        table.MapRow(colours.Row(y), plane.indices_.data() + static_cast<std::size_t>(y) * colours.width,
                     colours.width);
    return plane;
}

PixelRows IndexPlane::Rows()
{
    if (indices_.empty())
        return {};
    return {indices_.data(), width_, width_, height_, 0, 8};
}

}  // namespace platform::gdi
