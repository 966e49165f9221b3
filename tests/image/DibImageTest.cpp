// The window image buffer: its three states, Create, GetSize, Capture and
// Draw, and a paint loop that leaks nothing.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "image/DibImage.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObject.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::DibPixel;
using quelmar_test::DibValue;
using quelmar_test::SurfaceWindow;
using quelmar_test::WindowObject;

// Looks at raw bytes, so one call covers a whole header with its colour entry, or a run of
// neighbouring fields. A count of 0 gives true.
bool AllZero(const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    return std::all_of(p, p + count, [](unsigned char b) { return b == 0; });
}

TEST(DibImage, StartsEmptyAndReleaseEmptiesIt)
{
    CDibImage image;
    EXPECT_EQ(image.m_hBitmap, nullptr);
    EXPECT_EQ(image.m_pBits, nullptr);
    EXPECT_TRUE(AllZero(&image.m_bmi, sizeof(image.m_bmi)));
    // Starting at -1 proves that GetSize writes both values for an empty image, rather than
    // leaving them as they were.
    int width = -1, height = -1;
    image.GetSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    const int start = platform::gdi::LiveObjectCount();
    ASSERT_TRUE(image.Create(3, 2));
    // The colour entry lies behind the header, so dirtying it shows that Release clears the whole
    // of m_bmi and not just bmiHeader.
    image.m_bmi.bmiColors[0].rgbRed = 7;
    image.Release();
    EXPECT_EQ(image.m_hBitmap, nullptr);
    EXPECT_EQ(image.m_pBits, nullptr);
    EXPECT_TRUE(AllZero(&image.m_bmi, sizeof(image.m_bmi)));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

// One request to Create with its expected answer: whether a section is made, and the byte count
// the header then holds, which a refused size can have too.
struct CreateCase {
    int width, height;
    BOOL created;
    DWORD sizeImage;
};

TEST(DibImage, CreateLeavesTheHeaderForTheRequestedSizeWhateverTheSystemAnswers)
{
    // The byte count is width × height × 4, so 640 × 480 gives 1228800. Negative products are
    // expected in their unsigned form: -3 × 4 × 4 is -48, stored as a DWORD. The last two cases
    // reach 2^31 bytes or more, and there the header must say 0.
    const CreateCase cases[] = {
        {2, 2, TRUE, 16},
        {640, 480, TRUE, 1228800},
        {0, 5, FALSE, 0},
        {5, 0, FALSE, 0},
        {0, 0, FALSE, 0},
        {-3, 4, FALSE, static_cast<DWORD>(-48)},
        // A negative height would be a top-down image, which this one never is.
        {10, -10, FALSE, static_cast<DWORD>(-400)},
        {65536, 8192, FALSE, 0},
        {46341, 46341, FALSE, 0},
    };
    for (const CreateCase& c : cases) {
        const int start = platform::gdi::LiveObjectCount();
        CDibImage image;
        EXPECT_EQ(image.Create(c.width, c.height), c.created) << c.width << "x" << c.height;
        const BITMAPINFOHEADER& h = image.m_bmi.bmiHeader;
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, c.width);
        EXPECT_EQ(h.biHeight, c.height);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, 32);
        EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_EQ(h.biSizeImage, c.sizeImage) << c.width << "x" << c.height;
        // These 16 bytes are the last four fields of the 40-byte header: both resolutions and both
        // colour counts.
        EXPECT_TRUE(AllZero(&h.biXPelsPerMeter, 16));
        EXPECT_TRUE(AllZero(&image.m_bmi.bmiColors[0], 4));
        EXPECT_EQ(image.m_hBitmap != nullptr, c.created != FALSE);
        EXPECT_EQ(image.m_pBits != nullptr, c.created != FALSE);
        // The size comes from the header, so even a refused image reports what was asked for,
        // negative values included. Only the two null pointers tell it from one with pixels.
        int width = 0, height = 0;
        image.GetSize(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // A refused Create must not leave a half-made object behind, so only a success may raise
        // the count, and by exactly one.
        EXPECT_EQ(platform::gdi::LiveObjectCount(), start + (c.created ? 1 : 0));
    }
}

TEST(DibImage, CreateReplacesTheSectionEvenAtTheSameSize)
{
    CDibImage image;
    ASSERT_TRUE(image.Create(2, 2));
    // 16 bytes is the whole 2 × 2 picture at 4 bytes a pixel. Without this pattern, a section that
    // was merely kept could pass the zero check below.
    std::memset(image.m_pBits, 0xAB, 16);
    // Taken while the first section is alive, so an equal count afterwards means one was freed for
    // the one made.
    const int count = platform::gdi::LiveObjectCount();
    ASSERT_TRUE(image.Create(2, 2));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), count) << "the old section was freed";
    EXPECT_TRUE(AllZero(image.m_pBits, 16)) << "a new section, with nothing of the old picture";
}

// A window DC that counts how often its pixels are reached.
struct CountingWindowDc : HDC__ {
    explicit CountingWindowDc(HWND hwnd) : HDC__(Kind::Window) { window = hwnd; }
    platform::gdi::PixelStore* Pixels() override
    {
        ++reads;
        // Hands on the base's answer, so counting changes nothing for the caller.
        return HDC__::Pixels();
    }
    int reads = 0;
};

// Nothing is made and the source is not read: the capture returns at once.
TEST(DibImage, CaptureWithoutASectionDoesNothing)
{
    SurfaceWindow window(4, 4);
    window.FillWithCoordinates();
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CountingWindowDc counting(&window.hwnd);
    const HDC kept = dc.m_hDC;
    // From here on, whatever reaches the pixels through dc is counted.
    dc.m_hDC = &counting;
    const RECT rect = {0, 0, 4, 4};
    const int start = platform::gdi::LiveObjectCount();

    CDibImage empty;
    empty.Capture(&dc, rect);
    EXPECT_EQ(empty.m_pBits, nullptr);
    EXPECT_TRUE(AllZero(&empty.m_bmi, sizeof(empty.m_bmi)));

    // Sized without pixels: no width, and a width the system refused.
    for (const auto& [width, height] : {std::pair{0, 4}, std::pair{-3, 4}}) {
        CDibImage sized;
        EXPECT_FALSE(sized.Create(width, height));
        sized.Capture(&dc, rect);
        EXPECT_EQ(sized.m_pBits, nullptr) << width << "x" << height;
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
    EXPECT_EQ(counting.reads, 0);
    // The counting DC is declared after dc and so destroyed before it; without this line dc would
    // end its life holding a dangling handle. The checks above are EXPECTs, which do not return
    // early, so this line is still reached when one fails.
    dc.m_hDC = kept;
}

TEST(DibImage, CaptureCopiesTheWindowOneToOneBottomRowFirst)
{
    // Width and height differ, so mixing them up would show.
    SurfaceWindow window(3, 2);
    window.FillWithCoordinates();
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CDibImage image;
    ASSERT_TRUE(image.Create(3, 2));
    image.Capture(&dc, {0, 0, 3, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(DibPixel(image.m_pBits, 3, 2, x, y), DibValue(SurfaceWindow::CoordinateColour(x, y)));
}

TEST(DibImage, CaptureStretchesARectangleOfAnotherSizeOverTheWholeImage)
{
    SurfaceWindow window(8, 8);
    window.FillWithCoordinates();
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CDibImage image;
    ASSERT_TRUE(image.Create(4, 2));
    image.Capture(&dc, {2, 2, 4, 3});  // 2 × 1 pixels, doubled across and down
    // Halving x in whole numbers gives the source column: x = 0 and 1 come from window column 2, x
    // = 2 and 3 from column 3. Both image rows come from window row 2.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(DibPixel(image.m_pBits, 4, 2, x, y), DibValue(SurfaceWindow::CoordinateColour(2 + x / 2, 2)))
                << x << "," << y;
}

TEST(DibImage, DrawStretchesTheWholeImageOntoTheTargetRectangle)
{
    SurfaceWindow source(2, 2), target(6, 6);
    source.FillWithCoordinates();
    WindowObject sourceWnd(&source.hwnd), targetWnd(&target.hwnd);
    CClientDC sourceDc(&sourceWnd), targetDc(&targetWnd);
    CDibImage image;
    ASSERT_TRUE(image.Create(2, 2));
    image.Capture(&sourceDc, {0, 0, 2, 2});

    // The result is the image's own two rows, not the four rows painted on the target.
    EXPECT_EQ(image.Draw(&targetDc, {1, 1, 5, 5}), 2);
    const QImage shown = quelmar_test::UprightImage(target.hwnd.surface);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 255, 255)) << "outside the rectangle nothing changes";
    EXPECT_EQ(shown.pixel(1, 1), SurfaceWindow::CoordinateColour(0, 0));
    // Each image pixel covers a 2 × 2 block from (1, 1) on, so image pixel (1, 0) fills columns 3
    // and 4 of rows 1 and 2.
    EXPECT_EQ(shown.pixel(4, 2), SurfaceWindow::CoordinateColour(1, 0));
    EXPECT_EQ(shown.pixel(2, 4), SurfaceWindow::CoordinateColour(0, 1));
    // Right and bottom are exclusive: 5 is the first column and row left untouched.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(DibImage, DrawWithoutPixelsPaintsNothingAndReturnsZero)
{
    SurfaceWindow target(3, 3);
    WindowObject wnd(&target.hwnd);
    CClientDC dc(&wnd);
    CDibImage empty, sized;
    // This image has a header but no section, while the other has neither; Draw must turn both
    // away.
    sized.Create(0, 3);
    EXPECT_EQ(empty.Draw(&dc, {0, 0, 3, 3}), 0);
    EXPECT_EQ(sized.Draw(&dc, {0, 0, 3, 3}), 0);
    // The middle row of three is the same counted from either end, so the surface can be read
    // without turning it upright.
    EXPECT_EQ(target.hwnd.surface.Image().pixel(1, 1), qRgb(255, 255, 255));
}

TEST(DibImage, TenThousandPaintsLeaveTheObjectCountAndTheHeapWhereTheyStarted)
{
    SurfaceWindow window(16, 12);
    window.FillWithCoordinates();
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CDibImage image;
    const RECT rect = {0, 0, 16, 12};
    // One round first, so that what the allocator keeps for reuse is in place.
    image.Create(16, 12);
    image.Capture(&dc, rect);
    const int objects = platform::gdi::LiveObjectCount();
    const std::size_t heap = mallinfo2().uordblks;
    for (int i = 0; i < 10000; ++i) {
        image.Create(16, 12);
        image.Capture(&dc, rect);
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), objects);
    // The allowance is 65536 bytes over 10000 rounds, so even 7 bytes lost in each would fail; one
    // picture alone is 768 bytes.
    EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024) << "heap in use grew";
    // Each Create starts from a zeroed section, so the right colour in the far corner shows that
    // the last round still captured the whole picture.
    EXPECT_EQ(DibPixel(image.m_pBits, 16, 12, 15, 11), DibValue(SurfaceWindow::CoordinateColour(15, 11)));
}

}  // namespace
