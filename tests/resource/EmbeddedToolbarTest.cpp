/*
 * Checks toolbar 128 and the bitmap of the same id, which must fit together: the layout names
 * eight buttons and two separators, and the bitmap holds eight pictures side by side. Layout and
 * header are compared exactly. The pictures are judged by counting pixels of a known colour, so
 * small changes to the drawing do not break the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

constexpr std::uint32_t kLightGrey = 0xFFC0C0C0;

TEST(EmbeddedToolbar, LayoutHasTenItemsOfSixteenByFifteen)
{
    resource_test::InstalledResources resources;
    std::optional<ToolbarResource> toolbar = LoadToolbar(128);
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->version, 1);
    EXPECT_EQ(toolbar->buttonWidth, 16);
    EXPECT_EQ(toolbar->buttonHeight, 15);
    // A 0 is a separator and has no picture, so picture numbers skip it: 57635 is item 4 but
    // picture 3.
    EXPECT_EQ(toolbar->itemIds,
              (std::vector<std::uint16_t>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
}

TEST(EmbeddedToolbar, BitmapIsEightButtonsAtFourBitsWithSixteenColours)
{
    resource_test::InstalledResources resources;
    std::optional<DibHeader> header = LoadBitmapHeader(128);
    ASSERT_TRUE(header);
    // Eight pictures of 16 pixels make 128; a new button widens the strip by 16.
    EXPECT_EQ(header->width, 128);
    EXPECT_EQ(header->height, 15);
    EXPECT_EQ(header->bitCount, 4);
    EXPECT_EQ(header->compression, kDibUncompressed);
    EXPECT_EQ(header->colourTable.size(), 16u);
}

TEST(EmbeddedToolbar, EveryButtonStandsOnLightGrey)
{
    resource_test::InstalledResources resources;
    std::optional<DecodedImage> bitmap = LoadBitmap(128);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 128);
    ASSERT_EQ(bitmap->height, 15);
    for (int button = 0; button < 8; ++button) {
        SCOPED_TRACE(button);
        int ground = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                ground += bitmap->Pixel(button * 16 + x, y) == kLightGrey;
        // Ground around it, and something drawn on it.
        EXPECT_GT(ground, 16);  // more than a row of ground around the picture
        // Fewer than all 240 pixels, so a blank picture fails.
        EXPECT_LT(ground, 16 * 15);
    }
}

TEST(EmbeddedToolbar, QuestionMarkIsYellow)
{
    resource_test::InstalledResources resources;
    std::optional<DecodedImage> bitmap = LoadBitmap(128);
    ASSERT_TRUE(bitmap);
    int yellow = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 7 * 16; x < 8 * 16; ++x)
            yellow += bitmap->Pixel(x, y) == 0xFFFFFF00;
    EXPECT_GT(yellow, 10);
}

}  // namespace
