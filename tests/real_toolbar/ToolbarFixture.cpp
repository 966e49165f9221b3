/*
 * Turns the running program's toolbar into screen points to aim at and yes-or-no answers to assert
 * on. SetUp starts the program and proves that the bar, its floating window and the docked start
 * are there; the other methods lean on that and look the widgets up afresh at each call. The point
 * finders feed the pointer input, as in FloatIntoView, which drags from Grip to ViewCentre and
 * then waits on FloatsOnScreen and FloatingPlaced in turn. ShowsAllButtons then compares the
 * buttons on show with the docked bar's actions, which serve as the list in both states.
 */
#include "tests/real_toolbar/ToolbarFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QProcess>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "platform/frame/FramePeers.h"
#include "platform/window/WindowOnScreen.h"
#include "tests/support/RealInput.h"

namespace app_test {

using namespace real_input;

void ToolbarFixture::SetUp()
{
    ASSERT_TRUE(StartApp());
    // The program's idle time, which its message loop would give it (the
    // tests turn the loop without waiting): buttons whose commands nobody
    // handles show disabled.
    QObject::connect(&idle_, &QTimer::timeout, [] { theApp.OnIdle(0); });
    idle_.start(50);
    // Checked before Floating and DockedArea, as both dereference what Bar returns.
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(Floating(), nullptr);
    ASSERT_EQ(DockedArea(), Qt::TopToolBarArea);
}

// Also runs when an assertion in SetUp failed; stopping a timer that never started does no harm.
// The timer stops first so that no idle call lands while the base fixture takes things down.
void ToolbarFixture::TearDown()
{
    idle_.stop();
    DesktopAppFixture::TearDown();
}

CToolBar* ToolbarFixture::Bar() const
{
    // Null without a frame, or when the control bar under that id is not a CToolBar.
    return Frame() ? dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR)) : nullptr;
}

QToolBar* ToolbarFixture::Docked() const { return platform::ToolBarWidget(*Bar()); }

platform::frame::FloatingToolbar* ToolbarFixture::Floating() const { return platform::frame::FloatingWindowOf(*Bar()); }

QMainWindow* ToolbarFixture::Window() const { return qobject_cast<QMainWindow*>(platform::WidgetOf(Frame())); }

Qt::ToolBarArea ToolbarFixture::DockedArea() const
{
    // The main window still reports an area for a hidden bar, so hidden has to be ruled out first.
    if (Floating()->IsFloating() || Docked()->isHidden())
        return Qt::NoToolBarArea;
    return Window()->toolBarArea(Docked());
}

bool ToolbarFixture::FloatsOnScreen() const
{
    return Floating()->IsFloating() && Floating()->isVisible() && Docked()->isHidden();
}

QPoint ToolbarFixture::Grip() const
{
    QToolBar* bar = Docked();
    const bool across = bar->orientation() == Qt::Horizontal;
    // Starts at the bar's full length, so a bar without buttons yields its middle.
    int firstButton = across ? bar->width() : bar->height();
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
            firstButton = std::min(firstButton, across ? button->x() : button->y());
    }
    // Half-way between the bar's start and its first button: with that button at x 12 in a bar 30
    // high, the point is (6, 15).
    return OnScreen(bar,
                    across ? QPoint(firstButton / 2, bar->height() / 2) : QPoint(bar->width() / 2, firstButton / 2));
}

QMargins ToolbarFixture::FloatingFrameExtents() const
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(Floating()->winId()), "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(5000);
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5": left, right, top, bottom.
    const QStringList values = QString::fromUtf8(xprop.readAllStandardOutput()).section('=', 1).split(',');
    // Without an equals sign in the reply the split leaves one empty value, which reads as no
    // frame.
    if (values.size() != 4)
        return QMargins();
    // QMargins takes left, top, right, bottom, so the middle two values swap: 1, 1, 20, 5 becomes
    // (1, 20, 1, 5).
    return QMargins(values[0].toInt(), values[2].toInt(), values[1].toInt(), values[3].toInt());
}

QRect ToolbarFixture::FloatingInside() const
{
    // Where the display server shows it.
    const qreal ratio = Floating()->devicePixelRatioF();
    // Qt's units become the display's pixels: at a ratio of 1.5 a window of 300 by 60 measures 450
    // by 90.
    return QRect(platform::WindowOriginOnScreen(Floating()) * ratio, Floating()->size() * ratio);
}

QPoint ToolbarFixture::ScreenPoint(const QWidget* widget, QPoint local) const { return OnScreen(widget, local); }

QPoint ToolbarFixture::Caption() const
{
    const QWidget* caption = Floating()->findChild<QWidget*>("caption");
    return caption ? ScreenCentre(caption) : QPoint();
}

QPoint ToolbarFixture::FloatingGround() const
{
    // The gaps that stand for the bar's separators.
    for (const QWidget* gap : Floating()->findChildren<QWidget*>("separator")) {
        if (gap->isVisible())
            return ScreenCentre(gap);
    }
    return QPoint();
}

QPoint ToolbarFixture::ResizingCorner() const
{
    const QRect inside = FloatingInside();
    // QRect's right and bottom are the last pixels inside, so this is one further in: for left 100
    // and width 200, right is 299 and x is 298.
    return QPoint(inside.right() - 1, inside.bottom() - 1);
}

QRect ToolbarFixture::FrameOnScreen() const
{
    QMainWindow* window = Window();
    return QRect(OnScreen(window, QPoint(0, 0)), window->size() * window->devicePixelRatioF());
}

QPoint ToolbarFixture::ViewCentre() const { return CentreOf(platform::WidgetOf(View())); }

::testing::AssertionResult ToolbarFixture::FloatIntoView(int steps)
{
    // Grip measures the docked bar, so its point means nothing while the bar floats or hides.
    if (DockedArea() == Qt::NoToolBarArea)
        return ::testing::AssertionFailure() << "the bar is not docked";
    const QPoint to = ViewCentre();
    if (!Drag(Grip(), to, steps))
        return ::testing::AssertionFailure() << "xdotool failed";
    if (!WaitUntil([this] { return FloatsOnScreen(); }))
        return ::testing::AssertionFailure() << "the bar did not float";
    if (!FloatingPlaced())
        return ::testing::AssertionFailure() << "the floating window is not where Qt has it";
    return ::testing::AssertionSuccess();
}

bool ToolbarFixture::FloatingPlaced() const
{
    const platform::frame::FloatingToolbar* window = Floating();
    return WaitUntil([window] {
        // The handle is null until the window has a native one, hence the test before isExposed.
        // Both origins are in Qt's units.
        return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
               platform::WindowOriginOnScreen(window) == window->geometry().topLeft();
    });
}

std::vector<QToolButton*> ToolbarFixture::FloatingButtons() const
{
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : Floating()->findChildren<QToolButton*>())
        buttons.push_back(button);
    // findChildren goes by parentage, not place; sorting by y and then x makes front the top left
    // button and back the last of the bottom row.
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    return buttons;
}

int ToolbarFixture::FloatingRows() const
{
    std::vector<int> tops;
    for (const QToolButton* button : FloatingButtons()) {
        // Buttons share a row only when their y is equal: tops at 20, 20, 50 and 80 make three
        // rows.
        if (std::find(tops.begin(), tops.end(), button->y()) == tops.end())
            tops.push_back(button->y());
    }
    return static_cast<int>(tops.size());
}

::testing::AssertionResult ToolbarFixture::ShowsAllButtons() const
{
    const bool floating = Floating()->IsFloating();
    // The widget the buttons sit in, since mapTo needs an ancestor of the button.
    QWidget* holder = floating ? static_cast<QWidget*>(Floating()) : Docked();
    std::vector<QWidget*> buttons;
    for (QAction* action : Docked()->actions()) {
        if (action->isSeparator())
            continue;
        QWidget* button = nullptr;
        if (floating) {
            for (QToolButton* b : FloatingButtons())
                if (b->defaultAction() == action)
                    button = b;
        } else {
            button = Docked()->widgetForAction(action);
        }
        if (!button || !button->isVisible())
            return ::testing::AssertionFailure() << "no button shows for " << action->toolTip().toStdString();
        const QRect place(button->mapTo(holder, QPoint(0, 0)), button->size());
        if (!holder->rect().contains(place))
            return ::testing::AssertionFailure() << action->toolTip().toStdString() << " is cut off";
        // Compared with the earlier buttons only, so each pair is tested once.
        for (QWidget* other : buttons) {
            if (QRect(other->mapTo(holder, QPoint(0, 0)), other->size()).intersects(place))
                return ::testing::AssertionFailure() << action->toolTip().toStdString() << " lies on another button";
        }
        buttons.push_back(button);
    }
    if (buttons.size() != 8)
        return ::testing::AssertionFailure() << buttons.size() << " buttons instead of 8";
    if (!floating) {
        // Qt's own name for a toolbar's overflow button.
        if (auto* more = Docked()->findChild<QToolButton*>("qt_toolbar_ext_button"); more && more->isVisible())
            return ::testing::AssertionFailure() << "the docked bar has no room for all its buttons";
    }
    return ::testing::AssertionSuccess();
}

void ToolbarFixture::Shot(const QString& name)
{
    const QString dir = qEnvironmentVariable("QUELMAR_SCREENSHOT_DIR", shots_.path());
    QDir().mkpath(dir);
    EXPECT_TRUE(Screenshot(QDir(dir).filePath(name + ".png"))) << name.toStdString();
}

}  // namespace app_test
