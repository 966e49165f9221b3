/*
 * Answers questions about one program's windows over a single Xlib connection, which Connection
 * holds together with the interned atoms, the id mask and the ping counter. Most queries first
 * turn the process id into a resource base through ResourceBaseOf and then compare window ids
 * against it. Window lists and positions are read from the server anew in each query, so an answer
 * describes only the moment it was asked. Ping alone reads events, and it empties the shared queue
 * before sending its own request.
 */
#include "tests/real_burst/Desktop.h"

#include <sys/select.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <xcb/xcb.h>

namespace burst {
namespace {

// Windows come and go between two questions about them; an error about a
// window that has just gone is expected and answered by leaving it out.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Atoms {
    Atom clientList, clientListStacking, pid, frameExtents, wmName, utf8, windowType, typeNormal, typeDialog,
        typeUtility, typeToolbar, protocols, ping, activeWindow, wmCheck;
};

Atoms InternAtoms(Display* display)
{
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    // The values are matched to the fields of Atoms by position, so both lists must keep the same
    // order.
    return {atom("_NET_CLIENT_LIST"),
            atom("_NET_CLIENT_LIST_STACKING"),
            atom("_NET_WM_PID"),
            atom("_NET_FRAME_EXTENTS"),
            atom("_NET_WM_NAME"),
            atom("UTF8_STRING"),
            atom("_NET_WM_WINDOW_TYPE"),
            atom("_NET_WM_WINDOW_TYPE_NORMAL"),
            atom("_NET_WM_WINDOW_TYPE_DIALOG"),
            atom("_NET_WM_WINDOW_TYPE_UTILITY"),
            atom("_NET_WM_WINDOW_TYPE_TOOLBAR"),
            atom("WM_PROTOCOLS"),
            atom("_NET_WM_PING"),
            atom("_NET_ACTIVE_WINDOW"),
            atom("_NET_SUPPORTING_WM_CHECK")};
}

}  // namespace

// Owns the display, so the early returns in Open close it too once it has been opened.
struct Desktop::Connection {
    Display* display = nullptr;
    Window root = 0;
    Atoms atoms{};
    // The bits of a window id that a client numbers itself; the remaining bits are the base that
    // identifies the connection.
    unsigned long resourceMask = 0;
    long pings = 0;

    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }

    // A property of 32-bit items (cardinals, windows, atoms); empty when the
    // window or the property is missing.
    std::vector<unsigned long> Longs(Window window, Atom property, Atom type)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        // The length is counted in 32-bit units, so at most 4096 items come back. A property of
        // another type than the one asked for yields no items.
        if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                               &data) == Success &&
            data && format == 32) {
            // Xlib delivers 32-bit items as an array of long, which is 8 bytes wide on 64-bit
            // Linux, so reading them as 32-bit integers would give wrong values.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    std::string Title(Window window)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        // The UTF-8 title is preferred, and 1024 units of 32 bits limit it to 4096 bytes. Windows
        // that only set the older WM_NAME are served by the fallback below.
        if (XGetWindowProperty(display, window, atoms.wmName, 0, 1024, False, atoms.utf8, &actualType, &format, &count,
                               &after, &data) == Success &&
            data && format == 8)
            title.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
        if (title.empty()) {
            char* name = nullptr;
            if (XFetchName(display, window, &name) && name)
                title = name;
            if (name)
                XFree(name);
        }
        return title;
    }

    std::optional<XWindowAttributes> Attributes(Window window)
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes))
            return std::nullopt;
        return attributes;
    }

    // A window's rectangle on the screen.
    std::optional<Rect> OnScreen(Window window, const XWindowAttributes& attributes)
    {
        int x = 0, y = 0;
        Window child = 0;
        // The position in the attributes is relative to the parent, which is often the window
        // manager's frame, so the window's origin is translated to root coordinates instead.
        if (!XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
            return std::nullopt;
        return Rect{x, y, attributes.width, attributes.height};
    }

    // The root's children, bottom of the stack first.
    std::vector<Window> TopLevels()
    {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> windows;
        if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) && children)
            windows.assign(children, children + count);
        if (children)
            XFree(children);
        return windows;
    }

    // With a mask of 0x1fffff, window 0x3400007 has the base 0x3400000, and so has every other
    // window made by the same connection.
    unsigned long BaseOf(WindowId window) const { return window & ~resourceMask; }
};

std::unique_ptr<Desktop> Desktop::Open()
{
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display)
        return nullptr;
    // The handler applies to the whole process. Xlib's default one would exit on the first error,
    // such as a query about a window closed a moment earlier.
    XSetErrorHandler(IgnoreErrors);
    connection->root = DefaultRootWindow(connection->display);
    connection->atoms = InternAtoms(connection->display);
    // Every client of one server gets ids under the same mask, which the
    // server states when a connection is set up.
    xcb_connection_t* probe = xcb_connect(DisplayString(connection->display), nullptr);
    // xcb_connect reports failure through an error state on the object it returns, and that object
    // still has to be released with xcb_disconnect.
    if (!probe || xcb_connection_has_error(probe)) {
        if (probe)
            xcb_disconnect(probe);
        return nullptr;
    }
    connection->resourceMask = xcb_get_setup(probe)->resource_id_mask;
    xcb_disconnect(probe);
    // A window answers a ping by sending it back to the root, for the
    // structure and substructure listeners there.
    XSelectInput(connection->display, connection->root, StructureNotifyMask | SubstructureNotifyMask);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Desktop>(new Desktop(std::move(connection)));
}

Desktop::Desktop(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

// Defined here because destroying the unique_ptr needs the complete Connection type, which the
// header only declares.
Desktop::~Desktop() = default;

Rect Desktop::Screen() const
{
    const int screen = DefaultScreen(x_->display);
    return {0, 0, DisplayWidth(x_->display, screen), DisplayHeight(x_->display, screen)};
}

// The root names a check window, and that window must carry the same property naming itself. A
// property left on the root by a window manager that has ended fails the second step, as its
// window is gone.
bool Desktop::WindowManagerRuns()
{
    const auto check = x_->Longs(x_->root, x_->atoms.wmCheck, XA_WINDOW);
    if (check.empty())
        return false;
    const auto self = x_->Longs(check.front(), x_->atoms.wmCheck, XA_WINDOW);
    return !self.empty() && self.front() == check.front();
}

// Finds the first managed window that states this process id and takes its base. Until the program
// has such a window there is no base, and WindowsOf and PopupsOf return empty lists.
std::optional<unsigned long> Desktop::ResourceBaseOf(pid_t program)
{
    for (unsigned long window : x_->Longs(x_->root, x_->atoms.clientList, XA_WINDOW)) {
        const auto pid = x_->Longs(window, x_->atoms.pid, XA_CARDINAL);
        if (!pid.empty() && static_cast<pid_t>(pid.front()) == program)
            return x_->BaseOf(window);
    }
    return std::nullopt;
}

std::vector<ManagedWindow> Desktop::WindowsOf(pid_t program)
{
    std::vector<ManagedWindow> windows;
    const auto base = ResourceBaseOf(program);
    if (!base)
        return windows;
    for (unsigned long id : x_->Longs(x_->root, x_->atoms.clientListStacking, XA_WINDOW)) {
        if (x_->BaseOf(id) != *base)
            continue;
        const auto attributes = x_->Attributes(id);
        // The window may have closed since the list was read, so it is left out here and again if
        // its position can't be had.
        if (!attributes)
            continue;
        const auto client = x_->OnScreen(id, *attributes);
        if (!client)
            continue;
        ManagedWindow window;
        window.id = id;
        window.client = *client;
        window.frame = *client;
        const auto extents = x_->Longs(id, x_->atoms.frameExtents, XA_CARDINAL);
        // The extents come in the order left, right, top, bottom. A client of 800 by 600 at (100,
        // 100) with extents 4, 4, 24, 4 gets a frame of 808 by 628 at (96, 76). Without the
        // property the frame equals the client.
        if (extents.size() == 4) {
            const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
            const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
            window.frame = {client->x - left, client->y - top, client->width + left + right,
                            client->height + top + bottom};
        }
        window.title = x_->Title(id);
        const auto types = x_->Longs(id, x_->atoms.windowType, XA_ATOM);
        // The property lists types in order of preference and only the first is looked at. A
        // window that sets none stays WindowKind::Other.
        if (!types.empty()) {
            const Atom type = types.front();
            window.kind = type == x_->atoms.typeNormal                                     ? WindowKind::Normal
                          : type == x_->atoms.typeDialog                                   ? WindowKind::Dialog
                          : type == x_->atoms.typeUtility || type == x_->atoms.typeToolbar ? WindowKind::Tool
                                                                                           : WindowKind::Other;
        }
        Window owner = 0;
        window.transient = XGetTransientForHint(x_->display, id, &owner) && owner != 0;
        window.viewable = attributes->map_state == IsViewable;
        windows.push_back(std::move(window));
    }
    return windows;
}

std::vector<Rect> Desktop::PopupsOf(pid_t program)
{
    std::vector<Rect> popups;
    const auto base = ResourceBaseOf(program);
    if (!base)
        return popups;
    for (Window window : x_->TopLevels()) {
        if (x_->BaseOf(window) != *base)
            continue;
        const auto attributes = x_->Attributes(window);
        // Input-only windows draw nothing, so they are not counted even when mapped.
        if (!attributes || !attributes->override_redirect || attributes->map_state != IsViewable ||
            attributes->c_class != InputOutput)
            continue;
        if (const auto rect = x_->OnScreen(window, *attributes))
            popups.push_back(*rect);
    }
    return popups;
}

// While the program has no known base, no window can be recognised as its own, so any
// override-redirect window that passes the tests below counts as foreign. Windows only one pixel
// wide or high are disregarded.
bool Desktop::ForeignPopupShown(pid_t program)
{
    const auto base = ResourceBaseOf(program);
    for (Window window : x_->TopLevels()) {
        if (base && x_->BaseOf(window) == *base)
            continue;
        const auto attributes = x_->Attributes(window);
        if (attributes && attributes->override_redirect && attributes->map_state == IsViewable &&
            attributes->c_class == InputOutput && attributes->width > 1 && attributes->height > 1)
            return true;
    }
    return false;
}

// Searches from the top of the stack down in two passes, first the override-redirect windows and
// then the managed ones, and lets the first window containing the point decide. Without a base for
// the program, any window found is reported as Foreign.
PointOwner Desktop::At(Point point, pid_t program)
{
    const auto base = ResourceBaseOf(program);
    const auto ours = [&](unsigned long window) { return base && x_->BaseOf(window) == *base; };

    // Override-redirect windows lie above every managed one.
    const auto topLevels = x_->TopLevels();
    // Both lists run from bottom to top, so they are walked backwards to meet the window the user
    // sees first.
    for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it) {
        const auto attributes = x_->Attributes(*it);
        if (!attributes || !attributes->override_redirect || attributes->map_state != IsViewable ||
            attributes->c_class != InputOutput)
            continue;
        const auto rect = x_->OnScreen(*it, *attributes);
        if (rect && rect->Contains(point))
            return {ours(*it) ? Owner::ProgramPopup : Owner::Foreign, *it};
    }
    const auto stacking = x_->Longs(x_->root, x_->atoms.clientListStacking, XA_WINDOW);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const auto attributes = x_->Attributes(*it);
        if (!attributes || attributes->map_state != IsViewable)
            continue;
        const auto client = x_->OnScreen(*it, *attributes);
        if (!client)
            continue;
        Rect frame = *client;
        const auto extents = x_->Longs(*it, x_->atoms.frameExtents, XA_CARDINAL);
        if (extents.size() == 4)
            frame = {client->x - static_cast<int>(extents[0]), client->y - static_cast<int>(extents[2]),
                     client->width + static_cast<int>(extents[0] + extents[1]),
                     client->height + static_cast<int>(extents[2] + extents[3])};
        if (!frame.Contains(point))
            continue;
        // A foreign window ends the search even if the program has a window beneath it, because
        // the press would not get that far. Its frame and its client are not told apart.
        if (!ours(*it))
            return {Owner::Foreign, *it};
        return {client->Contains(point) ? Owner::Program : Owner::Decoration, *it};
    }
    // No window contains the point, which the default value reports as Owner::Nothing with window
    // 0.
    return {};
}

bool Desktop::FocusIsWith(pid_t program)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->display, &focus, &revert);
    // These two are special values and not window ids, so they must not reach the base comparison.
    if (focus == None || focus == PointerRoot)
        return false;
    const auto base = ResourceBaseOf(program);
    // The focus may lie on a child window that is in no client list; comparing bases recognises it
    // all the same.
    return base && x_->BaseOf(focus) == *base;
}

void Desktop::Activate(WindowId window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->atoms.activeWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked by a pager or taskbar, which the window manager obeys
    event.xclient.data.l[1] = CurrentTime;
    // The request goes to the root with the substructure masks, which is how the window manager
    // comes to receive it. The call returns without waiting for the window to be raised or
    // focused.
    XSendEvent(x_->display, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x_->display);
}

// A limit of zero or less still sends the ping but returns false without looking for an answer.
bool Desktop::Ping(WindowId window, std::chrono::milliseconds limit)
{
    Display* display = x_->display;
    // The selection on the root queues structure events between calls; they are dropped here so
    // that the wait below starts with an empty queue.
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const long token = ++x_->pings;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->atoms.protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x_->atoms.ping);
    event.xclient.data.l[1] = token;  // the answer carries it back: answers to older pings don't count
    event.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever that client has selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Xlib may already have read events from the socket into its own queue, where select can't
        // see them. The queue therefore has to be emptied before each wait, or an answer could sit
        // there unnoticed.
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.window == x_->root &&
                static_cast<Atom>(answer.xclient.data.l[0]) == x_->atoms.ping && answer.xclient.data.l[1] == token)
                return true;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        // Each wait lasts 20 milliseconds at most, so the deadline is checked regularly even when
        // the server sends nothing. The result of select is not needed, since the loop looks at
        // the queue either way.
        timeval wait{0, 20000};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    return false;
}

}  // namespace burst
