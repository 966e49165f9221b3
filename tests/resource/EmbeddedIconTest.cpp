/*
 * Follows the two embedded icons from their group entries through the decoded pixels to the QIcon
 * built for the interface. The parameterised tests run once for each of the group ids 128 and 129,
 * with the resource blob installed for the length of each test. The plain tests below them install
 * the blob themselves when they load by id, because the loaders read whatever resources are
 * current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ResourceTestSupport.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

class EmbeddedIcon : public ::testing::TestWithParam<std::uint16_t> {
protected:
    resource_test::InstalledResources m_resources;
};

TEST_P(EmbeddedIcon, GroupHoldsThirtyTwoAndSixteenAtFourBits)
{
    std::optional<std::vector<IconGroupEntry>> group = LoadIconGroup(GetParam());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 2u);
    const std::uint16_t sides[] = {32, 16};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(sides[i]);
        const IconGroupEntry& entry = (*group)[i];
        EXPECT_EQ(entry.width, sides[i]);
        EXPECT_EQ(entry.height, sides[i]);
        EXPECT_EQ(entry.bitCount, 4);
        EXPECT_EQ(entry.planes, 1);
        // The group entry only points at the image by id, so its stated size is compared with the
        // data really stored under that id.
        auto data = FindCurrentResource(kTypeIcon, entry.iconId);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->size(), entry.bytesInResource);
        auto header = ReadDibHeader(*data);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->bitCount, 4);
        EXPECT_EQ(header->colourTable.size(), 16u);
        EXPECT_EQ(header->height, 2 * sides[i]);  // colour rows and mask
    }
}

TEST_P(EmbeddedIcon, ImagesHaveATransparentCornerAndAnOpaqueMiddle)
{
    std::optional<std::vector<DecodedImage>> images = LoadIconImages(GetParam());
    ASSERT_TRUE(images);
    for (const DecodedImage& image : *images) {
        SCOPED_TRACE(image.width);
        EXPECT_EQ(image.width, image.height);
        // A masked pixel decodes to 0 as a whole, colour included, so the full value is compared
        // and not just its alpha.
        EXPECT_EQ(image.Pixel(0, 0), 0u);
        // The shift leaves the alpha byte: 0xFFFF0000 >> 24 is 0xFF, whatever the colour.
        EXPECT_EQ(image.Pixel(image.width / 2, image.height / 2) >> 24, 0xFFu);
    }
}

TEST_P(EmbeddedIcon, QtIconOffersBothSizes)
{
    QIcon icon = LoadIcon(GetParam());
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

INSTANTIATE_TEST_SUITE_P(ApplicationAndDocument, EmbeddedIcon, ::testing::Values(128, 129),
                         [](const auto& info) { return std::string(info.param == 128 ? "Application" : "Document"); });

TEST(EmbeddedIconGroups, ApplicationIconShowsColouredCubesDocumentIconARedHeading)
{
    resource_test::InstalledResources resources;
    auto cubes = LoadIconImages(128);
    auto document = LoadIconImages(129);
    ASSERT_TRUE(cubes && document);
    auto count = [](const DecodedImage& image, std::uint32_t colour) {
        return std::count(image.pixels.begin(), image.pixels.end(), colour);
    };
    EXPECT_GT(count(cubes->front(), 0xFFFF0000), 20);      // a red face
    EXPECT_GT(count(cubes->front(), 0xFF0000FF), 20);      // a blue face
    EXPECT_GT(count(document->front(), 0xFFFF0000), 10);   // the heading
    EXPECT_GT(count(document->front(), 0xFFFFFFFF), 200);  // the page
}

TEST(QtImages, ConversionKeepsEveryPixel)
{
    DecodedImage image{2, 1, {0xFF112233, 0x00000000}};
    QImage converted = ToQImage(image);
    ASSERT_EQ(converted.size(), QSize(2, 1));
    EXPECT_EQ(converted.pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(qAlpha(converted.pixel(1, 0)), 0);
    // A 3 x 3 image needs nine pixels and this one has none, so the conversion must give a null
    // image.
    EXPECT_TRUE(ToQImage(DecodedImage{3, 3, {}}).isNull());
}

TEST(QtImages, MissingIconGroupGivesANullIcon)
{
    // With the blob installed, the null icon comes from the absent id 130 and not from having no
    // resources at all.
    resource_test::InstalledResources resources;
    EXPECT_TRUE(LoadIcon(130).isNull());
}

}  // namespace
