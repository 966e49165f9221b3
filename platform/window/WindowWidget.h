// The widget that shows a framework child window (the view): it turns Qt's
// resize and paint events into the window's messages and shows the window's
// surface, the front buffer that the window's device context draws into.
#pragma once

#include <QWidget>

#include "platform/core/Types.h"

namespace platform {

class WindowWidget : public QWidget {
public:
    WindowWidget(HWND hwnd, QWidget* parent);

    // The client size in device pixels, as the framework counts: the device
    // pixels the widget covers in its window, as shown.
    static QSize DeviceSize(const QWidget* widget);
    // Where those pixels are in the window's device pixels.
    static QRect DeviceRect(const QWidget* widget);

    // The window asks for a paint: its WM_PAINT runs at the next repaint.
    void RequestPaint();
    // The surface changed outside a paint: show it without a WM_PAINT.
    void ShowSurface();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SyncClientSize();

    HWND hwnd_;
    // True while the window's WM_PAINT runs, so that a swap made inside it
    // is shown by this same paint instead of scheduling another.
    bool painting_ = false;
    bool paintRequested_ = true;
    bool surfaceOnly_ = false;
};

// Called by whatever fills a window's surface (a buffer swap) once it is done.
void SurfaceChanged(HWND hwnd);

// Brings a window's client size and surface in line with its widget and sends
// WM_SIZE when the size in device pixels changed. Shared by every widget kind.
void SyncClientSize(HWND hwnd, QWidget* widget);

}  // namespace platform
