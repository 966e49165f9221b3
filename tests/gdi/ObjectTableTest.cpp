// The live-object table: every handle counted while it lives, stale handles
// refused, stock objects neither counted nor deleted.
#include <gtest/gtest.h>

#include "platform/gdi/GdiObject.h"
#include "tests/support/SurfaceWindow.h"

namespace {

// The palette lives in storage's bytes, so the returned pointer is good only while the caller
// keeps that vector alive and unresized. LOGPALETTE already contains one entry, so adding the size
// of one more makes room for exactly two.
LOGPALETTE* TwoEntryPalette(std::vector<std::uint8_t>& storage)
{
    storage.assign(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY), 0);
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = 2;
    palette->palPalEntry[0] = {1, 2, 3, 0};
    palette->palPalEntry[1] = {4, 5, 6, 0};
    return palette;
}

TEST(ObjectTable, EveryKindOfObjectIsCountedWhileItLives)
{
    quelmar_test::SurfaceWindow window(4, 4);
    // Taken after the window exists, so the baseline holds whatever making it may count, and the
    // four handles below account for the whole difference.
    const int start = platform::gdi::LiveObjectCount();
    std::vector<std::uint8_t> storage;

    HPALETTE palette = CreatePalette(TwoEntryPalette(storage));
    HDC windowDc = GetDC(&window.hwnd);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 4, 4);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 4);

    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(memoryDc));
    EXPECT_EQ(ReleaseDC(&window.hwnd, windowDc), 1);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(ObjectTable, StaleHandlesAreRefused)
{
    quelmar_test::SurfaceWindow window(2, 2);
    HDC windowDc = GetDC(&window.hwnd);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 2, 2);
    ASSERT_TRUE(DeleteObject(bitmap));
    // The bitmap is already gone here but the window DC is still live. The drop of one checked
    // further down is therefore the DC's first release alone; the refused second delete and second
    // release must not lower the count again.
    const int count = platform::gdi::LiveObjectCount();

    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(ReleaseDC(&window.hwnd, windowDc), 1);
    EXPECT_EQ(ReleaseDC(&window.hwnd, windowDc), 0) << "a window DC goes back once";
    EXPECT_EQ(platform::gdi::LiveObjectCount(), count - 1);
    int notAnObject = 0;
    EXPECT_FALSE(DeleteObject(&notAnObject));
    EXPECT_EQ(SetTextColor(windowDc, RGB(1, 2, 3)), CLR_INVALID);
}

TEST(ObjectTable, DcCallsOnTheWrongKindOfDcFail)
{
    quelmar_test::SurfaceWindow window(2, 2), other(2, 2);
    HDC windowDc = GetDC(&window.hwnd);
    HDC memoryDc = CreateCompatibleDC(windowDc);

    // Each refused call must leave its DC live and usable: the correct calls at the end still
    // succeed on the same two handles.
    EXPECT_FALSE(DeleteDC(windowDc)) << "a window DC goes back with ReleaseDC";
    EXPECT_EQ(ReleaseDC(&window.hwnd, memoryDc), 0);
    EXPECT_EQ(ReleaseDC(&other.hwnd, windowDc), 0) << "given back to the window it came from only";
    EXPECT_FALSE(DeleteObject(memoryDc)) << "DCs are not deleted as objects";

    EXPECT_TRUE(DeleteDC(memoryDc));
    EXPECT_EQ(ReleaseDC(&window.hwnd, windowDc), 1);
}

TEST(ObjectTable, GetDcOfADeadWindowGivesNull)
{
    // Declared outside the inner block so that the address outlives the window it belonged to.
    HWND dead = nullptr;
    {
        quelmar_test::SurfaceWindow window(2, 2);
        dead = &window.hwnd;
    }
    EXPECT_EQ(GetDC(dead), nullptr);
    EXPECT_EQ(GetDC(nullptr), nullptr);
}

}  // namespace
