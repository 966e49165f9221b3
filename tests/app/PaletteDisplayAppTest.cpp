// The running program on the emulated 8-bit display: another window that
// realises a palette of its own, the frame's answer to it, the view taking
// its palette back, and activation; and without the setting, none of it.
#include <QApplication>
#include <QWidget>

#include "platform/seams/CallTrace.h"
#include "platform/seams/InvalidationRecord.h"
#include "platform/window/WindowHandle.h"
#include "res/resource.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PaletteFixtures.h"
#include "view/QuelmarView.h"

namespace app_test {
namespace {

using test_support::GreyEntries;
using test_support::PaletteWindow;
using test_support::Rgb332Entries;
using test_support::ScopedPaletteDisplay;

// The returned copy doesn't change when the view paints again, so a test can compare the picture
// before and after. The image must hold 32-bit pixels and a positive height: 320 by 200 gives
// 64000 values.
std::vector<std::uint32_t> PixelsOf(const CDibImage& dib)
{
    const auto* first = static_cast<const std::uint32_t*>(dib.m_pBits);
    // One operand is widened first, so the whole product is computed as ptrdiff_t.
    return {first, first + static_cast<std::ptrdiff_t>(dib.m_bmi.bmiHeader.biWidth) * dib.m_bmi.bmiHeader.biHeight};
}

// The running view's picture.
const CDibImage& PictureOf(CView* view) { return dynamic_cast<CQuelmarView&>(*view).m_dib; }

// Both sides pass through ColoursOf, so they are compared in the same form.
bool SystemPaletteIs(const std::vector<PALETTEENTRY>& entries)
{
    return test_support::ColoursOf(test_support::SystemEntries()) == test_support::ColoursOf(entries);
}

class PaletteDisplayApp : public AppFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the cases can use view_
        // without checking it.
        ASSERT_TRUE(StartApp());
        ASSERT_NE(View(), nullptr);
        view_ = View()->m_hWnd;
    }
    void Paint() { View()->SendMessage(WM_PAINT); }

    // As a member it is built with the fixture, before SetUp calls StartApp, and is destroyed only
    // after TearDown.
    ScopedPaletteDisplay display_;  // made before the application starts
    platform::seams::ScopedInvalidationRecord invalidations_;
    HWND view_ = nullptr;
};

TEST_F(PaletteDisplayApp, AnotherWindowsPaletteInvalidatesTheViewOnceAndItsNextPaintTakesThePaletteBack)
{
    // The first paint realises the view's palette. The picture, the system palette and the shown
    // colours taken after it are the baseline for the rest of the case.
    Paint();
    const std::vector<std::uint32_t> picture = PixelsOf(PictureOf(View()));
    ASSERT_TRUE(SystemPaletteIs(Rgb332Entries()));
    const QImage shownBefore = view_->surface.Shown();

    PaletteWindow other(GreyEntries());
    // Counted after the other window is made, so only what its Realize causes is measured.
    const int before = invalidations_.Count(view_);
    EXPECT_GT(other.Realize(), 0u);
    EXPECT_EQ(invalidations_.Count(view_), before + 1);
    EXPECT_FALSE(invalidations_.LastErased(view_));
    // The view has not been sent a paint since shownBefore was taken. The same stored indices are
    // looked up in a changed system palette.
    EXPECT_NE(view_->surface.Shown(), shownBefore) << "the window's indices now show greys";

    // Tracing starts after the other window has realised its palette, so its calls stay out of the
    // list.
    platform::seams::ScopedCallTrace tracing;
    Paint();
    std::vector<std::string> calls;
    // The trace may hold other calls as well. Only these four names are kept, so the case fixes
    // their order and number and nothing else.
    for (std::string& call : tracing.Take()) {
        if (call == "SelectPalette" || call == "RealizePalette" || call == "wglMakeCurrent" || call == "SwapBuffers")
            calls.push_back(call);
    }
    // The palette has to be realised before the picture is swapped in. The last SelectPalette has
    // no RealizePalette after it, so it changes no system colours.
    EXPECT_EQ(calls, (std::vector<std::string>{"SelectPalette", "RealizePalette", "wglMakeCurrent", "SwapBuffers",
                                               "SelectPalette"}));
    // The view's own change reached every top-level window as the view's,
    // and the frame left the view alone.
    EXPECT_EQ(other.paletteChangedBy, (std::vector<HWND>{other.m_hWnd, view_}));
    // The count is still the one from the other window's change. If the frame answered the view's
    // own change as well, each paint that takes the palette back would ask for another paint.
    EXPECT_EQ(invalidations_.Count(view_), before + 1);
    EXPECT_TRUE(SystemPaletteIs(Rgb332Entries()));
    // The image in memory keeps its pixels throughout; only the colours on the display changed and
    // came back.
    EXPECT_EQ(PixelsOf(PictureOf(View())), picture);
    EXPECT_EQ(view_->surface.Shown(), shownBefore);
}

// The listener is made after the first paint, which is the one that may change the system palette,
// and it never realises its own. Whatever it hears must therefore come from the second paint.
TEST_F(PaletteDisplayApp, APaintThatChangesNothingSendsNoPaletteMessage)
{
    Paint();
    PaletteWindow listener(GreyEntries());
    const int before = invalidations_.Count(view_);
    Paint();
    EXPECT_TRUE(listener.paletteChangedBy.empty());
    EXPECT_EQ(invalidations_.Count(view_), before);
}

// A frame that notes how often its view had been invalidated when the
// framework's answer to WM_QUERYNEWPALETTE is asked for, and answers TRUE.
class AnsweringFrame : public CMainFrame {
public:
    // Null until ActivationScene has loaded the frame, so a query arriving during LoadFrame
    // records -1 and not a count.
    const platform::seams::InvalidationRecord* invalidations = nullptr;
    int invalidationsAtAnswer = -1;

protected:
    // This stands where the framework's default handling would be. An invalidation made by the
    // frame's handler before it passes the message on is already in the count; one made afterwards
    // is not.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QUERYNEWPALETTE) {
            CView* view = GetActiveView();
            invalidationsAtAnswer = view && invalidations ? invalidations->Count(view->m_hWnd) : -1;
            return TRUE;
        }
        return CMainFrame::DefWindowProc(message, wParam, lParam);
    }
};

// That frame with the view in it, shown, and a window to take the focus
// from it.
class ActivationScene {
public:
    // If LoadFrame fails, view_ stays null, which each test checks before using the scene. On
    // success the view created through the context is found by its pane id and made active, since
    // AnsweringFrame asks GetActiveView for the window to count.
    ActivationScene() : frame_(new AnsweringFrame), other_(GreyEntries())  // the framework deletes the frame
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CQuelmarView);
        if (!frame_->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context))
            return;
        frame_->invalidations = &invalidations_;
        view_ = static_cast<CView*>(frame_->GetDescendantWindow(AFX_IDW_PANE_FIRST));
        frame_->SetActiveView(view_);
        frame_->m_hWnd->widget->show();
        other_.m_hWnd->widget->show();
    }
    // The body runs before the members are destroyed, so the frame's window goes while the
    // recorder, the resources and the other window still exist.
    ~ActivationScene()
    {
        if (frame_->m_hWnd)
            frame_->DestroyWindow();
    }

    // The other window is activated, then the frame.
    void ActivateFrame()
    {
        // Activating the other window first makes the frame's activation a real change; a window
        // that is already active would get no new activation.
        QApplication::setActiveWindow(other_.m_hWnd->widget);
        QApplication::setActiveWindow(frame_->m_hWnd->widget);
    }

    AnsweringFrame* Frame() const { return frame_; }
    CView* View() const { return view_; }
    PaletteWindow& Other() { return other_; }
    const platform::seams::InvalidationRecord& Invalidations() const { return invalidations_; }

private:
    // Members are built in this order, so the recorder and the resources are in place before any
    // window is made and are destroyed after other_.
    platform::seams::ScopedInvalidationRecord invalidations_;
    test_support::ScopedResources resources_;
    AnsweringFrame* frame_;
    PaletteWindow other_;
    CView* view_ = nullptr;
};

// With a count of 3 before activation, the answer must see 4 and the count must still be 4
// afterwards. Together these show one invalidation, made before the answer.
TEST(PaletteDisplayActivation, ActivatingTheFrameInvalidatesTheViewBeforeTheFrameworksAnswerIsReturned)
{
    ScopedPaletteDisplay display;
    ActivationScene scene;
    ASSERT_NE(scene.View(), nullptr);
    const int before = scene.Invalidations().Count(scene.View()->m_hWnd);
    scene.ActivateFrame();
    ASSERT_TRUE(scene.Frame()->m_hWnd->widget->isActiveWindow());
    EXPECT_EQ(scene.Frame()->invalidationsAtAnswer, before + 1);
    EXPECT_EQ(scene.Invalidations().Count(scene.View()->m_hWnd), before + 1);
    EXPECT_FALSE(scene.Invalidations().LastErased(scene.View()->m_hWnd));
    // Sent directly this time, to see that the TRUE from AnsweringFrame comes back through the
    // frame's own handler.
    EXPECT_EQ(scene.Frame()->SendMessage(WM_QUERYNEWPALETTE), TRUE) << "the framework's answer, whatever it is";
}

// No ScopedPaletteDisplay is made here. The steps are otherwise those that cause palette traffic
// in the other cases: painting, activating the frame, and another window realising its palette.
TEST(PaletteDisplayActivation, WithoutTheSettingNoPaletteIsBuiltAndNoPaletteMessageSent)
{
    ActivationScene scene;
    ASSERT_NE(scene.View(), nullptr);
    scene.View()->SendMessage(WM_PAINT);
    scene.ActivateFrame();
    ASSERT_TRUE(scene.Frame()->m_hWnd->widget->isActiveWindow());
    scene.Other().Realize();
    scene.View()->SendMessage(WM_PAINT);

    EXPECT_EQ(static_cast<CQuelmarView*>(scene.View())->m_cPalette.GetSafeHandle(), nullptr);
    EXPECT_FALSE(scene.View()->m_hWnd->surface.IsIndexed());
    // The recorder and the active view are both set by now, so a query would have replaced -1 with
    // a count of zero or more.
    EXPECT_EQ(scene.Frame()->invalidationsAtAnswer, -1) << "no WM_QUERYNEWPALETTE";
    EXPECT_TRUE(scene.Other().paletteChangedBy.empty());
}

}  // namespace
}  // namespace app_test
