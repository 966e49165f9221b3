// The readers on small hand-made inputs that exercise what the embedded
// resources do not: other depths, row orders, text classes, alpha icons.
#include <gtest/gtest.h>

#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/DialogTemplate.h"
#include "platform/resource/DibDecoder.h"
#include "platform/resource/IconResource.h"
#include "platform/resource/MenuTemplate.h"
#include "platform/resource/StringTable.h"

namespace {

using namespace platform::res;
using resource_test::Blob;

// Decoded pixels are 0xAARRGGBB, here fully opaque.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// Builds the 40-byte BITMAPINFOHEADER, uncompressed. A negative height means rows stored from the
// top down; the cast keeps its bits, so -2 is written as 0xFFFFFFFE.
Blob InfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t colours)
{
    Blob b;
    b.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(bits);
    b.U32(0).U32(0).U32(0).U32(0).U32(colours).U32(0);
    return b;
}

// Colour table: index 0 red, index 1 blue.
Blob RedBlueTable(Blob b) { return b.U8(0).U8(0).U8(255).U8(0).U8(255).U8(0).U8(0).U8(0); }

struct DibCase {
    const char* what;
    Blob dib;
};

// Each is a 2 x 2 picture: top row red, blue; bottom row blue, red.
std::vector<DibCase> TwoByTwoPictures()
{
    std::vector<DibCase> cases;
    // 1 bit: bottom-up rows, then top-down. Rows are padded to 4 bytes.
    cases.push_back({"1 bit bottom-up", RedBlueTable(InfoHeader(2, 2, 1, 2)).U32(0x80).U32(0x40)});
    // The leftmost pixel is the highest bit: 0x40 starts with bits 0, 1 (red, blue) and 0x80 with
    // 1, 0 (blue, red).
    cases.push_back({"1 bit top-down", RedBlueTable(InfoHeader(2, -2, 1, 2)).U32(0x40).U32(0x80)});
    // The high half of a byte is the left pixel, so 0x10 is blue, red and, bottom-up, comes first.
    cases.push_back({"4 bit", RedBlueTable(InfoHeader(2, 2, 4, 2)).U32(0x10).U32(0x01)});
    // Two index bytes and two of padding fill each 4-byte row.
    cases.push_back({"8 bit", RedBlueTable(InfoHeader(2, 2, 8, 2)).U8(1).U8(0).U16(0).U8(0).U8(1).U16(0)});
    // Two pixels take 6 bytes, so each row is padded to 8.
    Blob rgb = InfoHeader(2, 2, 24, 0);
    rgb.U8(255).U8(0).U8(0).U8(0).U8(0).U8(255).U16(0);  // bottom row: blue, red (B, G, R)
    rgb.U8(0).U8(0).U8(255).U8(255).U8(0).U8(0).U16(0);  // top row: red, blue
    cases.push_back({"24 bit", rgb});
    Blob rgbx = InfoHeader(2, -2, 32, 0);
    // The top byte of each pixel is zero, yet the picture must come out opaque: with no alpha
    // given, that byte does not count as transparency.
    rgbx.U32(0x00FF0000).U32(0x000000FF).U32(0x000000FF).U32(0x00FF0000);
    cases.push_back({"32 bit top-down", rgbx});
    return cases;
}

TEST(DibDecoding, EveryDepthAndRowOrderGivesTheSamePicture)
{
    for (const DibCase& c : TwoByTwoPictures()) {
        SCOPED_TRACE(c.what);
        std::optional<DecodedImage> image = DecodeDib(c.dib);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 2);
        ASSERT_EQ(image->height, 2);
        // The pixels run from the top row down, however the rows were stored.
        EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{kRed, kBlue, kBlue, kRed}));
    }
}

// An icon's header counts colour and mask rows together, so a height of 4 stands for a picture 2
// high.
TEST(IconDecoding, MaskMakesPixelsTransparent)
{
    // 2 x 2 at 4 bits, all red; the mask clears the top-left pixel only.
    Blob icon = RedBlueTable(InfoHeader(2, 4, 4, 2));
    icon.U32(0).U32(0);        // colour rows
    icon.U32(0x00).U32(0x80);  // mask rows, bottom row first
    std::optional<DecodedImage> image = DecodeIconImage(icon);
    ASSERT_TRUE(image);
    // A masked pixel becomes 0 altogether, losing its colour as well as its alpha.
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0, kRed, kRed, kRed}));
}

TEST(IconDecoding, AlphaChannelWinsOverTheMask)
{
    Blob icon = InfoHeader(1, 2, 32, 0);
    icon.U32(0x80FF0000);  // half-transparent red
    icon.U32(0x80);        // a mask that would hide it
    std::optional<DecodedImage> image = DecodeIconImage(icon);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0x80FF0000}));
}

TEST(IconGroupReading, WidthZeroMeans256)
{
    Blob group;
    // Three words of header (reserved, type 1, one entry), then the entry. Its width is a single
    // byte, which can't hold 256, so 0 stands for it.
    group.U16(0).U16(1).U16(1).U8(0).U8(0).U8(0).U8(0).U16(1).U16(32).U32(1234).U16(7);
    auto entries = ReadIconGroup(group);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].width, 256);
    EXPECT_EQ((*entries)[0].bitCount, 32);
    EXPECT_EQ((*entries)[0].bytesInResource, 1234u);
    EXPECT_EQ((*entries)[0].iconId, 7);
}

TEST(DialogReading, TextClassesMenusAndCreationData)
{
    Blob d;
    // The style leaves the font bit 0x40 clear, so no font follows the caption and dialog->font
    // must be empty.
    d.U32(0x80C80080).U32(0x8).U16(1).U16(5).U16(6).U16(100).U16(50);
    d.U16(0xFFFF).U16(300);   // menu by ordinal
    d.Text("MyDialogClass");  // class by name
    d.Text("Caption");
    d.Align4();
    // This 0xFFFF is the item's id, not the mark that announces an ordinal as in the menu and
    // title fields.
    d.U32(0x50010000).U32(0x200).U16(1).U16(2).U16(30).U16(12).U16(0xFFFF);
    d.Text("msctls_trackbar32").U16(0xFFFF).U16(0x0042);
    // A count of 2 and then the data; the count is not part of creationData.
    d.U16(2).U8(0xAB).U8(0xCD);
    std::optional<DialogTemplate> dialog = ReadDialogTemplate(d);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->exStyle, 0x8u);
    EXPECT_EQ(dialog->menu.ordinal, 300);
    EXPECT_EQ(dialog->windowClass.text, "MyDialogClass");
    EXPECT_FALSE(dialog->font);
    ASSERT_EQ(dialog->items.size(), 1u);
    const DialogItem& item = dialog->items[0];
    EXPECT_EQ(item.id, 0xFFFF);
    EXPECT_EQ(item.exStyle, 0x200u);
    EXPECT_FALSE(item.windowClass.IsOrdinal());
    EXPECT_EQ(item.windowClass.text, "msctls_trackbar32");
    EXPECT_EQ(item.title.ordinal, 0x42);
    EXPECT_EQ(item.creationData, (std::vector<std::uint8_t>{0xAB, 0xCD}));
}

TEST(MenuReading, NestedPopupsAndSeparatorFlag)
{
    Blob m;
    m.U16(0).U16(0);
    // 0x90 is popup (0x10) and last (0x80). A popup has no id, so its text follows at once.
    m.U16(0x90).Text("&Top");
    // Without 0x80 a sibling is still to come after this popup's own children.
    m.U16(0x10).Text("&Inner");
    m.U16(0x83).U16(5).Text("Deep");  // grayed, disabled, last
    // 0x880 is the separator flag 0x800 with 0x80, which ends the children of Top.
    m.U16(0x880).U16(0).Text("");     // separator by flag, last
    std::optional<MenuTemplate> menu = ReadMenuTemplate(m);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->items.size(), 1u);
    const MenuItem& top = menu->items[0];
    ASSERT_EQ(top.children.size(), 2u);
    ASSERT_EQ(top.children[0].children.size(), 1u);
    // The end mark 0x80 only steers the reading and is dropped: 0x83 leaves grayed and disabled.
    EXPECT_EQ(top.children[0].children[0].flags, kMenuGrayed | kMenuDisabled);
    EXPECT_EQ(top.children[0].children[0].id, 5);
    EXPECT_TRUE(top.children[1].IsSeparator());
    EXPECT_EQ(top.children[1].flags, kMenuSeparator);
}

TEST(StringReading, TerminatingNulsAreNotPartOfTheText)
{
    Blob block;
    // The length of 3 counts the nul, which the reader has to trim.
    block.U16(3).U16('A').U16('b').U16(0);
    for (int i = 1; i < 16; ++i)
        block.U16(0);
    // A block holds 16 strings, and the id modulo 16 picks one: 16 is the first, 17 the second,
    // whose zero length means no string.
    EXPECT_EQ(ReadStringFromBlock(block, 16), "Ab");
    EXPECT_FALSE(ReadStringFromBlock(block, 17));
}

// Texts are stored as UTF-16 and handed out as UTF-8: pairs become one
// character, and a stray half of a pair becomes "?", as Qt converts it.
TEST(StringReading, SurrogatePairsAndStrayHalves)
{
    struct Case {
        std::u16string units;
        std::string utf8;
    } const cases[] = {
        {u"A\u00e9\u20ac", "A\xc3\xa9\xe2\x82\xac"},
        {u"\U0001F600", "\xf0\x9f\x98\x80"},
        {{char16_t(0xD800), u'x', char16_t(0xDC00)}, "?x?"},
    };
    for (const Case& c : cases) {
        Blob block;
        block.U16(static_cast<std::uint16_t>(c.units.size()));
        for (const char16_t unit : c.units)
            block.U16(unit);
        for (int i = 1; i < 16; ++i)
            block.U16(0);
        EXPECT_EQ(ReadStringFromBlock(block, 0), c.utf8);
    }
}

}  // namespace
