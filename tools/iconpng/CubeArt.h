// The application icon's three cubes as shapes instead of pixels, for the
// sizes a launcher or a software centre shows (48 pixels and up) and for the
// theme's scalable icon. The shapes follow the 32 × 32 pixel map in
// res/art/cubes-32.txt: the map's one-pixel black outlines become strokes one
// map pixel wide along the same lines, so each size is drawn, not enlarged.
#pragma once

#include <QByteArray>
#include <QImage>

namespace iconart {

// The cubes drawn on a transparent square of size × size pixels.
QImage DrawCubes(int size);

// The same shapes as an SVG document on a 32 × 32 view box.
QByteArray CubesSvg();

}  // namespace iconart
