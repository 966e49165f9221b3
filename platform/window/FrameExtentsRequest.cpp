#include "platform/window/FrameExtentsRequest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

// How long the window manager's answer is waited for. The window is not yet
// on screen meanwhile; a manager that does not answer in this time leaves the
// placement to be made again once the window shows.
constexpr int kLongestWaitMilliseconds = 500;
constexpr unsigned long kPollMicroseconds = 2000;

Display* X11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

struct XFreeDeleter {
    void operator()(unsigned char* data) const
    {
        if (data)
            XFree(data);
    }
};
using XData = std::unique_ptr<unsigned char, XFreeDeleter>;

// The 32-bit items of a window's property of the given type; empty where
// the window has none.
std::vector<unsigned long> Cardinals(Display* display, ::Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &actualFormat,
                                          &count, &remaining, &raw);
    XData data(raw);
    if (status != Success || actualType != type || actualFormat != 32 || !data)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data.get());
    return std::vector<unsigned long>(items, items + count);
}

// Whether a window manager runs that takes frame-extents requests: the root
// names a check window which names itself (else the name is left over from a
// manager that has gone), and the manager lists the request as supported.
bool ManagerNamed(Display* display)
{
    const ::Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::vector<unsigned long> named = Cardinals(display, root, check, XA_WINDOW);
    if (named.size() != 1 || named[0] == None)
        return false;
    const std::vector<unsigned long> itself = Cardinals(display, static_cast<::Window>(named[0]), check, XA_WINDOW);
    return itself.size() == 1 && itself[0] == named[0];
}

bool ManagerTakesRequests(Display* display, Atom request)
{
    if (!ManagerNamed(display))
        return false;
    const ::Window root = DefaultRootWindow(display);
    const std::vector<unsigned long> supported = Cardinals(display, root, XInternAtom(display, "_NET_SUPPORTED", False),
                                                           XA_ATOM);
    for (unsigned long atom : supported)
        if (atom == request)
            return true;
    return false;
}

}  // namespace

std::optional<QMargins> AnnouncedFrameExtents(QWidget* window)
{
    Display* display = X11Display();
    if (!display || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const std::vector<unsigned long> found = Cardinals(display, static_cast<::Window>(window->winId()), extents,
                                                       XA_CARDINAL);
    if (found.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom, in device pixels.
    const qreal ratio = window->devicePixelRatioF();
    auto logical = [ratio](unsigned long device) {
        return static_cast<int>(std::lround(static_cast<qreal>(device) / ratio));
    };
    return QMargins(logical(found[0]), logical(found[2]), logical(found[1]), logical(found[3]));
}

bool WindowManagerRuns()
{
    Display* display = X11Display();
    return display && ManagerNamed(display);
}

std::optional<QMargins> RequestFrameExtents(QWidget* window)
{
    Display* display = X11Display();
    if (!display || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created) || window->isVisible())
        return std::nullopt;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!ManagerTakesRequests(display, request))
        return std::nullopt;

    const auto native = static_cast<::Window>(window->winId());
    const ::Window root = DefaultRootWindow(display);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = native;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &message);

    // The answer is a property on the window, not an event to it: it is read
    // on the caller's own requests, and no event is taken from Qt's queue.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (const std::optional<QMargins> found = AnnouncedFrameExtents(window))
            return found;
        if (waited.elapsed() >= kLongestWaitMilliseconds)
            return std::nullopt;
        QThread::usleep(kPollMicroseconds);
    }
}

}  // namespace platform
