/*
 * Reads icon groups and decodes single icon images. An image goes through ReadDibHeader and
 * DecodeDibRows for its colours, which come back opaque; transparency is then applied per pixel
 * from either the stored alpha bytes or the AND mask. Both sources are stored bottom row first
 * while the decoded pixels run top row first, so the helpers flip the row.
 */
#include "platform/resource/IconResource.h"

#include <algorithm>

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::size_t kGroupEntrySize = 14;

// A byte cannot hold 256, so 0 stands for it.
std::uint16_t SideFromByte(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

// Row y (top row first) of a bottom-up mask has its bit x set.
bool MaskBitSet(std::span<const std::uint8_t> mask, std::size_t stride, int rows, int x, int y)
{
    // In a mask of 32 rows, y = 0 reads stored row 31; x = 10 is in byte 1, shifted by 7 - 2 = 5.
    const std::uint8_t byte = mask[static_cast<std::size_t>(rows - 1 - y) * stride + x / 8];
    return (byte >> (7 - x % 8)) & 1;
}

// The alpha bytes of a 32-bit image's colour rows, top row first.
std::vector<std::uint8_t> AlphaChannel(const DibHeader& header, std::span<const std::uint8_t> bits, int rows)
{
    // Read from the stored bytes, because DecodeDibRows has already replaced alpha with 0xFF.
    std::vector<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(header.width) * rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < header.width; ++x)
            alpha.push_back(
                bits[static_cast<std::size_t>(rows - 1 - y) * header.rowStride + static_cast<std::size_t>(x) * 4 + 3]);
    return alpha;
}

}  // namespace

std::optional<std::vector<IconGroupEntry>> ReadIconGroup(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const std::uint16_t reserved = reader.U16();
    const std::uint16_t type = reader.U16();
    const std::uint16_t count = reader.U16();
    // Checking the count here means the entry reads below cannot fail. A count of 0 gives an empty
    // list, not a failure.
    if (reader.Failed() || reserved != 0 || type != kIconType || count > reader.Remaining() / kGroupEntrySize)
        return std::nullopt;
    std::vector<IconGroupEntry> entries(count);
    for (IconGroupEntry& entry : entries) {
        entry.width = SideFromByte(reader.U8());
        entry.height = SideFromByte(reader.U8());
        entry.colourCount = reader.U8();
        reader.U8();  // reserved
        entry.planes = reader.U16();
        entry.bitCount = reader.U16();
        entry.bytesInResource = reader.U32();
        entry.iconId = reader.U16();
    }
    return entries;
}

std::optional<DecodedImage> DecodeIconImage(std::span<const std::uint8_t> data)
{
    std::optional<DibHeader> header = ReadDibHeader(data);
    // Icon images are stored bottom-up, colour rows and mask one above the other.
    if (!header || header->topDown || header->height % 2 != 0 || header->bitsOffset > data.size())
        return std::nullopt;
    // The header still holds the doubled height, so the real row count is passed on explicitly.
    const int rows = header->height / 2;
    const std::size_t colourBytes = header->rowStride * rows;
    // Mask rows are padded to 4 bytes too: a width of 48 needs 6 bytes but takes 8.
    const std::size_t maskStride = (static_cast<std::size_t>(header->width) + 31) / 32 * 4;
    const std::size_t maskBytes = maskStride * rows;
    auto bits = data.subspan(header->bitsOffset);
    // The first test keeps the subtraction in the second from wrapping. The mask must be present
    // even when alpha ends up being used.
    if (colourBytes > bits.size() || maskBytes > bits.size() - colourBytes)
        return std::nullopt;

    std::optional<DecodedImage> image = DecodeDibRows(*header, bits.first(colourBytes), rows, false);
    if (!image)
        return std::nullopt;
    auto mask = bits.subspan(colourBytes, maskBytes);
    std::vector<std::uint8_t> alpha;
    if (header->bitCount == 32)
        alpha = AlphaChannel(*header, bits, rows);
    // A 32-bit image whose alpha is all zero would vanish entirely, so it falls back to the mask.
    // At other depths alpha is empty and this is false.
    const bool useAlpha = std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 0; });
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image->width; ++x) {
            std::uint32_t& pixel = image->pixels[static_cast<std::size_t>(y) * image->width + x];
            if (useAlpha)
                pixel = (pixel & 0x00FFFFFF) |
                        static_cast<std::uint32_t>(alpha[static_cast<std::size_t>(y) * image->width + x]) << 24;
            else if (MaskBitSet(mask, maskStride, rows, x, y))
                pixel = 0;
        }
    }
    return image;
}

}  // namespace platform::res
