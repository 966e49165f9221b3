// Ten thousand cycles of the running program's busiest road: the view is
// resized, painted (which captures the window image), its page drawn on a
// recording DC, and every hundredth cycle the picture saved. Nothing may
// pile up: the GDI objects come back to their count, and past a warm-up the
// resident memory stays where it was.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

#include "platform/gdi/GdiObject.h"
#include "platform/print/PageDc.h"
#include "platform/print/RecordingDc.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"
#include "tests/soak/ResidentMemory.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/Scratch.h"
#include "view/QuelmarView.h"

#ifndef GL_MAX_RENDERBUFFER_SIZE
#define GL_MAX_RENDERBUFFER_SIZE 0x84E8
#endif

namespace soak_test {
namespace {

namespace fs = std::filesystem;
using quelmar_test::CurrentDirectoryGuard;
using quelmar_test::FileDialogAnswers;
using quelmar_test::MessageBoxAnswers;
using quelmar_test::ScratchFolder;

constexpr int kCycles = 10000;
// The allocator keeps blocks it was given back during the first cycles;
// memory is compared from here on.
constexpr int kWarmUpCycles = 300;
// Sizes repeat with this period, so that both measurements follow the same
// size, and a save falls on its last cycle.
constexpr int kPeriod = 100;
// The ordinary sizes run from 0 x 0 up to this bound.
constexpr int kBoundWidth = 480;
constexpr int kBoundHeight = 360;
// A few cycles, inside the warm-up, at the largest size the layer allows:
// the largest framebuffer side of the OpenGL context, in both directions.
constexpr int kLargestSizeCycles[] = {120, 160, 200};
// Four buffers of this side are 4 GiB; a driver allowing more is held here.
constexpr int kLargestSideHeld = 16384;

struct Size {
    int width;
    int height;
};

Size OrdinarySize(int cycle)
{
    const int phase = cycle % kPeriod;
    return {phase * 37 % (kBoundWidth + 1), phase * 53 % (kBoundHeight + 1)};
}

class Soak : public app_test::AppFixture {
protected:
    void SetUp() override
    {
        objectsBeforeStart_ = platform::gdi::LiveObjectCount();
        ASSERT_TRUE(StartApp());
        view_ = dynamic_cast<CQuelmarView*>(View());
        ASSERT_NE(view_, nullptr);
        ASSERT_NE(view_->m_hWnd->widget, nullptr);
        ASSERT_NE(view_->m_hrc, nullptr) << "the view has no OpenGL context";
    }

    int LargestSide()
    {
        GLint side = 0;
        wglMakeCurrent(view_->m_pDC->GetSafeHdc(), view_->m_hrc);
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &side);
        wglMakeCurrent(view_->m_pDC->GetSafeHdc(), nullptr);
        return std::min<int>(side, kLargestSideHeld);
    }

    // The view's widget takes the size, as when the frame lays it out.
    void Resize(Size size)
    {
        HWND hwnd = view_->m_hWnd;
        hwnd->widget->resize(size.width, size.height);
        platform::SyncClientSize(hwnd, hwnd->widget);
    }

    void Paint() { view_->SendMessage(WM_PAINT); }

    // Whether the page drawn from the image has its three pictures at the
    // image's size.
    bool PageDrawsTheImage(Size size)
    {
        auto recording = std::make_unique<platform::print::RecordingDc>();
        const platform::print::RecordingDc& record = *recording;
        platform::print::PageDc page(std::move(recording));
        view_->OnDraw(&page.Dc());
        int pictures = 0;
        for (const platform::print::RecordedCall& call : record.Calls()) {
            if (const auto* drawn = std::get_if<platform::print::DibDrawn>(&call)) {
                if (drawn->dibWidth != size.width || drawn->dibHeight != size.height)
                    return false;
                ++pictures;
            }
        }
        return pictures == 3;
    }

    // Saves through File > Save into the scratch folder and checks the file.
    bool SavesTheImage(Size size, int cycle)
    {
        const std::string name = "cycle-" + std::to_string(cycle) + ".bmp";
        MessageBoxAnswers boxes(IDYES);  // yes to the create prompt
        FileDialogAnswers dialog({IDOK, folder_ / name});
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        std::error_code error;
        const auto bytes = fs::file_size(folder_ / name, error);
        fs::remove(folder_ / name, error);
        const bool onlyThePrompt = boxes.shown.size() == 1 && (boxes.shown[0].type & MB_TYPEMASK) == MB_YESNO;
        const auto expected = 54 + static_cast<std::uintmax_t>(size.width) * size.height * 4;
        return onlyThePrompt && bytes == expected;
    }

    CurrentDirectoryGuard directory_;
    ScratchFolder folder_;
    CQuelmarView* view_ = nullptr;
    int objectsBeforeStart_ = 0;
};

TEST_F(Soak, TenThousandCyclesLeaveObjectsAndMemoryWhereTheyStarted)
{
    const int largestSide = LargestSide();
    ASSERT_GT(largestSide, kBoundWidth);
    // The count once the view holds its image, after a first period.
    int objectsAtStart = -1;
    std::size_t residentBeforeLargest = 0;
    std::size_t residentAfterWarmUp = 0;
    int wrongImages = 0;
    int wrongPages = 0;
    int failedSaves = 0;
    int largestPainted = 0;

    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const bool largest = std::find(std::begin(kLargestSizeCycles), std::end(kLargestSizeCycles), cycle) !=
                             std::end(kLargestSizeCycles);
        const Size size = largest ? Size{largestSide, largestSide} : OrdinarySize(cycle);

        Resize(size);
        Paint();
        int width = -1;
        int height = -1;
        view_->m_dib.GetSize(width, height);
        const bool sizeHeld = view_->m_hWnd->clientWidth == size.width && view_->m_hWnd->clientHeight == size.height;
        const bool captured = width == size.width && height == size.height &&
                              (size.width == 0 || size.height == 0 || view_->m_dib.m_pBits != nullptr);
        wrongImages += sizeHeld && captured ? 0 : 1;
        largestPainted += largest && captured ? 1 : 0;
        wrongPages += PageDrawsTheImage(size) ? 0 : 1;
        if (cycle % kPeriod == kPeriod - 1)
            failedSaves += SavesTheImage(size, cycle) ? 0 : 1;
        if (cycle == kPeriod - 1)
            objectsAtStart = platform::gdi::LiveObjectCount();
        if (cycle == kLargestSizeCycles[0] - 1)
            residentBeforeLargest = ResidentBytes();
        if (cycle == kWarmUpCycles - 1)
            residentAfterWarmUp = ResidentBytes();
    }
    const std::size_t residentAtEnd = ResidentBytes();
    const int objectsAtEnd = platform::gdi::LiveObjectCount();

    EXPECT_EQ(wrongImages, 0) << "cycles whose image was not the window's size";
    EXPECT_EQ(largestPainted, static_cast<int>(std::size(kLargestSizeCycles))) << "at " << largestSide;
    EXPECT_EQ(wrongPages, 0);
    EXPECT_EQ(failedSaves, 0) << "of " << kCycles / kPeriod;
    EXPECT_EQ(objectsAtEnd, objectsAtStart);
    EndApp();
    EXPECT_EQ(platform::gdi::LiveObjectCount(), objectsBeforeStart_) << "after the program ended";
    const double growth = static_cast<double>(residentAtEnd) - static_cast<double>(residentAfterWarmUp);
    // Once the window is small again, the largest size's buffers are given
    // back: what stays is far less than one of them.
    const double keptFromLargest = static_cast<double>(residentAfterWarmUp) -
                                   static_cast<double>(residentBeforeLargest);
    const double largestBuffer = 4.0 * largestSide * largestSide;
    std::printf("soak: %d cycles, %d at %d x %d; GDI objects %d -> %d; resident after warm-up %zu KiB -> %zu KiB\n",
                kCycles, largestPainted, largestSide, largestSide, objectsAtStart, objectsAtEnd,
                residentAfterWarmUp / 1024, residentAtEnd / 1024);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed blocks in its quarantine on purpose, so
    // resident memory says nothing here; its leak check covers this build.
    (void)growth;
    (void)keptFromLargest;
    (void)largestBuffer;
#else
    EXPECT_LT(keptFromLargest, largestBuffer / 2) << residentBeforeLargest << " -> " << residentAfterWarmUp << " bytes";
    EXPECT_LT(growth, 1024.0 * 1024.0) << residentAfterWarmUp << " -> " << residentAtEnd << " bytes";
#endif
}

}  // namespace
}  // namespace soak_test
