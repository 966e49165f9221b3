#include "platform/window/WindowWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "platform/core/Messages.h"
#include "platform/window/WindowHandle.h"

namespace platform {

WindowWidget::WindowWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd)
{
    // The window paints every pixel of its client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

QSize WindowWidget::DeviceSize(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(widget->width() * ratio)),
                 static_cast<int>(std::lround(widget->height() * ratio)));
}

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
    // in device pixels: the painter's device transform maps the logical
    // rectangle back onto them one to one.
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.drawImage(QRectF(rect()), image, QRectF(image.rect()));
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
