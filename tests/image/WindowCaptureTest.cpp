// A capture of a whole window maps the window's frame into the image instead
// of copying it: the image then holds its picture whatever the window draws
// next, the window keeps its own whatever the image's owner writes, and
// capture after capture takes turns on the same few blocks of pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "image/DibImage.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::DibPixel;
using quelmar_test::DibValue;
using quelmar_test::SurfaceWindow;
using quelmar_test::UprightImage;
using quelmar_test::WindowObject;

// Large enough for pages of its own: 300 KiB of pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The file this process maps at `address`, as /proc/self/maps names it; empty
// for anonymous memory.
std::string MappedFileAt(const void* address)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    const auto wanted = reinterpret_cast<unsigned long>(address);
    while (std::getline(maps, line)) {
        unsigned long from = 0, to = 0;
        int nameAt = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &nameAt) < 2 || wanted < from ||
            wanted >= to)
            continue;
        return nameAt > 0 ? line.substr(static_cast<std::size_t>(nameAt)) : std::string();
    }
    return "(not mapped)";
}

// How many of this process's mappings, and of its open file descriptors, are
// of frame pages.
int FrameMappings()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    int count = 0;
    while (std::getline(maps, line))
        count += line.find("quelmar-frame") != std::string::npos;
    return count;
}

int FrameDescriptors()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        count += std::filesystem::read_symlink(entry.path(), error).string().find("quelmar-frame") != std::string::npos;
    }
    return count;
}

// Every pixel of the image against the window's coordinate colours, top row
// first; the first one that differs, or an empty string.
std::string DifferenceFromCoordinates(const CDibImage& image)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (DibPixel(image.m_pBits, kWidth, kHeight, x, y) != DibValue(SurfaceWindow::CoordinateColour(x, y)))
                return "differs at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// A window showing its coordinate colours, and an image of its left
// `width` columns captured from it.
struct CapturedWindow {
    explicit CapturedWindow(int width)
    {
        window.FillWithCoordinates();
        created = image.Create(width, kHeight);
        image.Capture(&dc, {0, 0, width, kHeight});
    }

    SurfaceWindow window{kWidth, kHeight};
    WindowObject wnd{&window.hwnd};
    CClientDC dc{&wnd};
    CDibImage image;
    bool created = false;
};

bool MapsAFrame(const void* address) { return MappedFileAt(address).find("quelmar-frame") != std::string::npos; }

TEST(WindowCapture, MapsTheFrameAndEachSideKeepsItsOwnPictureAfterwards)
{
    CapturedWindow captured(kWidth);
    ASSERT_TRUE(captured.created);
    CDibImage& image = captured.image;

    EXPECT_TRUE(MapsAFrame(image.m_pBits)) << "the image copied the picture: " << MappedFileAt(image.m_pBits);
    EXPECT_EQ(DifferenceFromCoordinates(image), "");

    // The window draws its next picture: the image keeps the one it took.
    captured.window.hwnd.surface.ImageForWriting().fill(Qt::black);
    EXPECT_EQ(DifferenceFromCoordinates(image), "") << "after the window drew again";

    // The image's owner writes into it: the window keeps what it shows.
    auto* pixels = static_cast<std::uint32_t*>(image.m_pBits);
    std::fill(pixels, pixels + kWidth * kHeight, 0xFF123456u);
    EXPECT_EQ(UprightImage(captured.window.hwnd.surface).pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(DibPixel(image.m_pBits, kWidth, kHeight, kWidth - 1, 0), 0xFF123456u);
}

// Only a whole window onto a whole image of its size can share the frame;
// any other capture copies, and gives the same pixels as it always has.
TEST(WindowCapture, APartOfTheWindowIsCopied)
{
    CapturedWindow captured(kWidth / 2);
    ASSERT_TRUE(captured.created);
    EXPECT_FALSE(MapsAFrame(captured.image.m_pBits));
    EXPECT_EQ(DibPixel(captured.image.m_pBits, kWidth / 2, kHeight, 7, 9),
              DibValue(SurfaceWindow::CoordinateColour(7, 9)));
}

// Paint after paint the window draws a frame and the view captures it into
// a new image: each image holds its own frame, the window takes turns on a
// couple of blocks, and nothing is left mapped or open once both are gone.
TEST(WindowCapture, PaintAfterPaintTakesTurnsOnAFewBlocksAndLeavesNothingBehind)
{
    const int mappingsBefore = FrameMappings();
    const int descriptorsBefore = FrameDescriptors();
    {
        SurfaceWindow window(kWidth, kHeight);
        WindowObject wnd(&window.hwnd);
        CClientDC dc(&wnd);
        CDibImage image;
        for (int paint = 0; paint < 300; ++paint) {
            const QRgb colour = qRgb(paint % 256, 7, 200);
            window.hwnd.surface.ImageForNewFrame().fill(colour);
            image.Create(kWidth, kHeight);
            image.Capture(&dc, {0, 0, kWidth, kHeight});
            ASSERT_EQ(DibPixel(image.m_pBits, kWidth, kHeight, 11, 13), DibValue(colour)) << "paint " << paint;
            // Blocks in turn, each mapped by the surface, and one view.
            ASSERT_LE(FrameMappings() - mappingsBefore, 3 + 1) << "paint " << paint;
            ASSERT_LE(FrameDescriptors() - descriptorsBefore, 3) << "paint " << paint;
        }
    }
    EXPECT_EQ(FrameMappings(), mappingsBefore);
    EXPECT_EQ(FrameDescriptors(), descriptorsBefore);
}

}  // namespace
