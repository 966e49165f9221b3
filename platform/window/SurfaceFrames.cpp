#include "platform/window/SurfaceFrames.h"

#include <algorithm>
#include <cstddef>

#include "platform/window/FramePages.h"

namespace platform {

namespace {

// Beyond two blocks in turn, one for a picture shared a little longer.
constexpr std::size_t kMostBlocks = 3;

// An image's hold on the block under it, given up when the image's last
// copy ends.
void ReleaseHold(void* hold) { delete static_cast<std::shared_ptr<FramePages>*>(hold); }

}  // namespace

std::shared_ptr<FramePages> SurfaceFrames::BlockUnder(const QImage& image) const
{
    if (image.isNull())
        return nullptr;
    const auto found = std::find_if(blocks_.begin(), blocks_.end(),
                                    [&image](const auto& block) { return block->Data() == image.constBits(); });
    return found == blocks_.end() ? nullptr : *found;
}

bool SurfaceFrames::Holds(const QImage& image) const { return BlockUnder(image) != nullptr; }

bool SurfaceFrames::WritableInPlace(const QImage& image) const
{
    const std::shared_ptr<FramePages> block = BlockUnder(image);
    if (!block)
        return true;
    // Held by this list, by the image's own hold, and by `block` here: any
    // more is a section's view or another image.
    return image.isDetached() && block.use_count() == 3;
}

std::shared_ptr<FramePages> SurfaceFrames::FreeBlock()
{
    // Held by this list alone.
    const auto idle = std::find_if(blocks_.begin(), blocks_.end(),
                                   [](const auto& block) { return block.use_count() == 1; });
    if (idle != blocks_.end())
        return *idle;
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    std::shared_ptr<FramePages> block = FramePages::Create(bytes);
    if (!block) {
        unavailable_ = true;
        return nullptr;
    }
    // The longest-held block is left to its holders.
    if (blocks_.size() >= kMostBlocks)
        blocks_.erase(blocks_.begin());
    blocks_.push_back(block);
    return block;
}

QImage SurfaceFrames::FreeImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    if (width != width_ || height != height_) {
        Clear();
        width_ = width;
        height_ = height;
    }
    if (unavailable_)
        return QImage();
    std::shared_ptr<FramePages> block = FreeBlock();
    if (!block)
        return QImage();
    auto* hold = new std::shared_ptr<FramePages>(block);
    QImage image(block->Data(), width, height, static_cast<qsizetype>(width) * 4, QImage::Format_RGB32, ReleaseHold,
                 hold);
    if (image.isNull())
        delete hold;
    return image;
}

void SurfaceFrames::Clear()
{
    blocks_.clear();
    width_ = 0;
    height_ = 0;
    unavailable_ = false;
}

}  // namespace platform
