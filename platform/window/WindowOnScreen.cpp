/*
 * Asks the X11 server through Xlib where a top-level window stands and how large it is. Both
 * queries need an X11 connection, a top-level widget and a native window that already exists;
 * otherwise the position falls back to Qt's geometry and the size to no value.
 */
#include "platform/window/WindowOnScreen.h"

#include <QGuiApplication>
#include <QWidget>
#include <X11/Xlib.h>

namespace platform {

namespace {

Display* X11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

bool PlacedByDisplayServer(const QWidget* window) { return X11Display() && window->isWindow(); }

bool PlacedByCompositor() { return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QPoint WindowOriginOnScreen(const QWidget* window)
{
    const QPoint recorded = window->geometry().topLeft();
    Display* display = X11Display();
    // winId() creates the native window when there is none yet, so this query tests
    // WA_WState_Created before calling it.
    if (!display || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return recorded;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(display, static_cast<::Window>(window->winId()), DefaultRootWindow(display), 0, 0, &x,
                               &y, &child))
        return recorded;
    // The server counts in device pixels.
    return QPoint(x, y) / window->devicePixelRatioF();
}

std::optional<QSize> NativeDeviceSize(const QWidget* window)
{
    Display* display = X11Display();
    if (!display || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // Xlib fills in every result, but only width and height are used. They exclude the border, and
    // x and y would be relative to the parent window, not to the screen.
    if (!XGetGeometry(display, static_cast<::Window>(window->winId()), &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace platform
