// What the X server shows of the program under test, asked through a
// connection of the burst's own (Xlib): its windows, their places and
// decorations, which of them holds the keyboard focus, who owns the window
// under a point, and whether the program still answers a _NET_WM_PING.
//
// A window counts as the program's when the program's X connection made it:
// every window id a connection creates carries that connection's resource
// base, and the base is learnt from a window whose _NET_WM_PID is the
// program's process. So the menus and tooltips (override-redirect windows
// without _NET_WM_PID) count as its own, and the window manager's frames and
// menus do not.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace burst {

using WindowId = unsigned long;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

// What the window manager was told a window is for.
enum class WindowKind { Normal, Dialog, Tool, Other };

// One top-level window of the program that the window manager manages.
struct ManagedWindow {
    WindowId id = 0;
    Rect client;  // on the screen
    Rect frame;   // the client with the window manager's decoration around it
    std::string title;
    WindowKind kind = WindowKind::Other;
    bool transient = false;  // WM_TRANSIENT_FOR names another window
    bool viewable = false;
};

// Who a press at a point would reach.
enum class Owner { Program, ProgramPopup, Decoration, Foreign, Nothing };

struct PointOwner {
    Owner owner = Owner::Nothing;
    WindowId window = 0;  // the program's window, or its decorated client
};

class Desktop {
public:
    // Connects to $DISPLAY; null when there is none.
    static std::unique_ptr<Desktop> Open();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Rect Screen() const;
    bool WindowManagerRuns();

    // The program's managed windows, bottom of the stack first.
    std::vector<ManagedWindow> WindowsOf(pid_t program);
    // The program's override-redirect windows on the screen (menus, lists,
    // tooltips), bottom first.
    std::vector<Rect> PopupsOf(pid_t program);
    // A menu or other override-redirect window of someone else's (the window
    // manager's menus) is on the screen.
    bool ForeignPopupShown(pid_t program);
    PointOwner At(Point point, pid_t program);
    bool FocusIsWith(pid_t program);

    // Asks the window manager to raise and focus a window, as a taskbar does.
    void Activate(WindowId window);

    // Sends _NET_WM_PING to a window and waits for the answer, which the
    // program's user-interface thread gives while it handles events: false
    // when none comes in time.
    bool Ping(WindowId window, std::chrono::milliseconds limit);

private:
    struct Connection;
    explicit Desktop(std::unique_ptr<Connection> connection);
    std::optional<unsigned long> ResourceBaseOf(pid_t program);

    std::unique_ptr<Connection> x_;
};

}  // namespace burst
