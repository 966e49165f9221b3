/*
 * Compares menu 128 with a hand-written copy of its tree, which is two levels deep: popups, then
 * plain items. The test installs the resources, loads the menu and walks both trees in step, so
 * order matters as well as content. Sizes are asserted before each level is indexed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

struct ExpectedItem {
    std::uint16_t id;  // 0 with empty text: a separator
    std::string text;
    std::uint16_t flags = 0;
};

struct ExpectedPopup {
    std::string text;
    std::vector<ExpectedItem> items;
};

// The tab in a text separates the label from the shortcut shown beside it. An entry that gives no
// flags expects exactly 0, so "Recent File" is the one item that may be greyed.
const std::vector<ExpectedPopup> kMainMenu = {
    {"&File",
     {{57600, "&New\tCtrl+N"},
      {57601, "&Open...\tCtrl+O"},
      {57603, "&Save\tCtrl+S"},
      {57604, "Save &As..."},
      {0, ""},
      {57607, "&Print...\tCtrl+P"},
      {57609, "Print Pre&view"},
      {57606, "P&rint Setup..."},
      {0, ""},
      {57616, "Recent File", kMenuGrayed},
      {0, ""},
      {57665, "E&xit"}}},
    {"&Edit",
     {{57643, "&Undo\tCtrl+Z"}, {0, ""}, {57635, "Cu&t\tCtrl+X"}, {57634, "&Copy\tCtrl+C"}, {57637, "&Paste\tCtrl+V"}}},
    {"&View", {{59392, "&Toolbar"}, {59393, "&Status Bar"}}},
    {"&Help", {{57664, "&About Quelmar..."}}},
};

TEST(EmbeddedMenu, MainMenuHasEveryPopupItemAndFlag)
{
    resource_test::InstalledResources resources;
    std::optional<MenuTemplate> menu = LoadMenu(128);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->items.size(), kMainMenu.size());
    for (std::size_t p = 0; p < kMainMenu.size(); ++p) {
        const MenuItem& popup = menu->items[p];
        SCOPED_TRACE(kMainMenu[p].text);
        EXPECT_EQ(popup.text, kMainMenu[p].text);
        // Equality, not a bit test: the binary form marks the last entry of a level with 0x80, and
        // that mark must not remain in flags. "&Help" here and "E&xit" below are such last
        // entries.
        EXPECT_EQ(popup.flags, kMenuPopup);
        ASSERT_EQ(popup.children.size(), kMainMenu[p].items.size());
        for (std::size_t i = 0; i < popup.children.size(); ++i) {
            const MenuItem& item = popup.children[i];
            const ExpectedItem& expected = kMainMenu[p].items[i];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(item.id, expected.id);
            EXPECT_EQ(item.text, expected.text);
            EXPECT_EQ(item.flags, expected.flags);
            EXPECT_TRUE(item.children.empty());
            // Only the entries with id 0 may report themselves as separators, so this checks
            // IsSeparator in both directions.
            EXPECT_EQ(item.IsSeparator(), expected.id == 0);
        }
    }
}

}  // namespace
