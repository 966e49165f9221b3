/*
 * Copies decoded resource pixels into Qt images, and gathers the images of an icon group into one
 * QIcon.
 */
#include "platform/resource/QtImages.h"

#include <QPixmap>
#include <cstring>

#include "platform/resource/ResourceLoaders.h"

namespace platform::res {

QImage ToQImage(const DecodedImage& image)
{
    // The copy below reads a full row for every y, so the pixel count must equal width times
    // height exactly.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return {};
    QImage converted(image.width, image.height, QImage::Format_ARGB32);
    // Row y starts at pixel y * width: at width 16, row 2 starts at pixel 32.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(converted.scanLine(y), &image.pixels[static_cast<std::size_t>(y) * image.width],
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    return converted;
}

QIcon LoadIcon(std::uint16_t groupId)
{
    std::optional<std::vector<DecodedImage>> images = LoadIconImages(groupId);
    if (!images)
        return {};
    QIcon icon;
    for (const DecodedImage& image : *images)
        icon.addPixmap(QPixmap::fromImage(ToQImage(image)));
    return icon;
}

}  // namespace platform::res
