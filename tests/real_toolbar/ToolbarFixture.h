// The running program's toolbar as the tests take hold of it: where its grip,
// its floating window's caption, ground and resizing corner are on the
// screen, and whether it shows all of its buttons.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "platform/frame/FloatingToolbar.h"
#include "platform/framework/BarWidgets.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/DesktopAppFixture.h"

namespace app_test {

class ToolbarFixture : public DesktopAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    CToolBar* Bar() const;
    QToolBar* Docked() const;
    platform::frame::FloatingToolbar* Floating() const;
    QMainWindow* Window() const;

    // Where the docked bar shows, or NoToolBarArea while it floats or hides.
    Qt::ToolBarArea DockedArea() const;
    bool FloatsOnScreen() const;

    // The docked bar's grip: its ground before the first button.
    QPoint Grip() const;
    // The floating window on the screen (its caption and frame its own), as
    // the display server shows it: Qt's record can lag behind.
    QRect FloatingInside() const;
    // A point of a widget, on the screen, by where the server shows its
    // window (the frame's or the floating one's).
    QPoint ScreenPoint(const QWidget* widget, QPoint local) const;
    QPoint ScreenCentre(const QWidget* widget) const { return ScreenPoint(widget, widget->rect().center()); }
    // The frame a window manager has put around the floating window.
    QMargins FloatingFrameExtents() const;
    // The floating window's caption, half-way along.
    QPoint Caption() const;
    // A spot of the floating window's own ground: a gap between buttons.
    QPoint FloatingGround() const;
    // The floating window's lower right corner, where its frame resizes it.
    QPoint ResizingCorner() const;
    // The frame's client area (the view, bars, menu and status bar) on screen.
    QRect FrameOnScreen() const;
    QPoint ViewCentre() const;

    // Waits until the floating window shows where the display server has
    // it, for the clicks aimed at it.
    bool FloatingPlaced() const;
    // Drags the docked bar by its grip into the middle of the view, in
    // `steps` moves, and waits until it floats there, placed.
    ::testing::AssertionResult FloatIntoView(int steps = 6);
    // Every button the bar has shows whole, within its docked bar or its
    // floating window, none on top of another, the overflow button hidden.
    ::testing::AssertionResult ShowsAllButtons() const;
    // The floating window's buttons, left to right and row by row.
    std::vector<QToolButton*> FloatingButtons() const;
    // How many rows of buttons the floating window shows.
    int FloatingRows() const;

    // A picture of the screen, kept in $QUELMAR_SCREENSHOT_DIR when it is
    // set (for a person to look at), else in a folder the test removes.
    void Shot(const QString& name);

private:
    QTemporaryDir shots_;
    QTimer idle_;
};

}  // namespace app_test
