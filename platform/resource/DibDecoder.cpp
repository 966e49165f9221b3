/*
 * Decodes uncompressed DIBs in two stages: ReadDibHeader validates the header and derives the
 * colour table, the offset of the rows and their stride, and DecodeDibRows uses these to turn
 * stored rows into pixels. DecodeDib joins the two for a whole picture. DecodeDibRows takes its
 * row count and direction from the caller, not from the header, so part of a picture can be
 * decoded. It divides by the stride and relies on the depth without checking either, so its header
 * should come from a successful ReadDibHeader.
 */
#include "platform/resource/DibDecoder.h"

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kOpaque = 0xFF000000;

bool IsSupportedDepth(std::uint16_t bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

// The colour-table index of pixel x in a row of 1, 4 or 8 bits per pixel.
std::uint32_t PaletteIndex(std::span<const std::uint8_t> row, int x, std::uint16_t bitCount)
{
    const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
    const std::uint8_t byte = row[bit / 8];
    // Pixels are packed from the high bits down. At 4 bits per pixel, x = 2 starts at bit 8 and
    // gives shift 4, the high half of row[1]; x = 3 starts at bit 12 and gives shift 0, the low
    // half.
    const unsigned shift = 8 - bitCount - bit % 8;
    return (byte >> shift) & ((1u << bitCount) - 1);
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> dib)
{
    ByteReader reader(dib);
    DibHeader header;
    header.headerSize = reader.U32();
    header.width = reader.I32();
    const std::int32_t storedHeight = reader.I32();
    header.planes = reader.U16();
    header.bitCount = reader.U16();
    header.compression = reader.U32();
    header.imageSize = reader.U32();
    reader.Skip(8);  // resolution
    header.coloursUsed = reader.U32();
    reader.U32();  // colours important
    if (reader.Failed() || header.headerSize < kInfoHeaderSize || header.headerSize > dib.size())
        return std::nullopt;
    // The height's range is checked while it still has its sign, so the negation below cannot
    // overflow. A width of at least 1 keeps rowStride above zero, which DecodeDibRows divides by.
    if (header.width < 1 || header.width > kMaxDibSide || storedHeight == 0 || storedHeight < -kMaxDibSide ||
        storedHeight > kMaxDibSide || header.planes != 1 || !IsSupportedDepth(header.bitCount) ||
        header.compression != kDibUncompressed)
        return std::nullopt;
    header.topDown = storedHeight < 0;
    header.height = header.topDown ? -storedHeight : storedHeight;

    const std::uint32_t maxColours = header.bitCount <= 8 ? 1u << header.bitCount : 0;
    std::uint32_t colourCount = header.coloursUsed;
    if (header.bitCount <= 8) {
        // Zero stands for a full table, 16 entries at 4 bits. A shorter table is accepted, which
        // is why DecodeDibRows checks each index against the table's size.
        if (colourCount == 0)
            colourCount = maxColours;
        if (colourCount > maxColours)
            return std::nullopt;
    }
    // A larger header (V4, V5) puts the colour table after its own size.
    reader = ByteReader(dib.subspan(header.headerSize));
    // At 24 and 32 bits the count has had no upper limit so far. Dividing the bytes left, instead
    // of multiplying the count, keeps this test free of overflow.
    if (colourCount > reader.Remaining() / 4)
        return std::nullopt;
    for (std::uint32_t i = 0; i < colourCount; ++i) {
        const std::uint8_t blue = reader.U8();
        const std::uint8_t green = reader.U8();
        const std::uint8_t red = reader.U8();
        reader.U8();
        // Only the deeper formats carry a table they do not need; it is skipped.
        if (header.bitCount <= 8)
            header.colourTable.push_back(Rgb(red, green, blue));
    }
    header.bitsOffset = header.headerSize + static_cast<std::size_t>(colourCount) * 4;
    // Rounds the row's bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 units, so 16 bytes with one of padding.
    header.rowStride = (static_cast<std::size_t>(header.width) * header.bitCount + 31) / 32 * 4;
    return header;
}

std::optional<DecodedImage> DecodeDibRows(const DibHeader& header, std::span<const std::uint8_t> bits, int rows,
                                          bool topDown)
{
    if (rows < 1 || static_cast<std::size_t>(rows) > bits.size() / header.rowStride)
        return std::nullopt;
    DecodedImage image;
    image.width = header.width;
    image.height = rows;
    image.pixels.resize(static_cast<std::size_t>(image.width) * rows);
    for (int y = 0; y < rows; ++y) {
        // Output runs from the top down, so with 3 rows stored bottom first, output row 0 is read
        // from stored row 2.
        const int storedRow = topDown ? y : rows - 1 - y;
        auto row = bits.subspan(static_cast<std::size_t>(storedRow) * header.rowStride, header.rowStride);
        std::uint32_t* out = &image.pixels[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x) {
            if (header.bitCount <= 8) {
                const std::uint32_t index = PaletteIndex(row, x, header.bitCount);
                if (index >= header.colourTable.size())
                    return std::nullopt;
                out[x] = kOpaque | header.colourTable[index];
            } else {
                const std::size_t at = static_cast<std::size_t>(x) * (header.bitCount / 8);
                // The stored order is blue, green, red; at 32 bits the fourth byte is ignored.
                out[x] = kOpaque | Rgb(row[at + 2], row[at + 1], row[at]);
            }
        }
    }
    return image;
}

std::optional<DecodedImage> DecodeDib(std::span<const std::uint8_t> dib)
{
    std::optional<DibHeader> header = ReadDibHeader(dib);
    if (!header || header->bitsOffset > dib.size())
        return std::nullopt;
    return DecodeDibRows(*header, dib.subspan(header->bitsOffset), header->height, header->topDown);
}

}  // namespace platform::res
