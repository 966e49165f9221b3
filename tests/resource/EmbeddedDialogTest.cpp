/*
 * Checks dialog 100, the about box, field by field against values written out here. Both tests
 * construct InstalledResources before calling LoadDialog, because the loader is given nothing but
 * an id and takes its bytes from the installed set. One test covers the template's own fields and
 * font; the other walks the controls in stored order beside a parallel table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

constexpr std::uint32_t kChildVisible = 0x50000000;  // WS_CHILD | WS_VISIBLE
constexpr std::uint32_t kGroup = 0x00020000;
constexpr std::uint32_t kTabStop = 0x00010000;

struct ExpectedControl {
    std::uint16_t id;
    std::uint16_t classOrdinal;
    TextOrOrdinal title;
    std::int16_t x, y, cx, cy;
    std::uint32_t style;
};

TEST(EmbeddedDialog, AboutBoxHeader)
{
    resource_test::InstalledResources resources;
    std::optional<DialogTemplate> dialog = LoadDialog(100);
    ASSERT_TRUE(dialog);
    // The low byte 0xC0 includes 0x40 (DS_SETFONT), which says that font data follows the caption;
    // the font assertion below depends on that bit.
    EXPECT_EQ(dialog->style, 0x80C800C0u);
    EXPECT_EQ(dialog->exStyle, 0u);
    EXPECT_EQ(dialog->x, 0);
    EXPECT_EQ(dialog->y, 0);
    EXPECT_EQ(dialog->cx, 191);
    EXPECT_EQ(dialog->cy, 55);
    EXPECT_TRUE(dialog->menu.IsEmpty());
    EXPECT_TRUE(dialog->windowClass.IsEmpty());
    EXPECT_EQ(dialog->caption, "About Quelmar");
    ASSERT_TRUE(dialog->font);
    EXPECT_EQ(dialog->font->pointSize, 8);
    EXPECT_EQ(dialog->font->faceName, "MS Sans Serif");
}

TEST(EmbeddedDialog, AboutBoxControlsInOrder)
{
    resource_test::InstalledResources resources;
    std::optional<DialogTemplate> dialog = LoadDialog(100);
    ASSERT_TRUE(dialog);
    // Id 0xFFFF is IDC_STATIC, -1 held in 16 bits, so three controls share it and position is what
    // tells them apart. Style 0x3 (SS_ICON) makes the first title an icon ordinal instead of text.
    // The OK button's style adds up to 0x50030001.
    const std::vector<ExpectedControl> expected = {
        {0xFFFF, kControlClassStatic, {128, ""}, 11, 17, 21, 20, kChildVisible | 0x3},
        {0xFFFF,
         kControlClassStatic,
         {std::nullopt, "Quelmar Version 1.0"},
         40,
         10,
         87,
         8,
         kChildVisible | kGroup | 0x80},
        {0xFFFF, kControlClassStatic, {}, 39, 25, 110, 17, kChildVisible | kGroup},
        {1, kControlClassButton, {std::nullopt, "OK"}, 152, 7, 32, 14, kChildVisible | kGroup | kTabStop | 0x1},
    };
    // A fatal check, so that the loop can index both lists with i.
    ASSERT_EQ(dialog->items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const DialogItem& item = dialog->items[i];
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.windowClass.ordinal, expected[i].classOrdinal);
        EXPECT_EQ(item.title.ordinal, expected[i].title.ordinal);
        if (i != 2) {
            EXPECT_EQ(item.title.text, expected[i].title.text);
        }
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.cx, expected[i].cx);
        EXPECT_EQ(item.cy, expected[i].cy);
        EXPECT_EQ(item.style, expected[i].style);
        EXPECT_EQ(item.exStyle, 0u);
        EXPECT_TRUE(item.creationData.empty());
    }
    // The copyright line's wording is free, but it is one.
    EXPECT_EQ(dialog->items[2].title.text.rfind("Copyright", 0), 0u);
}

}  // namespace
