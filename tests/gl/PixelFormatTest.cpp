/*
 * Checks how pixel formats are chosen, described and set on a window's DC, for a true colour and
 * an 8-bit display. The display depth comes from an environment variable, which a scope object
 * sets for one test and removes again. ChoosePixelFormat yields a format number, counted from 1,
 * that DescribePixelFormat turns into bit counts and that SetPixelFormat fixes for the window. A
 * result of 0 means failure or no format throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/DisplaySetting.h"
#include "tests/support/BareWindow.h"

using quelmar_test::BareWindow;
using quelmar_test::ViewRequest;

namespace {

// Sets the display depth variable for its lifetime; a null value removes it, which selects the
// default display. The destructor unsets it and does not bring back an earlier value, so these
// scopes must not be nested.
struct DisplayDepthScope {
    explicit DisplayDepthScope(const char* value)
    {
        if (value)
            setenv(platform::gl::kDisplayDepthVariable, value, 1);
        else
            unsetenv(platform::gl::kDisplayDepthVariable);
    }
    ~DisplayDepthScope() { unsetenv(platform::gl::kDisplayDepthVariable); }
};

// The descriptor starts zeroed, so a refused format comes back with every field 0 rather than with
// stray values.
PIXELFORMATDESCRIPTOR Describe(BareWindow& window, int format)
{
    PIXELFORMATDESCRIPTOR pfd{};
    DescribePixelFormat(&window.dc, format, sizeof pfd, &pfd);
    return pfd;
}

// A display and requested depth, followed by the description expected for them. The shifts are the
// colours' lowest bit positions: on the 8-bit display red takes bits 0 to 2, green 3 to 5 and blue
// 6 to 7.
struct ChoiceCase {
    const char* displayDepth;
    BYTE requestedDepthBits;
    BYTE colorBits, redBits, redShift, greenBits, greenShift, blueBits, blueShift;
    BYTE depthBits;
    bool needsPalette;
};

class ChoosePixelFormatTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosePixelFormatTest, DescribesTheClosestFormatOfTheDisplay)
{
    const ChoiceCase& c = GetParam();
    // Must come before the window, so that the window and the format choice see the same display.
    DisplayDepthScope display(c.displayDepth);
    BareWindow window(8, 8);
    PIXELFORMATDESCRIPTOR request = ViewRequest();
    // The closest format need not match: a request for 32 depth bits is answered with 24, while a
    // request for 0 gives no depth buffer.
    request.cDepthBits = c.requestedDepthBits;

    const int format = ChoosePixelFormat(&window.dc, &request);
    ASSERT_GT(format, 0);
    const PIXELFORMATDESCRIPTOR pfd = Describe(window, format);

    EXPECT_EQ(pfd.nSize, 40);
    EXPECT_EQ(pfd.nVersion, 1);
    EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
    const DWORD wanted = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    // Masked, because the format may carry further flags, such as the palette one checked next.
    EXPECT_EQ(pfd.dwFlags & wanted, wanted);
    EXPECT_EQ((pfd.dwFlags & PFD_NEED_PALETTE) != 0, c.needsPalette);
    EXPECT_EQ(pfd.cColorBits, c.colorBits);
    EXPECT_EQ(pfd.cRedBits, c.redBits);
    EXPECT_EQ(pfd.cRedShift, c.redShift);
    EXPECT_EQ(pfd.cGreenBits, c.greenBits);
    EXPECT_EQ(pfd.cGreenShift, c.greenShift);
    EXPECT_EQ(pfd.cBlueBits, c.blueBits);
    EXPECT_EQ(pfd.cBlueShift, c.blueShift);
    EXPECT_EQ(pfd.cAlphaBits, 0);
    EXPECT_EQ(pfd.cDepthBits, c.depthBits);
    EXPECT_EQ(pfd.cStencilBits, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, ChoosePixelFormatTest,
                         ::testing::Values(ChoiceCase{nullptr, 32, 32, 8, 16, 8, 8, 8, 0, 24, false},
                                           ChoiceCase{"32", 32, 32, 8, 16, 8, 8, 8, 0, 24, false},
                                           ChoiceCase{nullptr, 0, 32, 8, 16, 8, 8, 8, 0, 0, false},
                                           ChoiceCase{"8", 32, 8, 3, 0, 3, 3, 2, 6, 24, true},
                                           ChoiceCase{"8", 0, 8, 3, 0, 3, 3, 2, 6, 0, true}),
                         [](const auto& info) {
                             // Builds names such as "DisplayDefaultDepth32" and "Display8Depth0";
                             // the null depth needs its own word, since a string cannot be built
                             // from a null pointer.
                             const ChoiceCase& c = info.param;
                             return std::string("Display") + (c.displayDepth ? c.displayDepth : "Default") + "Depth" +
                                    std::to_string(c.requestedDepthBits);
                         });

TEST(PixelFormatTest, IsSetOnceAndReadBack)
{
    BareWindow window(8, 8);
    const PIXELFORMATDESCRIPTOR request = ViewRequest();
    const int format = ChoosePixelFormat(&window.dc, &request);

    EXPECT_EQ(GetPixelFormat(&window.dc), 0);
    EXPECT_TRUE(SetPixelFormat(&window.dc, format, &request));
    EXPECT_EQ(GetPixelFormat(&window.dc), format);
    // A window's format is final: even setting the same one again is refused, and the first stays.
    EXPECT_FALSE(SetPixelFormat(&window.dc, format, &request));
    EXPECT_EQ(GetPixelFormat(&window.dc), format);
}

TEST(PixelFormatTest, DescribeCountsTheFormatsAndRejectsUnknownNumbers)
{
    BareWindow window(8, 8);
    // With no descriptor to fill, the call only reports how many formats there are, which is also
    // the highest valid number.
    const int count = DescribePixelFormat(&window.dc, 1, 0, nullptr);
    ASSERT_GT(count, 0);

    PIXELFORMATDESCRIPTOR pfd;
    // Filled with a pattern so that the size read back below must have been written by the call.
    std::memset(&pfd, 0xAB, sizeof pfd);
    EXPECT_EQ(DescribePixelFormat(&window.dc, count, sizeof pfd, &pfd), count);
    EXPECT_EQ(pfd.nSize, 40);
    // The numbers just outside the range, 0 and count + 1, are both refused.
    EXPECT_EQ(DescribePixelFormat(&window.dc, 0, sizeof pfd, &pfd), 0);
    EXPECT_EQ(DescribePixelFormat(&window.dc, count + 1, sizeof pfd, &pfd), 0);
    // The refused call must leave the window without a format, so that a valid one could still be
    // set.
    EXPECT_FALSE(SetPixelFormat(&window.dc, count + 1, nullptr));
    EXPECT_EQ(GetPixelFormat(&window.dc), 0);
}

TEST(PixelFormatTest, OnlyWindowDeviceContextsHaveFormats)
{
    HDC__ memory(HDC__::Kind::Memory);
    const PIXELFORMATDESCRIPTOR request = ViewRequest();
    EXPECT_EQ(ChoosePixelFormat(&memory, &request), 0);
    // Format 1 exists for a window's DC, so the refusals here come from the kind of DC and not
    // from the number.
    EXPECT_FALSE(SetPixelFormat(&memory, 1, &request));
    EXPECT_EQ(DescribePixelFormat(&memory, 1, 0, nullptr), 0);
    EXPECT_EQ(GetPixelFormat(&memory), 0);
}

}  // namespace
