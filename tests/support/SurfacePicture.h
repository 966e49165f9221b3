// A window surface's picture as a person sees it, top row first. The surface
// itself runs bottom row first, as OpenGL reads frames back and as DIB
// sections hold them; a test that names pixels by (x, y) from the top reads
// and writes them through these.
#pragma once

#include <QImage>

#include "platform/window/WindowSurface.h"

namespace quelmar_test {

// The stored pixels (colours, or palette indices), top row first: a copy.
inline QImage UprightImage(const platform::WindowSurface& surface) { return surface.Image().mirrored(); }

// The colours on the screen, top row first: a copy.
inline QImage UprightShown(const platform::WindowSurface& surface) { return surface.Shown().mirrored(); }

// Row `y` from the top of the stored pixels, for reading and writing.
inline uchar* UprightScanLine(platform::WindowSurface& surface, int y)
{
    return surface.ImageForWriting().scanLine(surface.Height() - 1 - y);
}

}  // namespace quelmar_test
