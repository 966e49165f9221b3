/*
 * Turns pixel maps of palette indexes into the bytes of 16-colour BMP and ICO files, built wholly
 * in memory and returned to the caller. Both formats share the same info header, colour table and
 * 4-bit pixel rows; an icon image adds a 1-bit transparency mask after them. Offsets and sizes are
 * worked out before the data they describe is appended, so the size constants must agree with what
 * the writing functions emit. Input that a format cannot hold is refused with a runtime_error.
 */
#include "DibWriter.h"

#include <stdexcept>

#include "Palette.h"

namespace pixmap2res {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourTableSize = 16 * 4;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kIconDirSize = 6;
constexpr std::uint32_t kIconDirEntrySize = 16;

// Collects bytes in little-endian order whatever the host's own order: U16 of 0x1234 gives 34 12.
// U32 is two U16 calls, low half first.
class ByteSink {
public:
    void U8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16(std::uint32_t v)
    {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Append(const std::vector<std::uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    std::vector<std::uint8_t> bytes;
};

// Rows of a DIB are padded to whole 32-bit words.
std::uint32_t RowStride(int width, int bitsPerPixel)
{
    // Adding 31 rounds up to the next whole word: 17 pixels at 4 bits are 68 bits, (68 + 31) / 32
    // is 3 words, so 12 bytes.
    return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// Transparent pixels carry colour 0 (black) in the colour bits, as the AND
// mask then leaves the screen unchanged where they lie.
std::vector<std::uint8_t> ColourBits(const PixelMap& map)
{
    const std::uint32_t stride = RowStride(map.width, 4);
    // Starting from zero lets the loop OR each half-byte in and leaves the row padding at 0.
    std::vector<std::uint8_t> bits(stride * map.height, 0);
    for (int y = 0; y < map.height; ++y) {
        std::uint8_t* row = &bits[(map.height - 1 - y) * stride];  // bottom-up
        for (int x = 0; x < map.width; ++x) {
            const int pixel = map.At(x, y);
            const std::uint8_t index = pixel == kTransparent ? 0 : static_cast<std::uint8_t>(pixel);
            // Two pixels share a byte, the left one in the high half: indexes 3 and 10 give 0x3A.
            // An index must stay below 16 or it would spill into its neighbour.
            row[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4) : index;
        }
    }
    return bits;
}

// One bit per pixel, set where the pixel is transparent, leftmost pixel in the top bit. The pixel
// at x = 10 lands in byte 1 as 0x80 >> 2, which is 0x20. Rows run bottom-up to line up with the
// colour bits.
std::vector<std::uint8_t> MaskBits(const PixelMap& map)
{
    const std::uint32_t stride = RowStride(map.width, 1);
    std::vector<std::uint8_t> bits(stride * map.height, 0);
    for (int y = 0; y < map.height; ++y) {
        std::uint8_t* row = &bits[(map.height - 1 - y) * stride];
        for (int x = 0; x < map.width; ++x)
            if (map.At(x, y) == kTransparent)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return bits;
}

// The height is passed apart from the map because an icon states twice its real height while a
// bitmap states it plainly.
void InfoHeaderAndColours(ByteSink& out, int width, int heightField, std::uint32_t imageSize)
{
    out.U32(kInfoHeaderSize);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(heightField));
    out.U16(1);  // planes
    out.U16(4);  // bits per pixel
    out.U32(0);  // uncompressed
    out.U32(imageSize);
    out.U32(0);   // horizontal resolution: unspecified
    out.U32(0);   // vertical resolution: unspecified
    out.U32(16);  // colours used
    out.U32(0);   // all colours important
    // Blue comes first and a zero byte fills each entry to four. The table must hold 16 entries,
    // as the header and the pixel offset count on it.
    for (const NamedColour& colour : kStandardColours) {
        out.U8(colour.rgb.blue);
        out.U8(colour.rgb.green);
        out.U8(colour.rgb.red);
        out.U8(0);
    }
}

// An icon image: colour bits and mask stacked, so the header states twice the height.
std::vector<std::uint8_t> IconImage(const PixelMap& map)
{
    const std::vector<std::uint8_t> colour = ColourBits(map);
    const std::vector<std::uint8_t> mask = MaskBits(map);
    ByteSink out;
    // For 32 by 32 pixels the colour bits take 512 bytes and the mask 128, so the header states
    // height 64 and image size 640.
    InfoHeaderAndColours(out, map.width, map.height * 2, static_cast<std::uint32_t>(colour.size() + mask.size()));
    out.Append(colour);
    out.Append(mask);
    return out.bytes;
}

}  // namespace

std::vector<std::uint8_t> BmpFile(const PixelMap& map)
{
    if (map.HasTransparency())
        throw std::runtime_error("a bitmap has no transparency; every legend character must name a colour");
    const std::vector<std::uint8_t> bits = ColourBits(map);
    // 14 + 40 + 64 = 118, where the pixel data begins; adding the pixel bytes gives the size of
    // the whole file.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;
    ByteSink out;
    out.U8('B');
    out.U8('M');
    out.U32(offset + static_cast<std::uint32_t>(bits.size()));
    out.U16(0);
    out.U16(0);
    out.U32(offset);
    InfoHeaderAndColours(out, map.width, map.height, static_cast<std::uint32_t>(bits.size()));
    out.Append(bits);
    return out.bytes;
}

std::vector<std::uint8_t> IcoFile(const std::vector<PixelMap>& sizes)
{
    std::vector<std::vector<std::uint8_t>> images;
    for (const PixelMap& map : sizes) {
        // The directory has one byte for each side, so 256 is the largest size it can express.
        if (map.width < 1 || map.width > 256 || map.height < 1 || map.height > 256)
            throw std::runtime_error("an icon image is 1 to 256 pixels on each side");
        images.push_back(IconImage(map));
    }
    ByteSink out;
    out.U16(0);  // reserved
    out.U16(1);  // icon, not cursor
    out.U16(static_cast<std::uint32_t>(sizes.size()));
    // The first image follows the whole directory: with two sizes that is 6 + 2 * 16 = 38. Each
    // entry then moves the offset on by its image's length.
    std::uint32_t offset = kIconDirSize + kIconDirEntrySize * static_cast<std::uint32_t>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.U8(sizes[i].width & 0xFF);  // 256 is written as 0
        out.U8(sizes[i].height & 0xFF);
        out.U8(16);  // colours
        out.U8(0);
        out.U16(1);  // planes
        out.U16(4);  // bits per pixel
        out.U32(static_cast<std::uint32_t>(images[i].size()));
        out.U32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // The images must follow in the same order as their entries, or the offsets would point at the
    // wrong ones.
    for (const auto& image : images)
        out.Append(image);
    return out.bytes;
}

}  // namespace pixmap2res
