#include "tests/real_burst/BurstActions.h"

#include <algorithm>
#include <array>

#include "tests/real_burst/BurstInput.h"

namespace burst {
namespace {

// The frame's layout, in its client area's pixels: the menu bar on top, the
// toolbar docked below it (with its grip at its left end), the status bar at
// the bottom. A bar may sit elsewhere by now; these are where a person would
// look for it first.
constexpr int kMenuBarBottom = 20;
constexpr int kDockedBarDepth = 30;
constexpr int kStatusBarHeight = 25;

const std::array kAccelerators = {"ctrl+n",      "ctrl+o",       "ctrl+s", "ctrl+p",        "ctrl+z",
                                  "ctrl+x",      "ctrl+c",       "ctrl+v", "alt+BackSpace", "shift+Delete",
                                  "ctrl+Insert", "shift+Insert", "F6",     "shift+F6"};
const std::array kMenuKeys = {"F10", "alt", "alt+f", "alt+e", "alt+v", "alt+h", "alt+f", "alt+f"};
// Inside a menu or a dialog: moving about, choosing, leaving, and the
// menus' mnemonic letters.
const std::array kNavigationKeys = {"Down",   "Down",      "Up",    "Left", "Right", "Return",    "Escape",
                                    "Tab",    "shift+Tab", "space", "Home", "End",   "Page_Down", "BackSpace",
                                    "Delete", "n",         "o",     "s",    "a",     "p",         "v",
                                    "r",      "x",         "t",     "u",    "c",     "KP_Enter"};
const std::array kOtherKeys = {"Escape", "Return", "Tab", "F1", "F2", "F5", "F12", "Up", "Down", "space", "a", "q"};
const std::array kExtensions = {"", "", "", ".bmp", ".dib", ".txt", ".BMP"};

std::string Describe(Point point)
{
    std::string text = "(";
    text += std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    return text;
}

Point Within(const Rect& rect, StepRandom& random)
{
    return {rect.x + random.Below(std::max(1, rect.width)), rect.y + random.Below(std::max(1, rect.height))};
}

// A point of the client area, given relative to it and held inside it.
Point InClient(const ManagedWindow& window, int x, int y)
{
    const Rect& client = window.client;
    return {client.x + std::clamp(x, 0, client.width - 1), client.y + std::clamp(y, 0, client.height - 1)};
}

// Folders and files a person may type into a file dialog's name field to
// go there or to save there: the ones that cannot take a file, that hold
// files no dialog may read to list them, the scratch folder's own. Nothing
// outside the scratch folder can be written whatever is typed: the program
// runs confined.
const std::array kTypedPlaces =
    {"/proc", "/proc/pic", "/dev", "/", "..", "~", "pictures", "pipe", "notes.txt", "sphere.bmp", "/missing/picture"};

// A name a person might type into a file name field: mostly letters and
// digits with an extension or none, now and then a place from the list above.
std::string RandomName(StepRandom& random)
{
    if (random.Chance(20))
        return kTypedPlaces[random.Below(static_cast<int>(kTypedPlaces.size()))];
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(1, kLetters[random.Below(26)]);
    const int length = random.Between(0, 7);
    for (int i = 0; i < length; ++i)
        name += kLetters[random.Below(sizeof kLetters - 1)];
    return name + kExtensions[random.Below(static_cast<int>(kExtensions.size()))];
}

class Actor {
public:
    Actor(Desktop& desktop, const Scene& scene, StepRandom& random) : desktop_(desktop), scene_(scene), random_(random)
    {
    }

    std::string Act()
    {
        if (desktop_.ForeignPopupShown(scene_.program)) {
            // The window manager's menu holds the keyboard; Escape closes it.
            Key("Escape");
            return "the window manager's menu is open: Escape";
        }
        if (!scene_.popups.empty())
            return InPopup();
        if (const ManagedWindow* dialog = scene_.TopDialog())
            return InDialog(*dialog);
        if (const ManagedWindow* main = scene_.Main())
            return AtFrame(*main);
        if (const ManagedWindow* bar = scene_.FloatingBar())
            return AtFloatingBar(*bar);
        return "nothing of the program's on the screen";
    }

private:
    // Presses only where the program's window (or, when `decoration`, its
    // frame's decoration) is.
    bool Pressable(Point point, bool decoration = false)
    {
        const PointOwner owner = desktop_.At(point, scene_.program);
        return owner.owner == Owner::Program || owner.owner == Owner::ProgramPopup ||
               (decoration && owner.owner == Owner::Decoration);
    }

    std::string ClickAt(const std::string& what, Point point, int button = 1, int count = 1, bool decoration = false)
    {
        if (!Pressable(point, decoration))
            return what + ": skipped, " + Describe(point) + " is not the program's";
        burst::Click(point, button, count);
        std::string text = what + ": ";
        text += count == 2 ? "double-click" : button == 3 ? "right-click" : button == 2 ? "middle-click" : "click";
        return text + " at " + Describe(point);
    }

    std::string DragFrom(const std::string& what, Point from, Point to, bool decoration = false)
    {
        if (!Pressable(from, decoration))
            return what + ": skipped, " + Describe(from) + " is not the program's";
        const int steps = std::array{1, 2, 3, 6, 10, 16}[random_.Below(6)];
        burst::Drag(from, to, steps);
        return what + ": drag " + Describe(from) + " -> " + Describe(to) + " in " + std::to_string(steps) +
               (steps == 1 ? " step" : " steps");
    }

    // Keys reach the program only while it has the focus; else a person
    // would first bring its window forward, and so does the burst.
    std::string KeyIn(const std::string& what, const std::string& chord)
    {
        if (!scene_.focused) {
            if (const ManagedWindow* top = scene_.Top())
                desktop_.Activate(top->id);
            return what + ": the focus was elsewhere, window brought forward instead of " + chord;
        }
        burst::Key(chord);
        return what + ": key " + chord;
    }

    std::string TypeIn(const std::string& what, const std::string& text)
    {
        if (!scene_.focused) {
            if (const ManagedWindow* top = scene_.Top())
                desktop_.Activate(top->id);
            return what + ": the focus was elsewhere, window brought forward instead of typing";
        }
        burst::Type(text);
        return what + ": typed \"" + text + "\"";
    }

    template <typename Keys> const char* OneOf(const Keys& keys)
    {
        return keys[random_.Below(static_cast<int>(keys.size()))];
    }

    // A menu, list or tooltip is open: choose in it, move in it by keys, or
    // press beside it (which closes it).
    std::string InPopup()
    {
        const Rect& popup = scene_.popups.back();
        switch (random_.Weighted({55, 35, 10})) {
        case 0: return ClickAt("open menu", Within(popup, random_));
        case 1: return KeyIn("open menu", OneOf(kNavigationKeys));
        default:
            if (const ManagedWindow* top = scene_.Top())
                return ClickAt("beside the open menu", Within(top->client, random_));
            return KeyIn("open menu", "Escape");
        }
    }

    // A dialog or message box is on top: fill it in, answer it, leave it.
    std::string InDialog(const ManagedWindow& dialog)
    {
        const std::string what = "dialog \"" + dialog.title + "\"";
        switch (random_.Weighted({25, 14, 10, 30, 6, 12, 3, 2})) {
        case 0: {
            if (!scene_.focused)
                return TypeIn(what, "");
            std::string text = what + ": ";
            if (random_.Chance(40)) {
                burst::Key("ctrl+a");
                text += "ctrl+a, ";
            }
            const std::string name = RandomName(random_);
            const int delay = random_.Between(20, 150);
            burst::Type(name, delay);
            text += "typed \"" + name + "\" (" + std::to_string(delay) + " ms a key)";
            if (random_.Chance(50)) {
                burst::Key("Return");
                text += ", Return";
            }
            return text;
        }
        case 1: return KeyIn(what, random_.Chance(80) ? "Return" : "KP_Enter");
        case 2: return KeyIn(what, "Escape");
        case 3: return ClickAt(what, Within(dialog.client, random_));
        case 4: return ClickAt(what, Within(dialog.client, random_), 1, 2);
        case 5: return KeyIn(what, OneOf(kNavigationKeys));
        case 6: return KeyIn(what, std::string("alt+") + "abcdefghilmnoprstuvwy"[random_.Below(21)]);
        default: return DragFrom(what, Within(dialog.client, random_), Within(dialog.client, random_));
        }
    }

    // Where a docked toolbar's grip would be on each edge of the frame.
    Point GripOnSomeEdge(const ManagedWindow& main)
    {
        const int width = main.client.width, height = main.client.height;
        const int barTop = kMenuBarBottom + 2, barBottom = height - kStatusBarHeight - 2;
        switch (random_.Weighted({50, 17, 17, 16})) {
        case 0:  // top: the grip's dots at the bar's left end
            return InClient(main, random_.Between(1, 8), random_.Between(barTop, barTop + kDockedBarDepth - 4));
        case 1:  // left: a vertical bar's grip is at its top
            return InClient(main, random_.Between(1, kDockedBarDepth - 4), random_.Between(barTop, barTop + 8));
        case 2:  // right
            return InClient(main, width - random_.Between(2, kDockedBarDepth - 2), random_.Between(barTop, barTop + 8));
        default:  // bottom, above the status bar
            return InClient(main, random_.Between(1, 8), random_.Between(barBottom - kDockedBarDepth + 4, barBottom));
        }
    }

    // Where a dragged bar is let go: in the view, on an edge of the frame
    // (where it docks), on the other bar, or beyond the frame.
    Point DropPoint(const ManagedWindow& main)
    {
        const int width = main.client.width, height = main.client.height;
        switch (random_.Weighted({35, 10, 10, 10, 10, 10, 15})) {
        case 0: return InClient(main, random_.Between(40, width - 40), random_.Between(80, height - 60));
        case 1:
            return InClient(main, random_.Between(0, 10), random_.Between(kMenuBarBottom, height - kStatusBarHeight));
        case 2: return InClient(main, width - 1 - random_.Between(0, 10), random_.Between(kMenuBarBottom, height - 30));
        case 3:
            return InClient(main, random_.Between(0, width - 1), random_.Between(kMenuBarBottom, kMenuBarBottom + 12));
        case 4:
            return InClient(main, random_.Between(0, width - 1),
                            random_.Between(height - kStatusBarHeight - 12, height - kStatusBarHeight));
        case 5:
            return InClient(main, random_.Between(0, width - 1),
                            random_.Between(height - kStatusBarHeight, height - 1));
        default: {
            const Rect screen = desktop_.Screen();
            return {random_.Below(screen.width), random_.Below(screen.height)};
        }
        }
    }

    std::string AtFrame(const ManagedWindow& main)
    {
        const int width = main.client.width, height = main.client.height;
        const ManagedWindow* bar = scene_.FloatingBar();
        const Point inView = InClient(main, random_.Between(0, width - 1),
                                      random_.Between(kMenuBarBottom + kDockedBarDepth, height - kStatusBarHeight - 1));
        const Point inTopBand = InClient(main, random_.Between(0, std::min(width, 260)),
                                         random_.Between(kMenuBarBottom + 1, kMenuBarBottom + kDockedBarDepth - 2));
        const Point inStatusBar = InClient(main, random_.Between(0, width - 1),
                                           random_.Between(height - kStatusBarHeight + 1, height - 1));
        switch (random_.Weighted({24, 20, 10, 4, 20, 20, 6, 8, 4, 20, 10, 6, 2, bar ? 24 : 0, 4, 4, 1, 1})) {
        case 0: return KeyIn("frame", OneOf(kAccelerators));
        case 1: return KeyIn("frame", OneOf(kMenuKeys));
        case 2: return KeyIn("frame", OneOf(kOtherKeys));
        case 3: return TypeIn("frame", RandomName(random_));
        case 4:
            return ClickAt("menu bar", InClient(main, random_.Between(0, 200), random_.Between(1, kMenuBarBottom - 2)));
        case 5: return ClickAt("toolbar", inTopBand);
        case 6: {
            const Point point = std::array{inTopBand, inStatusBar, inView}[random_.Below(3)];
            return ClickAt("bars and view", point, 3);
        }
        case 7: return ClickAt("view", inView, random_.Chance(85) ? 1 : 2);
        case 8: return ClickAt("view", inView, 1, 2);
        case 9: return DragFrom("toolbar grip", GripOnSomeEdge(main), DropPoint(main));
        case 10: {
            const bool fromToolbar = random_.Chance(50);
            return DragFrom(fromToolbar ? "toolbar" : "status bar", fromToolbar ? inTopBand : inStatusBar,
                            DropPoint(main));
        }
        case 11: return DragFrom("view", inView, DropPoint(main));
        case 12: {
            const Point point = std::array{inView, inTopBand, inStatusBar}[random_.Below(3)];
            if (!Pressable(point))
                return "wheel: skipped, " + Describe(point) + " is not the program's";
            const bool away = random_.Chance(50);
            const int notches = random_.Between(1, 4);
            Wheel(point, away, notches);
            return "wheel " + std::string(away ? "up" : "down") + " x" + std::to_string(notches) + " at " +
                   Describe(point);
        }
        case 13: return AtFloatingBar(*bar);
        case 14: {
            // The title's middle: clear of the window menu icon on the left and
            // the buttons on the right.
            const Point title{main.frame.x + random_.Between(main.frame.width / 4, main.frame.width * 3 / 4),
                              main.frame.y + std::max(1, (main.client.y - main.frame.y) / 2)};
            return ClickAt("frame title", title, 1, 2, true);
        }
        case 15: {
            const Point title{main.frame.x + random_.Between(main.frame.width / 4, main.frame.width * 3 / 4),
                              main.frame.y + std::max(1, (main.client.y - main.frame.y) / 2)};
            // Anywhere the title stays in reach, as a person leaves a window.
            const Rect screen = desktop_.Screen();
            const Point to{std::clamp(title.x + random_.Between(-300, 300), 0, screen.width - 1),
                           random_.Between(0, screen.height / 3)};
            return DragFrom("frame title", title, to, true);
        }
        case 16: {
            // The rightmost button of the title bar closes the window.
            const int titleHeight = main.client.y - main.frame.y;
            const Point close{main.frame.Right() - std::max(2, titleHeight / 2) - 1,
                              main.frame.y + std::max(1, titleHeight / 2)};
            return ClickAt("frame's close button", close, 1, 1, true);
        }
        default: return KeyIn("frame", "alt+F4");
        }
    }

    // The toolbar floats: move it by its title, resize it by its corner, let
    // it dock by double-clicking its title, press its buttons, drag its grip.
    std::string AtFloatingBar(const ManagedWindow& bar)
    {
        const int titleHeight = bar.client.y - bar.frame.y;
        const Point title{bar.frame.x + random_.Between(std::min(bar.frame.width / 2, 20),
                                                        std::max(bar.frame.width / 2, bar.frame.width - 40)),
                          bar.frame.y + std::max(1, titleHeight / 2)};
        const ManagedWindow* main = scene_.Main();
        const Rect screen = desktop_.Screen();
        const Point anywhere = main ? DropPoint(*main)
                                    : Point{random_.Below(screen.width), random_.Below(screen.height)};
        switch (random_.Weighted({30, 10, 20, 15, 15, 10})) {
        case 0: return DragFrom("floating toolbar's title", title, anywhere, true);
        case 1: return ClickAt("floating toolbar's title", title, 1, 2, true);
        case 2: return ClickAt("floating toolbar", Within(bar.client, random_));
        case 3: {
            const Point corner{bar.frame.Right() - 2, bar.frame.Bottom() - 2};
            const Point to{corner.x + random_.Between(-120, 240), corner.y + random_.Between(-60, 200)};
            return DragFrom("floating toolbar's corner", corner, to, true);
        }
        case 4:
            return DragFrom("floating toolbar's grip", InClient(bar, random_.Between(1, 8), random_.Between(1, 20)),
                            anywhere);
        default: return DragFrom("floating toolbar", Within(bar.client, random_), anywhere);
        }
    }

    Desktop& desktop_;
    const Scene& scene_;
    StepRandom& random_;
};

}  // namespace

std::string SendRandomAction(Desktop& desktop, const Scene& scene, StepRandom& random)
{
    return Actor(desktop, scene, random).Act();
}

}  // namespace burst
