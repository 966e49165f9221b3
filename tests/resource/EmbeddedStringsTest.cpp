/*
 * Checks the string table from both sides: each listed id must load its exact text, and the number
 * of stored strings must equal the length of the list. ApplicationStrings supplies the expected
 * values to both tests. The first goes through LoadString by id, while the second bypasses it and
 * decodes the raw blocks with ReadStringBlock. A last test asks for ids that have no string.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/resource/StringTable.h"
#include "res/resource.h"

namespace {

using platform::res::LoadString;

struct StringCase {
    std::uint32_t id;
    std::string text;
};

// Builds 46 cases by hand and 16 in the loop, 62 in all. A string added to the resources needs an
// entry here and a new total in the counting test.
std::vector<StringCase> ApplicationStrings()
{
    std::vector<StringCase> cases = {
        {IDR_MAINFRAME, "Quelmar\n\nQuelma\n\n\nQuelmar.Document\nQuelma Document"},
        {AFX_IDS_APP_TITLE, "Quelmar"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57602, "Close the active document\nClose"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57605, "Change the printing options\nPage Setup"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57607, "Print the active document\nPrint"},
        {57609, "Display full pages\nPrint Preview"},
        {57632, "Erase the selection\nErase"},
        {57633, "Erase everything\nErase All"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57636, "Find the specified text\nFind"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57640, "Repeat the last action\nRepeat"},
        {57641, "Replace specific text with different text\nReplace"},
        {57642, "Select the entire document\nSelect All"},
        {57643, "Undo the last action\nUndo"},
        {57644, "Redo the previously undone action\nRedo"},
        {57653, "Split the active window into panes\nSplit"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
        {61184, "Change the window size"},
        {61185, "Change the window position"},
        {61186, "Reduce the window to an icon"},
        {61187, "Enlarge the window to full size"},
        {61188, "Switch to the next document window"},
        {61189, "Switch to the previous document window"},
        {61190, "Close the active window and prompts to save the documents"},
        {61202, "Restore the window to normal size"},
        {61203, "Activate Task List"},
        {61445, "Close print preview mode\nCancel Preview"},
    };
    // Sixteen consecutive ids share one text. As 57616 is a multiple of 16, they fill a whole
    // string block.
    for (std::uint32_t id = 57616; id <= 57631; ++id)
        cases.push_back({id, "Open this document"});
    return cases;
}

TEST(EmbeddedStrings, EveryStringHasItsText)
{
    resource_test::InstalledResources resources;
    ASSERT_TRUE(resources.Installed());
    for (const StringCase& c : ApplicationStrings()) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LoadString(c.id), c.text);
    }
}

// Equal counts exclude extras only together with EveryStringHasItsText: that test shows that the
// listed ids, all distinct, are present, so 62 stored strings leave no room for another.
TEST(EmbeddedStrings, TheTableHoldsSixtyTwoStringsAndNoOthers)
{
    using namespace platform::res;
    resource_test::InstalledResources resources;
    std::vector<std::pair<std::uint32_t, std::string>> stored;
    for (const ResourceEntry& entry : CurrentResources().Entries()) {
        if (!entry.type.IsOrdinal() || entry.type.Ordinal() != kTypeString)
            continue;
        // The block's number is needed to work out string ids, so a block named by text cannot be
        // accepted.
        ASSERT_TRUE(entry.name.IsOrdinal());
        auto block = ReadStringBlock(entry.data);
        ASSERT_TRUE(block);
        // Blocks are numbered from 1 and hold 16 slots, so slot i of block n has id (n - 1) * 16 +
        // i. Block 3601, slot 1 gives 3600 * 16 + 1 = 57601. Unused slots are stored with zero
        // length and are skipped.
        for (std::uint32_t i = 0; i < kStringsPerBlock; ++i)
            if (!(*block)[i].empty())
                stored.emplace_back((entry.name.Ordinal() - 1u) * kStringsPerBlock + i, (*block)[i]);
    }
    EXPECT_EQ(stored.size(), 62u);
    EXPECT_EQ(stored.size(), ApplicationStrings().size());
}

TEST(EmbeddedStrings, IdsWithoutAStringGiveNothing)
{
    resource_test::InstalledResources resources;
    // Covers different kinds of absence. 57608 and 61446 are empty slots in blocks that do hold
    // strings, and must give no value instead of an empty string. 70000 does not fit in 16 bits.
    for (std::uint32_t id : {0u, 127u, 129u, 57608u, 57638u, 61446u, 70000u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(LoadString(id));
    }
}

}  // namespace
