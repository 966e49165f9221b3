// Hand-made resources that are wrong in one way each: counts larger than the
// data, missing terminators, fields that point past the end.
#include <gtest/gtest.h>

#include <functional>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/resource/StringTable.h"

namespace {

using namespace platform::res;
using resource_test::Blob;

// Here `read` returns true when the parser accepts the bytes, so a passing case returns false.
struct MalformedCase {
    const char* what;
    Blob bytes;
    std::function<bool(std::span<const std::uint8_t>)> read;
};

// The parsers return different optional types. Keeping just has_value() gives them one signature,
// so that they fit in one list.
template <typename Parse> std::function<bool(std::span<const std::uint8_t>)> Reads(Parse parse)
{
    return [parse](std::span<const std::uint8_t> data) { return parse(data).has_value(); };
}

// Writes the 40-byte BITMAPINFOHEADER; the caller appends colours and rows. A negative size is
// stored as two's complement, so -1 becomes 0xFFFFFFFF.
Blob InfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t colours,
                std::uint32_t compression = 0)
{
    Blob b;
    b.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(bits);
    b.U32(compression).U32(0).U32(0).U32(0).U32(colours).U32(0);
    return b;
}

// Starts a version block: total length, value length, type 0 for binary, then the key padded to
// four bytes. The length has to cover content that is added later, so callers pass 0 and replace
// those two bytes at the end.
Blob VersionRoot(std::uint16_t length, std::uint16_t valueLength)
{
    Blob b;
    b.U16(length).U16(valueLength).U16(0).Text("VS_VERSION_INFO").Align4();
    return b;
}

std::vector<MalformedCase> Cases()
{
    std::vector<MalformedCase> cases;
    // The parser parameter is `auto` because each reader has its own type; Reads turns it into the
    // common one.
    auto add = [&](const char* what, Blob bytes, auto read) { cases.push_back({what, std::move(bytes), Reads(read)}); };

    Blob longString;
    // The prefix promises 65535 characters and one follows.
    longString.U16(0xFFFF).U16('A');
    add("string longer than its block", longString, ReadStringBlock);

    // Neither item has 0x80, the mark of a level's last entry, so the reader runs out of data
    // while looking for a third.
    add("menu without an end flag", Blob().U16(0).U16(0).U16(0).U16(1).Text("A").U16(0).U16(2).Text("B"),
        ReadMenuTemplate);
    // The popup's 0x90 does end the top level; it is the child list that never ends.
    add("menu popup without an end flag", Blob().U16(0).U16(0).U16(0x90).Text("P").U16(0).U16(1).Text("A"),
        ReadMenuTemplate);
    add("menu text without its NUL", Blob().U16(0).U16(0).U16(0x80).U16(1).U16('A').U16('B'), ReadMenuTemplate);
    add("menu header size past the end", Blob().U16(0).U16(0x4000).U16(0x80).U16(1).Text("A"), ReadMenuTemplate);
    add("extended menu", Blob().U16(1).U16(4).U32(0).U16(0x80).U16(1).Text("A"), ReadMenuTemplate);
    // Each popup is marked last (0x90) and the innermost item closes its level, so depth is the
    // only ground for refusal. A reader that recursed without a limit could exhaust the stack
    // here.
    Blob deepMenu;
    deepMenu.U16(0).U16(0);
    for (int i = 0; i < 10000; ++i)
        deepMenu.U16(0x90).Text("P");
    deepMenu.U16(0x80).U16(1).Text("A");
    add("popups nested ten thousand deep", deepMenu, ReadMenuTemplate);

    // Entries are flags, key, command and padding, 8 bytes each. Flags 9 lack the 0x80 that marks
    // the last one.
    add("accelerators without a last entry", Blob().U16(9).U16('N').U16(1).U16(0).U16(9).U16('O').U16(2).U16(0),
        ReadAcceleratorTable);

    add("toolbar with a huge count", Blob().U16(1).U16(16).U16(15).U16(0xFFFF).U16(57600), ReadToolbar);
    add("toolbar of another version", Blob().U16(2).U16(16).U16(15).U16(1).U16(57600), ReadToolbar);

    Blob dialogHuge;
    // Style 0x80C80080 leaves out 0x40, so no font is expected and the control count is the only
    // thing wrong. The next dialog sets 0x40 and stops after its caption.
    dialogHuge.U32(0x80C80080).U32(0).U16(0xFFFF).U16(0).U16(0).U16(10).U16(10).U16(0).U16(0).Text("C");
    add("dialog with a huge control count", dialogHuge, ReadDialogTemplate);
    Blob dialogNoFont;
    dialogNoFont.U32(0x80C800C0).U32(0).U16(0).U16(0).U16(0).U16(10).U16(10).U16(0).U16(0).Text("C");
    add("dialog that sets a font but has none", dialogNoFont, ReadDialogTemplate);
    Blob dialogExtraPastEnd;
    // Controls start on a four-byte boundary, hence the padding after the caption.
    dialogExtraPastEnd.U32(0x80C80080).U32(0).U16(1).U16(0).U16(0).U16(10).U16(10).U16(0).U16(0).Text("C").Align4();
    dialogExtraPastEnd.U32(0x50000000).U32(0).U16(1).U16(1).U16(5).U16(5).U16(7).U16(0xFFFF).U16(0x82).Text("T");
    // Announces 100 bytes of creation data where two remain.
    dialogExtraPastEnd.U16(100).U16(0);
    add("control creation data past the end", dialogExtraPastEnd, ReadDialogTemplate);
    add("extended dialog",
        Blob().U16(1).U16(0xFFFF).U32(0).U32(0).U32(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0),
        ReadDialogTemplate);

    // A row takes 4 * 3 = 12 bytes, so four rows need 48; four bytes are given.
    add("bitmap rows missing", InfoHeader(4, 4, 24, 0).U32(0), DecodeDib);
    // A colour count of 0 at 8 bits stands for the full 256 entries, 1024 bytes.
    add("bitmap colour table cut", InfoHeader(4, 1, 8, 0).U32(0), DecodeDib);
    // One bit allows two colours. All three entries and the row are present, so the count itself
    // must be refused.
    add("bitmap with more colours than its depth", InfoHeader(1, 1, 1, 3).U32(0).U32(0).U32(0).U32(0), DecodeDib);
    // A row would need 2^28 bytes, and rounding this width up to a multiple of 32 overflows a
    // signed 32-bit integer.
    add("bitmap of huge width", InfoHeader(0x7FFFFFFF, 1, 1, 0).U32(0).U32(0).U32(0), DecodeDib);
    add("bitmap of no height", InfoHeader(1, 0, 24, 0).U32(0), DecodeDib);
    add("bitmap of negative width", InfoHeader(-1, 1, 24, 0).U32(0), DecodeDib);
    add("bitmap run-length encoded", InfoHeader(1, 1, 8, 1, 1).U32(0).U32(0), DecodeDib);
    add("bitmap header size past the end", Blob().U32(0x1000).U32(1).U32(1).U16(1).U16(24), DecodeDib);
    // The first pixel is the high half of byte 0xF0, index 15, while the table has just entry 0.
    add("bitmap index beyond its colour table", InfoHeader(1, 1, 4, 1).U32(0).U32(0xF0), DecodeDib);

    add("icon group with a huge count", Blob().U16(0).U16(1).U16(0xFFFF).U8(32).U8(32).U8(16).U8(0).U16(1).U16(4),
        ReadIconGroup);
    add("cursor group", Blob().U16(0).U16(2).U16(0), ReadIconGroup);
    // An icon's stored height counts colour rows and mask rows, so 16 means 8 of each. The 192
    // colour bytes are complete, but the 8 mask rows of 4 bytes are absent.
    add("icon image without its mask", InfoHeader(8, 16, 24, 0).Append(std::vector<std::uint8_t>(8 * 8 * 3, 0)),
        DecodeIconImage);
    add("icon image of odd height", InfoHeader(1, 3, 24, 0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0), DecodeIconImage);

    add("version length past the end", VersionRoot(0x1000, 0), ReadVersionInfo);
    Blob noFixed = VersionRoot(0, 0);
    Blob noFixedSized;
    // Puts the real size in front and drops the two placeholder bytes, so that the length is right
    // and the absent fixed block is the only error.
    noFixedSized.U16(static_cast<std::uint32_t>(noFixed.Size())).Append(std::span(noFixed.Bytes()).subspan(2));
    add("version without fixed info", noFixedSized, ReadVersionInfo);
    Blob childTooLong = VersionRoot(0, 52);
    // The signature and twelve zero words make 13 * 4 = 52 bytes, the value length given above.
    // The reader therefore gets past the fixed block and reaches the child.
    childTooLong.U32(kFixedFileInfoSignature);
    for (int i = 0; i < 12; ++i)
        childTooLong.U32(0);
    childTooLong.U16(0x400).U16(0).U16(1).Text("StringFileInfo").Align4();
    Blob childTooLongSized;
    childTooLongSized.U16(static_cast<std::uint32_t>(childTooLong.Size()))
        .Append(std::span(childTooLong.Bytes()).subspan(2));
    add("version child longer than its parent", childTooLongSized, ReadVersionInfo);
    Blob zeroChild = VersionRoot(0, 52);
    zeroChild.U32(kFixedFileInfoSignature);
    for (int i = 0; i < 12; ++i)
        zeroChild.U32(0);
    // A loop that steps forward by the child's length would stay on this child forever.
    zeroChild.U16(0).U16(0).U16(0).U16(0);
    Blob zeroChildSized;
    zeroChildSized.U16(static_cast<std::uint32_t>(zeroChild.Size())).Append(std::span(zeroChild.Bytes()).subspan(2));
    add("version child of length zero", zeroChildSized, ReadVersionInfo);
    return cases;
}

TEST(MalformedInput, EveryReaderRefusesIt)
{
    for (const MalformedCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Copying into a new vector normally allocates just the bytes needed, so a read past the
        // end leaves the allocation, where a memory checker can notice it.
        std::vector<std::uint8_t> exact(c.bytes.Bytes());
        EXPECT_FALSE(c.read(exact));
    }
}

}  // namespace
