// The freed blocks kept for the next section of their size: whatever the
// scrubber has done by the time a block is asked for, what is handed out is
// zero, no more than two blocks are held, and a block of another size sends
// the kept ones back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/core/WholePages.h"
#include "platform/gdi/SpareBlocks.h"
#include "tests/support/ChildProcess.h"

namespace {

using platform::core::MapZeroPages;
using platform::gdi::KeepFreedBlock;
using platform::gdi::KeptBlockCounts;
using platform::gdi::TakeZeroedBlock;

constexpr std::size_t kWindowBytes = 1920u * 1080u * 4u;

bool AllZero(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

// A block as a section gets it: a kept one, else a fresh zeroed one.
void* SectionBlock(std::size_t bytes)
{
    void* block = TakeZeroedBlock(bytes);
    return block ? block : MapZeroPages(bytes);
}

// Waits, for at most a few seconds, until every kept block is zeroed.
bool ScrubbedSoon()
{
    for (int i = 0; i < 500; ++i) {
        const auto kept = KeptBlockCounts();
        if (kept.zeroed == kept.count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Paint after paint, back to back and with pauses, a picture is written into
// the block and the block freed: the next one always starts at zero.
TEST(SpareBlocks, EveryBlockHandedOutIsZeroWhateverTheScrubberHasDone)
{
    void* live = SectionBlock(kWindowBytes);
    for (int paint = 0; paint < 60; ++paint) {
        std::memset(live, 0xA5, kWindowBytes);
        KeepFreedBlock(live, kWindowBytes);
        if (paint % 10 == 9)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        live = SectionBlock(kWindowBytes);
        ASSERT_TRUE(AllZero(live, kWindowBytes)) << "paint " << paint;
        ASSERT_LE(KeptBlockCounts().count, 2u);
    }
    KeepFreedBlock(live, kWindowBytes);
    EXPECT_TRUE(ScrubbedSoon());
}

TEST(SpareBlocks, AnotherSizeSendsTheKeptBlocksBack)
{
    KeepFreedBlock(MapZeroPages(kWindowBytes), kWindowBytes);
    ASSERT_GE(KeptBlockCounts().count, 1u);

    const std::size_t otherBytes = kWindowBytes * 2;
    void* other = TakeZeroedBlock(otherBytes);
    EXPECT_EQ(other, nullptr) << "no block of that size was kept";
    EXPECT_EQ(KeptBlockCounts().count, 0u);

    // A small block is never kept; a small request, as a small window's
    // paint makes, sends a kept large one back too.
    KeepFreedBlock(MapZeroPages(4096), 4096);
    EXPECT_EQ(KeptBlockCounts().count, 0u);
    KeepFreedBlock(MapZeroPages(kWindowBytes), kWindowBytes);
    ASSERT_EQ(KeptBlockCounts().count, 1u);
    EXPECT_EQ(TakeZeroedBlock(4096), nullptr);
    EXPECT_EQ(KeptBlockCounts().count, 0u);
}

// A forked child has no scrubber; the blocks it takes are still zero, and
// the one the parent's scrubber may have been clearing does not hang it.
TEST(SpareBlocks, AForkedChildZeroesWhatItTakes)
{
    for (int i = 0; i < 2; ++i) {
        void* block = MapZeroPages(kWindowBytes);
        std::memset(block, 0x5A, kWindowBytes);
        KeepFreedBlock(block, kWindowBytes);
    }
    EXPECT_TRUE(quelmar_test::ChildPassed(quelmar_test::RunInChild([](bool&) -> std::string {
        for (int paint = 0; paint < 4; ++paint) {
            void* block = SectionBlock(kWindowBytes);
            if (!AllZero(block, kWindowBytes))
                return "paint " + std::to_string(paint) + " took a block that was not zero";
            std::memset(block, 0x5A, kWindowBytes);
            KeepFreedBlock(block, kWindowBytes);
        }
        return "";
    })));
}

}  // namespace
