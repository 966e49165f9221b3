// The framework's wrappers give back what they hold exactly once, and hand
// out temporary wrappers that end with their handles.
#include <gtest/gtest.h>

#include "platform/gdi/GdiObject.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::SurfaceWindow;
using quelmar_test::WindowObject;

// A default-built palette holds no handle, so DeleteObject has nothing to end and answers FALSE,
// and the count must not move.
TEST(GdiObjectWrapper, DeletingAnEmptyObjectDoesNothing)
{
    const int start = platform::gdi::LiveObjectCount();
    CPalette palette;
    EXPECT_FALSE(palette.DeleteObject());
    EXPECT_EQ(palette.m_hObject, nullptr);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

// Two bitmaps are attached to wrappers in an inner scope, but one is detached again before the
// scope ends, so the destructors must end exactly one of them.
TEST(GdiObjectWrapper, DestructorDeletesAnAttachedObjectAndDetachKeepsIt)
{
    SurfaceWindow window(2, 2);
    HDC windowDc = GetDC(&window.hwnd);
    // Taken after GetDC, because a DC counts as a live object too; the checks below then see the
    // bitmaps alone.
    const int start = platform::gdi::LiveObjectCount();
    HBITMAP kept = nullptr;
    {
        CBitmap deleted;
        deleted.Attach(CreateCompatibleBitmap(windowDc, 2, 2));
        CBitmap detached;
        detached.Attach(CreateCompatibleBitmap(windowDc, 2, 2));
        // For an attached handle the lookup finds the wrapper that owns it, not a temporary one.
        EXPECT_EQ(CBitmap::FromHandle(static_cast<HBITMAP>(detached.m_hObject)), &detached);
        kept = static_cast<HBITMAP>(detached.Detach());
        // Detach gives up the handle without deleting it, so both bitmaps still count.
        EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 2);
    }
    // Of the two bitmaps only the detached one is left. No wrapper owns it any more, so the test
    // deletes it itself.
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 1);
    EXPECT_TRUE(DeleteObject(kept));
    ReleaseDC(&window.hwnd, windowDc);
}

TEST(GdiObjectWrapper, ATemporaryWrapperEndsWithItsHandle)
{
    SurfaceWindow window(2, 2);
    HDC windowDc = GetDC(&window.hwnd);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 2, 2);
    // No CBitmap was attached to this handle, so the lookup makes a temporary wrapper, which the
    // test does not own and must not delete.
    CBitmap* wrapper = CBitmap::FromHandle(bitmap);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hObject, bitmap);
    EXPECT_EQ(CBitmap::FromHandle(bitmap), wrapper) << "one temporary wrapper per handle";
    const int count = platform::gdi::LiveObjectCount();
    EXPECT_TRUE(DeleteObject(bitmap));
    // One less, not two: the temporary wrapper is not counted as an object of its own.
    EXPECT_EQ(platform::gdi::LiveObjectCount(), count - 1);
    // A dead handle gives null, not a new wrapper. The old pointer must not be followed from here
    // on.
    EXPECT_EQ(CBitmap::FromHandle(bitmap), nullptr);
    ReleaseDC(&window.hwnd, windowDc);
}

TEST(ClientDc, GivesItsDcBackOnceWhenItEnds)
{
    SurfaceWindow window(3, 3);
    WindowObject wnd(&window.hwnd);
    const int start = platform::gdi::LiveObjectCount();
    HDC given = nullptr;
    {
        CClientDC dc(&wnd);
        // Copied out so that the handle can still be tried once the wrapper has ended.
        given = dc.GetSafeHdc();
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(dc.m_hAttribDC, given);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 1);
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
    // 0 means there was nothing left to release: the destructor had already given the DC back.
    EXPECT_EQ(ReleaseDC(&window.hwnd, given), 0);
}

TEST(ClientDc, AReleasedAndDetachedDcIsNotGivenBackTwice)
{
    SurfaceWindow window(3, 3);
    WindowObject wnd(&window.hwnd);
    const int start = platform::gdi::LiveObjectCount();
    // On the heap, so that the destructor runs at the delete below, after the DC has been released
    // by hand.
    auto* dc = new CClientDC(&wnd);
    // Detach empties the wrapper before ReleaseDC ends the DC, which leaves the destructor no
    // handle to release a second time.
    EXPECT_EQ(ReleaseDC(&window.hwnd, dc->Detach()), 1);
    delete dc;
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(PaintDc, IsAScreenDcOfTheWholeClientArea)
{
    SurfaceWindow window(5, 4);
    WindowObject wnd(&window.hwnd);
    const int start = platform::gdi::LiveObjectCount();
    {
        CPaintDC dc(&wnd);
        EXPECT_NE(dc.GetSafeHdc(), nullptr);
        EXPECT_FALSE(dc.IsPrinting());
        // The window is 5 by 4, so these edges show that the paint rectangle reaches the far sides
        // of the client area.
        EXPECT_EQ(dc.m_ps.rcPaint.right, 5);
        EXPECT_EQ(dc.m_ps.rcPaint.bottom, 4);
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(Dc, SetTextColorReturnsThePreviousColour)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    // A fresh DC starts with black text. Each call hands back the colour set before it, so the
    // second returns red.
    EXPECT_EQ(dc.SetTextColor(RGB(255, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 255)), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 255));
}

TEST(Dc, DeviceToLogicalIsTheIdentity)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    // A negative edge and edges far beyond the 2 by 2 window would show up an offset, a scale or a
    // clamp to the client area.
    RECT rect = {-3, 4, 2400, 1800};
    dc.DPtoLP(&rect);
    EXPECT_EQ(rect.left, -3);
    EXPECT_EQ(rect.top, 4);
    EXPECT_EQ(rect.right, 2400);
    EXPECT_EQ(rect.bottom, 1800);
}

TEST(Dc, AMemoryDcEndsWithItsWrapper)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC screen(&wnd);
    // The screen DC is already counted here, so the one extra object below is the memory DC.
    const int start = platform::gdi::LiveObjectCount();
    {
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
        EXPECT_EQ(platform::gdi::LiveObjectCount(), start + 1);
    }
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(Dc, SelectingABitmapReturnsThePreviousOneAsAFrameworkObject)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC screen(&wnd);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 2, 2);

    // The bitmap the memory DC held before. The pointer must be kept, since putting it back is
    // what frees the test's bitmap for another DC.
    CBitmap* previous = memory.SelectObject(&bitmap);
    ASSERT_NE(previous, nullptr);
    EXPECT_NE(previous->m_hObject, bitmap.m_hObject);
    EXPECT_FALSE(DeleteObject(bitmap.m_hObject)) << "a selected bitmap stays";

    CDC other;
    other.CreateCompatibleDC(&screen);
    EXPECT_EQ(other.SelectObject(&bitmap), nullptr) << "a bitmap is selected into one DC at a time";

    // Returns the address of the very wrapper that was selected, not a temporary one for the same
    // handle. Only now can the other DC take the bitmap.
    EXPECT_EQ(memory.SelectObject(previous), &bitmap);
    EXPECT_NE(other.SelectObject(&bitmap), nullptr);
    other.SelectObject(previous);
}

}  // namespace
