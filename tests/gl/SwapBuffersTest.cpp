#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "image/DibImage.h"
#include "platform/gl/OpenGL.h"
#include "tests/support/BareWindow.h"
#include "tests/support/SurfacePicture.h"
#include "tests/support/SurfaceWindow.h"

using quelmar_test::BareWindow;
using quelmar_test::ContextOwner;
using quelmar_test::UprightImage;

namespace {

// Fills the lower `rows` rows of the back buffer (OpenGL counts from the
// bottom) with one colour and the rest with another.
void ClearInTwoBands(int width, int rows)
{
    // glClear obeys the scissor box, so a test left enabled would keep the blue ground from
    // covering the whole buffer.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // With 5 rows of 10, OpenGL rows 0 to 4 turn red and rows 5 to 9 stay blue.
    glScissor(0, 0, width, rows);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

struct SwapCase {
    int width;
    int height;
};

class SwapBuffersCopyTest : public ::testing::TestWithParam<SwapCase> {};

// The surface keeps OpenGL's own row order: its first row is the frame's
// bottom row.
TEST_P(SwapBuffersCopyTest, CopiesTheFrameIntoTheSurfaceBottomRowFirst)
{
    const SwapCase c = GetParam();
    BareWindow window(c.width, c.height);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    ClearInTwoBands(c.width, 1);

    ASSERT_TRUE(SwapBuffers(&window.dc));

    const QImage& image = window.hwnd.surface.Image();
    ASSERT_EQ(image.width(), c.width);
    ASSERT_EQ(image.height(), c.height);
    // The two edge columns show a row that was copied short or shifted; at width 1 both are column
    // 0.
    for (int x : {0, c.width - 1}) {
        EXPECT_EQ(image.pixel(x, 0), 0xFFFF0000u) << x;
        if (c.height > 1) {
            EXPECT_EQ(image.pixel(x, 1), 0xFF0000FFu) << x;
            EXPECT_EQ(image.pixel(x, c.height - 1), 0xFF0000FFu) << x;
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Odd sizes, a single row, and one wider than tall.
INSTANTIATE_TEST_SUITE_P(Sizes, SwapBuffersCopyTest,
                         ::testing::Values(SwapCase{1, 1}, SwapCase{7, 5}, SwapCase{64, 1}, SwapCase{333, 211}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(SwapBuffersTest, WorksAfterTheContextWasReleasedAndLeavesNothingCurrent)
{
    BareWindow window(10, 10);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    ClearInTwoBands(10, 5);
    // The clears are done but the context is released, so the swap has to find the finished frame
    // without a current context.
    wglMakeCurrent(&window.dc, nullptr);

    ASSERT_TRUE(SwapBuffers(&window.dc));
    const QImage upright = UprightImage(window.hwnd.surface);
    // Upright row 9 is OpenGL's row 0 and lies in the red band; upright row 0 is the top, in the
    // blue one.
    EXPECT_EQ(upright.pixel(0, 9), 0xFFFF0000u);
    EXPECT_EQ(upright.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST(SwapBuffersTest, FollowsAResizedClientArea)
{
    BareWindow window(10, 10);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    wglMakeCurrent(nullptr, nullptr);

    window.Resize(40, 12);
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    ClearInTwoBands(40, 6);
    ASSERT_TRUE(SwapBuffers(&window.dc));
    const QImage image = UprightImage(window.hwnd.surface);
    EXPECT_EQ(image.size(), QSize(40, 12));
    // Of the 12 upright rows the lower 6, rows 6 to 11, are red, so row 5 is the last blue one.
    // Column 39 exists only at the new width.
    EXPECT_EQ(image.pixel(39, 11), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(39, 5), 0xFF0000FFu);
}

}  // namespace

// A client area wider than the driver's largest colour or depth buffer gets
// no storage: the swap shows the window's white ground, never stale surface
// memory.
TEST(SwapBuffersTest, ABufferTheDriverCannotHoldShowsWhite)
{
    BareWindow window(8, 2);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    GLint largestRenderbuffer = 0;
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largestRenderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    const GLint largest = std::max(largestRenderbuffer, largestTexture);
    ASSERT_GT(largest, 0);
    wglMakeCurrent(nullptr, nullptr);

    window.Resize(largest + 16, 2);
    window.hwnd.surface.ImageForWriting().fill(0xFF123456u);  // what the memory held before
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(&window.dc));

    const QImage& image = window.hwnd.surface.Image();
    ASSERT_EQ(image.width(), largest + 16);
    for (int x : {0, largest / 2, largest + 15})
        for (int y : {0, 1})
            EXPECT_EQ(image.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

// The view's paint: a frame drawn and swapped, then the window captured into
// a new image, the last paint's image let go on the way.
struct CapturedPaints {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    CapturedPaints() : context(wglCreateContext(&window.dc)) {}

    bool Swap(float red, float green, float blue)
    {
        if (!wglMakeCurrent(&window.dc, context.hrc))
            return false;
        glClearColor(red, green, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const bool swapped = SwapBuffers(&window.dc);
        wglMakeCurrent(&window.dc, nullptr);
        return swapped;
    }
    void Capture()
    {
        quelmar_test::WindowObject wnd(&window.hwnd);
        CClientDC dc(&wnd);
        image.Create(kWidth, kHeight);
        image.Capture(&dc, {0, 0, kWidth, kHeight});
    }
    std::uint32_t Captured() const { return quelmar_test::DibPixel(image.m_pBits, kWidth, kHeight, 9, 9); }

    BareWindow window{kWidth, kHeight};
    bool formatSet = window.SetViewPixelFormat();
    ContextOwner context;
    CDibImage image;
};

// Paint after paint each frame goes into the pages the last capture let go
// of, which the memory caches still hold, rather than into another block.
TEST(SwapBuffersTest, EachPaintsFrameGoesIntoThePagesTheLastCaptureLetGo)
{
    CapturedPaints paints;
    ASSERT_TRUE(paints.formatSet);
    ASSERT_TRUE(paints.Swap(1, 0, 0));
    paints.Capture();
    const uchar* pages = paints.window.hwnd.surface.Image().constBits();
    for (int paint = 1; paint <= 4; ++paint) {
        const float green = paint % 2 ? 1.0f : 0.0f;
        ASSERT_TRUE(paints.Swap(0, green, 1));
        paints.Capture();
        ASSERT_EQ(paints.Captured(), quelmar_test::DibValue(qRgb(0, paint % 2 ? 255 : 0, 255))) << "paint " << paint;
        EXPECT_EQ(paints.window.hwnd.surface.Image().constBits(), pages) << "paint " << paint;
    }
}

// A swap made while a capture still holds the window's pixels leaves its
// frame waiting; whatever uses the window next finds that frame there, and
// the capture keeps the one it took.
TEST(SwapBuffersTest, AFrameLeftWaitingReachesTheWindowBeforeAnythingElseDoes)
{
    const struct {
        const char* what;
        void (*next)(CapturedPaints&);
    } cases[] = {
        {"its pixels are read", [](CapturedPaints&) {}},
        {"the context is made current and draws",
         [](CapturedPaints& p) {
             ASSERT_TRUE(wglMakeCurrent(&p.window.dc, p.context.hrc));
             glClearColor(1, 1, 1, 1);
             glClear(GL_COLOR_BUFFER_BIT);
             wglMakeCurrent(&p.window.dc, nullptr);
         }},
        {"another frame is swapped", [](CapturedPaints& p) { ASSERT_TRUE(p.Swap(0, 1, 0)); }},
    };
    for (const auto& c : cases) {
        CapturedPaints paints;
        ASSERT_TRUE(paints.formatSet);
        ASSERT_TRUE(paints.Swap(1, 0, 0));
        paints.Capture();
        ASSERT_TRUE(paints.Swap(0, 0, 1));
        c.next(paints);
        const QRgb expected = c.next == cases[2].next ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        EXPECT_EQ(UprightImage(paints.window.hwnd.surface).pixel(9, 9), expected) << c.what;
        EXPECT_EQ(paints.Captured(), quelmar_test::DibValue(qRgb(255, 0, 0))) << c.what;
    }
}
