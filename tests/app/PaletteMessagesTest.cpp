// The frame passes palette messages on to the view: it invalidates the view
// without erasing, except for a change the view itself caused.
#include "platform/seams/InvalidationRecord.h"
#include "platform/window/WindowHandle.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

// The palette messages are sent straight to the frame, so its handlers are tested without a window
// having to realise a palette. For WM_PALETTECHANGED the WPARAM carries the window that caused the
// change, and that alone decides whether the view is invalidated. Each test compares the view's
// invalidation count before and after the message.
class PaletteMessages : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartApp());
        ASSERT_NE(View(), nullptr);
        view_ = View()->m_hWnd;
    }
    int Invalidations() const { return invalidations_.Count(view_); }
    bool LastErased() const { return invalidations_.LastErased(view_); }

    platform::seams::ScopedInvalidationRecord invalidations_;
    HWND view_ = nullptr;
};

TEST_F(PaletteMessages, AChangeByTheViewItselfLeavesItValid)
{
    const int before = Invalidations();
    Frame()->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(view_));
    EXPECT_EQ(Invalidations(), before);
}

TEST_F(PaletteMessages, AChangeByAnotherWindowInvalidatesOnceWithoutErasing)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, 0, 0, 10, 10, nullptr, 0));
    // Three causes that are not the view: a foreign window, the frame itself and no window at all.
    // Only the view's own handle is exempt.
    for (HWND cause : {other.m_hWnd, Frame()->m_hWnd, static_cast<HWND>(nullptr)}) {
        // Read again in each round, because every message adds one to the count.
        const int before = Invalidations();
        Frame()->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(cause));
        EXPECT_EQ(Invalidations(), before + 1);
        EXPECT_FALSE(LastErased());
    }
    other.DestroyWindow();
}

TEST_F(PaletteMessages, QueryNewPaletteInvalidatesAndGivesTheFrameworksAnswer)
{
    const int before = Invalidations();
    const LRESULT answer = Frame()->SendMessage(WM_QUERYNEWPALETTE);
    EXPECT_EQ(Invalidations(), before + 1);
    EXPECT_FALSE(LastErased());
    // The frame realises no palette of its own.
    EXPECT_EQ(answer, FALSE);
}

TEST_F(PaletteMessages, WithNoActiveViewNothingIsInvalidated)
{
    CView* view = View();
    // The frame finds the view to invalidate through its active view; the view's window still
    // exists, so its count can be read as before.
    Frame()->SetActiveView(nullptr);
    const int before = Invalidations();
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, 0, 0, 10, 10, nullptr, 0));
    Frame()->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(other.m_hWnd));
    EXPECT_EQ(Frame()->SendMessage(WM_QUERYNEWPALETTE), FALSE);
    EXPECT_EQ(Invalidations(), before);
    other.DestroyWindow();
    // Made active again so that the fixture ends the application in the state in which it was
    // started.
    Frame()->SetActiveView(view);
}

}  // namespace
}  // namespace app_test
