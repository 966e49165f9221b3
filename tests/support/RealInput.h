// Real input for suites that run on a desktop of their own (Xvfb with a
// window manager): every press, move and key goes through the X server
// (xdotool, by the XTEST extension), as a person's would, and reaches the
// program through Qt's own X11 event handling.
//
// The program under test runs in the test's process, so every call here keeps
// Qt's event loop turning while it waits: an input that opens a modal dialog
// (a nested loop) does not stall the waiting, and a helper called from inside
// that nested loop (a timer answering the dialog) works the same way.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace real_input {

// Turns the event loop until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Runs xdotool with these arguments; true when it ended with status 0 and
// the program has handled what it sent (Synced). Every input below returns
// only then, so what a test checks next sees the input's effect on Qt's own
// state; what the window manager does about it, it waits for itself.
bool Xdotool(const QStringList& arguments);

// One key or chord in xdotool's names: "ctrl+s", "F10", "alt+f", "Escape".
bool Key(const QString& keys);
// Types text as key presses.
bool Type(const QString& text);
// The pointer to a point on the screen (global, device pixels).
bool MoveTo(QPoint screen);
// Button 1 (left), 2 (middle) or 3 (right) at a point on the screen.
bool Click(QPoint screen, int button = 1);
bool DoubleClick(QPoint screen);
// Press at `from`, move in `steps` even steps to `to`, release there.
bool Drag(QPoint from, QPoint to, int steps = 8, int button = 1);
// A button held down at a point, and let go wherever the pointer is: the
// two ends of a drag whose moves a test makes (and checks) itself.
bool Press(QPoint screen, int button = 1);
bool Release(int button = 1);

// The screen point of a widget's local point, and of its centre: from where
// the display server shows the widget's top-level window, not from Qt's own
// record of it, which can lag behind the window manager's moves (a click
// aimed by that record lands beside its target).
QPoint OnScreen(const QWidget* widget, QPoint local);
QPoint CentreOf(const QWidget* widget);

// Waits until a top-level window the window manager takes in is there for
// input: shown, decorated, active, placed where it stays (its placement no
// longer being made again) and where Qt has it as the server does. On
// failure, says which of these is not so.
::testing::AssertionResult AwaitPlaced(const QWidget* window, int milliseconds = 20000);

// Waits until the window a widget lies in (a menu, a drop-down list, a
// dialog) shows on the screen, mapped and exposed, there to take a click.
bool AwaitShown(const QWidget* widget, int milliseconds = 5000);

// The whole screen as a PNG (ImageMagick's import); true when written.
bool Screenshot(const QString& path);

// True when a window manager manages the screen (what these suites assume).
bool WindowManagerRuns();

}  // namespace real_input
