// The palette the view builds for its window's format reads that format's
// description only once it was filled in: a window whose format cannot be
// described gets no palette, whatever its description's memory held before.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/GdiObject.h"
#include "tests/support/SurfaceWindow.h"
#include "tests/view/ViewProbe.h"

namespace {

using quelmar_test::SurfaceWindow;
using quelmar_test::ViewProbe;

// The view, with its palette builder opened, on a window record of no
// widget; the window is taken back before the view goes.
class PaletteProbe : public ViewProbe {
public:
    using CQuelmarView::CreateRGBPalette;
    explicit PaletteProbe(HWND hwnd) { m_hWnd = hwnd; }
    ~PaletteProbe() override { m_hWnd = nullptr; }
};

// Leaves descriptions of a format that needs a 3-3-2 palette in the stack
// below the caller, where the builder's own record will be, starting
// `shift` words in: one of the ten shifts lines one up with that record.
[[gnu::noinline]] void LeaveDescriptionsOnTheStack(int shift)
{
    PIXELFORMATDESCRIPTOR needsPalette;
    std::memset(&needsPalette, 0, sizeof needsPalette);
    needsPalette.dwFlags = PFD_NEED_PALETTE;
    needsPalette.cColorBits = 8;
    needsPalette.cRedBits = 3;
    needsPalette.cGreenBits = 3;
    needsPalette.cGreenShift = 3;
    needsPalette.cBlueBits = 2;
    needsPalette.cBlueShift = 6;
    alignas(8) unsigned char stale[8192];
    std::memset(stale, 0, sizeof stale);
    for (std::size_t at = static_cast<std::size_t>(shift) * 4; at + sizeof needsPalette <= sizeof stale;
         at += sizeof needsPalette)
        std::memcpy(stale + at, &needsPalette, sizeof needsPalette);
    asm volatile("" : : "r"(stale) : "memory");
}

TEST(RgbPalette, AWindowWhoseFormatCannotBeDescribedGetsNone)
{
    SurfaceWindow window(8, 8);  // no pixel format was ever set on it
    PaletteProbe view(&window.hwnd);
    const int live = platform::gdi::LiveObjectCount();
    static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);
    for (int shift = 0; shift < 10; ++shift) {
        LeaveDescriptionsOnTheStack(shift);
        view.CreateRGBPalette();
        EXPECT_EQ(view.m_cPalette.GetSafeHandle(), nullptr) << "with descriptions " << shift << " words in";
        view.m_cPalette.DeleteObject();
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), live);
}

}  // namespace
