/*
 * Drives the program with real pointer and key events by running xdotool as a child process, and
 * waits for their effects. Input helpers build on Xdotool, which runs the command through
 * RunTurning and then syncs; pointer actions first go through MoveTo. WaitUntil is the loop under
 * all of this: it turns Qt's events while it polls, as the program being driven lives in the same
 * process. A test usually awaits its window first, then takes a point from OnScreen or CentreOf
 * and passes it to a pointer helper. Failures come back as false or a failed assertion result.
 */
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/window/OuterPlacement.h"
#include "platform/window/WindowOnScreen.h"
#include "tests/support/InputSync.h"

namespace real_input {
namespace {

// An external command, run while the event loop keeps turning.
bool RunTurning(const QString& program, const QStringList& arguments, int milliseconds = 10000)
{
    QProcess process;
    // The tool's error messages appear in the test's own error output, which explains a bare
    // false.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(milliseconds))
        return false;
    // A blocking wait here would stop the program from handling the very input the command sends.
    // The time limit counts anew after the start.
    const bool ended = WaitUntil([&process] { return process.state() == QProcess::NotRunning; }, milliseconds);
    if (!ended) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList At(QPoint screen) { return {QString::number(screen.x()), QString::number(screen.y())}; }

}  // namespace

// The condition is tested before the clock, so one that already holds succeeds without handling
// any event, even with a limit of 0. An event that opens a modal dialog returns here only when the
// dialog closes, and the limit is next checked then.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool Xdotool(const QStringList& arguments) { return RunTurning("xdotool", arguments) && Synced(); }

// Modifiers still held down are lifted for the key press, so they do not turn it into another
// chord.
bool Key(const QString& keys) { return Xdotool({"key", "--clearmodifiers", keys}); }

// At 12 ms a key, 800 characters take about 9.6 s, close to RunTurning's default limit of 10 s.
bool Type(const QString& text) { return Xdotool({"type", "--delay", "12", text}); }

bool MoveTo(QPoint screen)
{
    // xdotool's --sync waits for the pointer to move, which it never does
    // when the pointer is there already.
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Qt gives the position in its own units, so it is scaled to device pixels first: at a ratio
    // of 2, (50, 40) matches the target (100, 80).
    if (primary && QCursor::pos(primary) * primary->devicePixelRatio() == screen)
        return true;
    return Xdotool(QStringList{"mousemove", "--sync"} + At(screen));
}

bool Click(QPoint screen, int button) { return MoveTo(screen) && Xdotool({"click", QString::number(button)}); }

// Both clicks come from one command, 80 ms apart; two calls of Click would put a process start and
// a sync between them and could miss the double-click interval.
bool DoubleClick(QPoint screen) { return MoveTo(screen) && Xdotool({"click", "--repeat", "2", "--delay", "80", "1"}); }

bool Drag(QPoint from, QPoint to, int steps, int button)
{
    // Each press and move is handled before the next is sent (Xdotool syncs),
    // as a hand's are, however slowly the program runs.
    if (!MoveTo(from) || !Xdotool({"mousedown", QString::number(button)}))
        return false;
    bool moved = true;
    for (int step = 1; step <= steps && moved; ++step) {
        // Multiplying first keeps rounding errors from adding up, and the last step lands exactly
        // on the end. From 0 to 10 in 8 steps, x goes 1, 3, 4, 5 and so on to 10.
        const QPoint point = from + (to - from) * step / steps;
        moved = MoveTo(point);
    }
    // Release even after a failed move, so no button stays held for later cases.
    const bool released = Xdotool({"mouseup", QString::number(button)});
    return moved && released;
}

bool Press(QPoint screen, int button) { return MoveTo(screen) && Xdotool({"mousedown", QString::number(button)}); }

bool Release(int button) { return Xdotool({"mouseup", QString::number(button)}); }

QPoint OnScreen(const QWidget* widget, QPoint local)
{
    // Within the top-level window Qt places every widget itself, so its
    // record of where the widget lies in the window holds.
    const QWidget* window = widget->window();
    // The sum is in Qt's units and is scaled once at the end: origin (100, 50) plus (10, 20) at a
    // ratio of 1.5 gives (165, 105).
    return (platform::WindowOriginOnScreen(window) + widget->mapTo(window, local)) * widget->devicePixelRatioF();
}

QPoint CentreOf(const QWidget* widget) { return OnScreen(widget, widget->rect().center()); }

::testing::AssertionResult AwaitPlaced(const QWidget* window, int milliseconds)
{
    // With no window manager nothing decorates the frame.
    const bool decorated = WindowManagerRuns();
    // All conditions must hold in the same poll. The window handle is tested before it is used, as
    // a widget not yet shown may have none.
    auto placed = [window, decorated] {
        return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
               (!decorated || !window->windowHandle()->frameMargins().isNull()) && window->isActiveWindow() &&
               !platform::OuterPlacementSettling(window) &&
               platform::WindowOriginOnScreen(window) == window->geometry().topLeft();
    };
    if (WaitUntil(placed, milliseconds))
        return ::testing::AssertionSuccess();
    // State is read afresh for the message, so it can differ slightly from what the last poll saw.
    const QPoint server = platform::WindowOriginOnScreen(window);
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return ::testing::AssertionFailure() << "the window is not placed for input after " << milliseconds
                                         << " ms: visible " << window->isVisible() << ", exposed "
                                         << (window->windowHandle() && window->windowHandle()->isExposed())
                                         << ", decorated " << !frame.isNull() << ", active " << window->isActiveWindow()
                                         << ", still being placed " << platform::OuterPlacementSettling(window)
                                         << ", Qt has it at " << window->geometry().x() << "," << window->geometry().y()
                                         << ", the server at " << server.x() << "," << server.y();
}

// Asks less than AwaitPlaced: menus and drop-down lists need not be active or have a frame.
bool AwaitShown(const QWidget* widget, int milliseconds)
{
    const QWidget* window = widget->window();
    return WaitUntil(
               [window] {
                   return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
               },
               milliseconds) &&
           Synced(milliseconds);
}

// No sync follows, because nothing was sent to the program; the event loop still turns, so it can
// go on painting during the capture.
bool Screenshot(const QString& path) { return RunTurning("import", {"-window", "root", path}); }

bool WindowManagerRuns()
{
    QProcess process;
    process.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    // The printed text decides, not the exit status: xprop shows a window id when the property is
    // set on the root window and "not found" otherwise. If xprop cannot run, the answer is false,
    // and AwaitPlaced then does not wait for a frame.
    return process.waitForFinished(5000) && process.readAllStandardOutput().contains("window id");
}

}  // namespace real_input
