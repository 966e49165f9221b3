/*
 * Turns the preview's zoom steps into factors and neighbouring steps, keeping no state: the caller
 * holds the current step and the whole-page factor.
 */
#include "platform/print/PreviewZoom.h"

namespace platform::print {

namespace {

constexpr double kActualSize = 1.0;

}  // namespace

double ZoomFactorOf(PreviewZoom zoom, double wholePage)
{
    switch (zoom) {
    case PreviewZoom::WholePage: return wholePage;
    case PreviewZoom::Larger:
        // Halfway between the whole page and the actual size.
        return (wholePage + kActualSize) / 2;
    case PreviewZoom::ActualSize: break;
    }
    return kActualSize;
}

bool CanZoomIn(PreviewZoom zoom, double wholePage)
{
    // With a whole-page factor of 1.5, Larger would give 1.25 and shrink the page.
    return zoom != PreviewZoom::ActualSize && wholePage < kActualSize;
}

bool CanZoomOut(PreviewZoom zoom) { return zoom != PreviewZoom::WholePage; }

PreviewZoom ZoomedIn(PreviewZoom zoom)
{
    return zoom == PreviewZoom::WholePage ? PreviewZoom::Larger : PreviewZoom::ActualSize;
}

PreviewZoom ZoomedOut(PreviewZoom zoom)
{
    // WholePage maps to itself, as ActualSize does in ZoomedIn, so stepping stops at either end.
    return zoom == PreviewZoom::ActualSize ? PreviewZoom::Larger : PreviewZoom::WholePage;
}

}  // namespace platform::print
