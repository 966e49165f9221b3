// The print preview's zoom, in the framework's few steps: the whole page in
// view, then larger, then the page at its actual size (an inch of paper an
// inch of screen). Zoom In and Zoom Out move one step at a time.
#pragma once

namespace platform::print {

enum class PreviewZoom { WholePage, Larger, ActualSize };

// The zoom factor of a step, where 1 is the actual size and `wholePage` the
// factor at which the whole page fits the view.
double ZoomFactorOf(PreviewZoom zoom, double wholePage);

// Whether there is a larger step: not at the actual size, and not when the
// whole page in view is already as large as the page itself.
bool CanZoomIn(PreviewZoom zoom, double wholePage);
bool CanZoomOut(PreviewZoom zoom);

PreviewZoom ZoomedIn(PreviewZoom zoom);
PreviewZoom ZoomedOut(PreviewZoom zoom);

}  // namespace platform::print
