#include "platform/window/WindowWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "platform/core/Messages.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowOnScreen.h"

namespace platform {

WindowWidget::WindowWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd)
{
    // The window paints every pixel of its client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

QRect WindowWidget::DeviceRect(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QWidget* window = widget->window();
    const QRect logical(widget->mapTo(window, QPoint()), widget->size());
    // Qt paints a widget on the device pixels between its edges, each edge
    // rounded by itself: a widget at a fraction of a device pixel is not
    // as many device pixels as its size alone says.
    auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    int right = device(logical.x() + logical.width());
    int bottom = device(logical.y() + logical.height());
    // Nor is the window: what it has beyond its native window is not shown.
    if (const std::optional<QSize> native = NativeDeviceSize(window)) {
        right = std::min(right, native->width());
        bottom = std::min(bottom, native->height());
    }
    const QPoint origin(device(logical.x()), device(logical.y()));
    return QRect(origin, QSize(std::max(right - origin.x(), 0), std::max(bottom - origin.y(), 0)));
}

QSize WindowWidget::DeviceSize(const QWidget* widget) { return DeviceRect(widget).size(); }

void SyncClientSize(HWND hwnd, QWidget* widget)
{
    if (!IsLiveWindow(hwnd))
        return;
    const QSize size = WindowWidget::DeviceSize(widget);
    if (size.width() == hwnd->clientWidth && size.height() == hwnd->clientHeight)
        return;
    hwnd->clientWidth = size.width();
    hwnd->clientHeight = size.height();
    hwnd->surface.Resize(size.width(), size.height());
    if (hwnd->owner) {
        const UINT kind = widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        hwnd->owner->ReceiveMessage(WM_SIZE, kind,
                                    MAKELONG(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
    }
}

void WindowWidget::SyncClientSize() { platform::SyncClientSize(hwnd_, this); }

void WindowWidget::resizeEvent(QResizeEvent*) { SyncClientSize(); }

void WindowWidget::showEvent(QShowEvent*) { SyncClientSize(); }

void WindowWidget::paintEvent(QPaintEvent*)
{
    if (!IsLiveWindow(hwnd_))
        return;
    SyncClientSize();
    // Qt repaints for its own reasons too (exposure, resize), and each is a
    // paint of the window; only a repaint asked for by a swap alone just
    // shows the surface.
    const bool surfaceOnly = surfaceOnly_ && !paintRequested_;
    surfaceOnly_ = false;
    paintRequested_ = false;
    if (hwnd_->owner && !surfaceOnly) {
        painting_ = true;
        hwnd_->owner->ReceiveMessage(WM_PAINT, 0, 0);
        painting_ = false;
    }
    if (!IsLiveWindow(hwnd_))
        return;
    QPainter painter(this);
    const QImage image = hwnd_->surface.Shown();
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // The surface runs bottom row first: the painter turns it upright. It is
    // in device pixels, put on the widget's own device pixels one to one:
    // in logical pixels its place and size may be fractions.
    const qreal ratio = devicePixelRatioF();
    const QRect device = DeviceRect(this);
    const QPointF origin = QPointF(device.topLeft()) / ratio - QPointF(mapTo(window(), QPoint()));
    const QSizeF size = QSizeF(image.size()) / ratio;
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.drawImage(QRectF(QPointF(origin.x(), height() - origin.y() - size.height()), size), image,
                      QRectF(image.rect()));
}

void WindowWidget::RequestPaint()
{
    paintRequested_ = true;
    update();
}

void WindowWidget::ShowSurface()
{
    if (painting_)
        return;
    if (!paintRequested_)
        surfaceOnly_ = true;
    update();
}

void SurfaceChanged(HWND hwnd)
{
    if (!IsLiveWindow(hwnd) || !hwnd->widget)
        return;
    if (auto* widget = dynamic_cast<WindowWidget*>(hwnd->widget))
        widget->ShowSurface();
    else
        hwnd->widget->update();
}

}  // namespace platform
