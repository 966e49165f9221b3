// A picture drawn to a PDF as horizontal bands, each an image of its own.
// The printer's engine turns every image it is given into buffers of its own
// (its colours three bytes a pixel, an alpha byte a pixel, then the deflated
// stream) and holds them all until that image is written: for a whole window
// picture that is more than the picture itself, and a shrunk copy made for
// the page came on top of its own. Given a band at a time (the picture's
// rows as views of the DIB, a shrunk copy made band by band), the page holds
// one band's worth at once.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <vector>

#include "platform/gdi/PixelRows.h"

namespace platform::print {

// About this many bytes of 32-bit pixels a band: small beside a window
// picture's encoding, large enough that a band's own costs (its PDF object,
// the encoder's start, the rows it shares with the next) stay a small share.
constexpr std::size_t kBandBytes = std::size_t{2} << 20;

// Rows [first, first + rows) of a picture. Every band but the last holds
// kBandOverlapRows more than it shows (as many as it shows, where that is
// fewer), the first rows of the next band, which is drawn over them. A viewer
// smooths the edges of each image it draws, and where an edge falls inside one
// of its pixels it blends the image with what lies below: the band's own rows
// there, not the white page, so no light seam shows between bands, as long as
// the rows below fill that pixel of the viewer. Drawn by poppler's cairo
// renderer, eight rows kept the seams out down to 48 dpi (a twelfth of the
// printer's resolution), four did not.
constexpr int kBandOverlapRows = 8;

struct ImageBand {
    int first = 0;
    int rows = 0;
};

// The bands of a picture `width` × `height`, each of about `bandBytes` (one
// row at least), top to bottom.
std::vector<ImageBand> BandsOf(int width, int height, std::size_t bandBytes = kBandBytes);

// Where `band` of a picture `height` rows tall lies when the whole picture
// fills `target`: its rows' exact share of it, not rounded to whole units, so
// that the bands together cover the target as the whole picture would.
QRectF BandPlace(const QRect& target, int height, const ImageBand& band);

// What to make of a rectangle of the source picture: `kept` pixels, mirrored
// along the axes asked, each pixel combining by AND all the source pixels
// that fall into it, as the system's default stretch mode shrinks.
struct Shrink {
    QRect from;
    QSize kept;
    bool mirrorX = false;
    bool mirrorY = false;
};

// Rows [band.first, band.first + band.rows) of the shrunk picture as an
// opaque image, pixel for pixel those rows of the shrunk picture made whole:
// a row at a band's edge reads every source row that falls into it, on
// either side of the edge.
QImage ShrunkBand(const gdi::PixelRows& source, const Shrink& shrink, const ImageBand& band);

}  // namespace platform::print
