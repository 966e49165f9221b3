// DIB sections: 32-bit, uncompressed; every size or format the layer cannot
// hold gives NULL, a NULL pixel pointer and no live object.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "image/DibImage.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/RowBands.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SurfaceWindow.h"

namespace {

BITMAPINFO Header(LONG width, LONG height, WORD bitCount = 32, DWORD compression = BI_RGB)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = compression;
    return info;
}

struct RefusedCase {
    const char* what;
    BITMAPINFO info;
};

TEST(CreateDIBSection, RefusesWhatItCannotHold)
{
    const RefusedCase cases[] = {
        {"zero width", Header(0, 4)},
        {"negative width", Header(-2, 4)},
        {"zero height", Header(4, 0)},
        {"byte count of exactly 2^31", Header(65536, 8192)},
        {"byte count beyond 32 bits", Header(46341, 46341)},
        {"largest width by largest height", Header(0x7FFFFFFF, 0x7FFFFFFF)},
        {"24 bits", Header(2, 2, 24)},
        {"bit fields", Header(2, 2, 32, 3)},
    };
    for (const RefusedCase& c : cases) {
        const int start = platform::gdi::LiveObjectCount();
        void* bits = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(CreateDIBSection(nullptr, &c.info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.what;
        EXPECT_EQ(bits, nullptr) << c.what;
        EXPECT_EQ(platform::gdi::LiveObjectCount(), start) << c.what;
    }
}

TEST(CreateDIBSection, GivesZeroedMemoryThatTheSectionOwns)
{
    const BITMAPINFO info = Header(3, 2);
    const int start = platform::gdi::LiveObjectCount();
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    const std::uint8_t zeros[24] = {};
    EXPECT_EQ(std::memcmp(bits, zeros, sizeof(zeros)), 0);
    std::memset(bits, 0xAB, 24);  // all of it is the caller's to write
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 1);
    EXPECT_TRUE(DeleteObject(section));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(CreateDIBSection, AnAllocationThatFailsGivesNullAndLeaksNothing)
{
    // In a child whose address space is capped, a 1 GiB section (a byte
    // count that fits 32 bits) cannot be had.
    EXPECT_TRUE(quelmar_test::ChildPassed(quelmar_test::RunInChild([](bool& setUpFailed) -> std::string {
        // What the child already maps, and 128 MiB more.
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t cap = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (128u << 20);
        rlimit limit{cap, cap};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            setUpFailed = true;
            return "no address-space limit";
        }
        const BITMAPINFO info = Header(16384, 16384);
        const int start = platform::gdi::LiveObjectCount();
        void* bits = reinterpret_cast<void*>(0x1);
        HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (section != nullptr || bits != nullptr)
            return "a section was made";
        return platform::gdi::LiveObjectCount() == start ? "" : "an object was left live";
    })));
}

}  // namespace

// A child process made by fork captures whole windows too, large enough that
// the parent converts them in row bands: the parent's workers and scrubber
// are not there, and nothing in the child may wait for them.
TEST(CreateDIBSection, AForkedChildCapturesAWholeWindow)
{
    constexpr int kWidth = 2048;
    constexpr int kHeight = 2080;
    static_assert(std::size_t{kWidth} * kHeight * 4 * 2 >= platform::gdi::kSmallestSplitRowLoop);
    quelmar_test::SurfaceWindow window(kWidth, kHeight);
    window.FillWithCoordinates();
    quelmar_test::WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CDibImage warmUp;
    ASSERT_TRUE(warmUp.Create(kWidth, kHeight));
    warmUp.Capture(&dc, {0, 0, kWidth, kHeight});  // the parent's workers are running now
    ASSERT_TRUE(warmUp.Create(kWidth, kHeight));   // the first section's block is the scrubber's now
    const auto child = quelmar_test::RunInChild(
        [&](bool&) -> std::string {
            CDibImage image;
            image.Create(kWidth, kHeight);
            image.Capture(&dc, {0, 0, kWidth, kHeight});
            const auto* first = static_cast<const std::uint32_t*>(image.m_pBits);
            // The bottom row comes first: pixel (0, kHeight - 1).
            return first[0] == quelmar_test::DibValue(quelmar_test::SurfaceWindow::CoordinateColour(0, kHeight - 1))
                       ? ""
                       : "the first pixel is not the bottom row's first";
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(quelmar_test::ChildPassed(child));
}
