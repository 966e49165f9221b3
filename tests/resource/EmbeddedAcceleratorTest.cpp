/*
 * Loads accelerator table 128 from the embedded resources and compares it, entry by entry, with a
 * list written out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

// An entry compares equal only if its flags match too, so the virtual-key flag is part of each
// combination.
constexpr std::uint16_t kVirtualControl = kAcceleratorVirtualKey | kAcceleratorControl;
constexpr std::uint16_t kVirtualShift = kAcceleratorVirtualKey | kAcceleratorShift;
constexpr std::uint16_t kVirtualAlt = kAcceleratorVirtualKey | kAcceleratorAlt;

// Backspace 0x08, Delete 0x2E, Insert 0x2D, F6 0x75.
const std::vector<Accelerator> kMainAccelerators = {
    {kVirtualControl, 'N', 57600},         {kVirtualControl, 'O', 57601},  {kVirtualControl, 'S', 57603},
    {kVirtualControl, 'P', 57607},         {kVirtualControl, 'Z', 57643},  {kVirtualControl, 'X', 57635},
    {kVirtualControl, 'C', 57634},         {kVirtualControl, 'V', 57637},  {kVirtualAlt, 0x08, 57643},
    {kVirtualShift, 0x2E, 57635},          {kVirtualControl, 0x2D, 57634}, {kVirtualShift, 0x2D, 57637},
    {kAcceleratorVirtualKey, 0x75, 57680}, {kVirtualShift, 0x75, 57681},
};

TEST(EmbeddedAccelerators, TableHoldsTheFourteenKeysInOrder)
{
    resource_test::InstalledResources resources;
    std::optional<std::vector<Accelerator>> table = LoadAccelerators(128);
    ASSERT_TRUE(table);
    // Must stop the test on a mismatch: the loop indexes the expected list by the loaded table's
    // size.
    ASSERT_EQ(table->size(), kMainAccelerators.size());
    for (std::size_t i = 0; i < table->size(); ++i) {
        SCOPED_TRACE(i);
        // Compared by position, so the same keys in another order fail as well.
        EXPECT_EQ((*table)[i], kMainAccelerators[i]);
    }
}

}  // namespace
