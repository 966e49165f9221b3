// Text drawn through a window's DC onto its surface: upright, at its place,
// in its colour over a white cell, and nowhere else.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::SurfaceWindow;
using quelmar_test::UprightImage;

// Compares the whole QRgb, alpha included, so callers pass qRgb values, which are opaque. The
// first pixel that differs ends the scan.
bool RowIs(const QImage& picture, int y, QRgb colour)
{
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != colour)
            return false;
    }
    return true;
}

TEST(TextOut, OnAWindowLandsUprightAtItsPlace)
{
    constexpr int kWidth = 80;
    constexpr int kHeight = 60;
    SurfaceWindow window(kWidth, kHeight);
    // The black ground tells untouched pixels from the white cell that the text call paints behind
    // its letters.
    window.hwnd.surface.Image().fill(Qt::black);
    HDC screen = GetDC(&window.hwnd);
    SetTextColor(screen, RGB(255, 0, 0));
    ASSERT_TRUE(TextOut(screen, 4, 2, "Hi", 2));
    ReleaseDC(&window.hwnd, screen);

    const QImage picture = UprightImage(window.hwnd.surface);
    EXPECT_TRUE(RowIs(picture, 0, qRgb(0, 0, 0)) && RowIs(picture, 1, qRgb(0, 0, 0))) << "above the text";
    EXPECT_EQ(picture.pixel(4, 2), qRgb(255, 255, 255)) << "the cell's top left corner";
    EXPECT_EQ(picture.pixel(3, 2), qRgb(0, 0, 0)) << "left of the cell";
    // The cell starts at row 2, so from row 30 down everything must still be black; a cell taller
    // than 28 rows would fail here.
    for (int y = kHeight / 2; y < kHeight; ++y)
        EXPECT_TRUE(RowIs(picture, y, qRgb(0, 0, 0))) << "row " << y << " is below the text";
    int red = 0;
    for (int y = 0; y < kHeight; ++y) {
        // White passes the red test but fails on green, and black fails on red, so only pixels
        // close to the text colour count, not faint blends at letter edges.
        for (int x = 0; x < kWidth; ++x)
            red += qRed(picture.pixel(x, y)) > 160 && qGreen(picture.pixel(x, y)) < 96;
    }
    EXPECT_GT(red, 0) << "the text is drawn in its colour";
}

}  // namespace
