// The Qt widget that shows a framework window, for the layer's own code and
// its tests; the application sees windows by their framework classes only.
#pragma once

class CWnd;
class QWidget;

namespace platform {

// Null for no window, and before the window is created.
QWidget* WidgetOf(const CWnd* window);

}  // namespace platform
