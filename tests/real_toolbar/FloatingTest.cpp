// The toolbar taken by its grip and pulled into the view floats in a small
// tool window, captioned with the bar's name, that follows the pointer, shows
// all the buttons, keeps the size the user gives it (the buttons re-flowing
// into rows), closes by its caption's button and docks again on a double
// click.
#include <QApplication>
#include <QLayout>
#include <QProcess>

#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/InputSync.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

using FloatingToolbar = ToolbarFixture;

// The actions the window manager offers for a window (its buttons and menu).
QString AllowedActions(const QWidget* window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_WM_ALLOWED_ACTIONS"});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

TEST_F(FloatingToolbar, TheGripDraggedIntoTheViewFloatsTheBarWhereThePointerLeavesIt)
{
    // One jump, as a quick hand does it, and a few even steps.
    for (const int steps : {1, 3, 10}) {
        SCOPED_TRACE(steps);
        ASSERT_TRUE(FloatIntoView(steps));
        // Where the pointer let go, once the window manager has placed it.
        EXPECT_TRUE(WaitUntil([this] { return FloatingInside().contains(ViewCentre()); }))
            << "the window stayed away from the pointer";
        EXPECT_EQ(Floating()->windowTitle(), "Toolbar");
        EXPECT_TRUE(ShowsAllButtons());
        // A tool window with a caption of its own and a close button in it:
        // no frame of the window manager's, nothing to minimise or maximise,
        // and the keyboard left with the frame.
        const QWidget* caption = Floating()->findChild<QWidget*>("caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_TRUE(FloatingFrameExtents().isNull());
        const QString actions = AllowedActions(Floating());
        EXPECT_FALSE(actions.contains("MINIMIZE")) << actions.toStdString();
        EXPECT_FALSE(actions.contains("MAXIMIZE")) << actions.toStdString();
        EXPECT_TRUE(platform::WidgetOf(Frame())->isActiveWindow());
        if (steps == 1)
            Shot("floating");

        // A double click docks it, on its caption or on its ground.
        ASSERT_TRUE(DoubleClick(steps == 3 ? FloatingGround() : Caption()));
        ASSERT_TRUE(WaitUntil([this] { return DockedArea() == Qt::TopToolBarArea; }));
        EXPECT_TRUE(WaitUntil([this] { return !Floating()->isVisible() && ShowsAllButtons(); }));
        EXPECT_FALSE(Floating()->isVisible());
        EXPECT_TRUE(ShowsAllButtons());
    }
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
}

TEST_F(FloatingToolbar, TheWindowFollowsThePointerAllTheWay)
{
    const QPoint from = Grip();
    const QPoint to = ViewCentre();
    ASSERT_TRUE(Press(from));
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        ASSERT_TRUE(MoveTo(at));
        // Near the grip the pointer is still over the bar's own edge; from
        // there on the window is under it at every step.
        if (step >= 2) {
            EXPECT_TRUE(WaitUntil([&] { return Floating()->isVisible() && FloatingInside().contains(at); }, 2000))
                << "step " << step;
        }
    }
    // The docked bar keeps its place until the drop.
    EXPECT_FALSE(Docked()->isHidden());
    ASSERT_TRUE(Release());
    EXPECT_TRUE(WaitUntil([this] { return FloatsOnScreen(); }));
    EXPECT_TRUE(WaitUntil([&] { return FloatingInside().contains(to); }));
}

TEST_F(FloatingToolbar, MovedByItsCaptionAndResizedItsButtonsReflowAndItKeepsItsSize)
{
    ASSERT_TRUE(FloatIntoView());
    const QSize oneRow = Floating()->size();
    const std::vector<QToolButton*> buttons = FloatingButtons();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons.front()->y(), buttons.back()->y()) << "one row to begin with";

    // Moved by the window manager, by its caption: it stays afloat.
    const QPoint before = FloatingInside().topLeft();
    const QPoint shift(-120, 90);
    ASSERT_TRUE(Drag(Caption(), Caption() + shift, 8));
    EXPECT_TRUE(WaitUntil([&] { return FloatingInside().topLeft() == before + shift; }))
        << FloatingInside().x() << "," << FloatingInside().y();
    EXPECT_TRUE(FloatsOnScreen());

    // Narrowed to about three buttons by its corner: the buttons re-flow into
    // rows and the window grows as tall as the rows are.
    const int narrower = oneRow.width() - buttons.front()->width() * 5;
    ASSERT_TRUE(Drag(ResizingCorner(), ResizingCorner() - QPoint(oneRow.width() - narrower, 0), 8));
    ASSERT_TRUE(WaitUntil([&] { return Floating()->width() < oneRow.width() - buttons.front()->width(); }))
        << Floating()->width();
    // Re-flowed once the layout has had the new width.
    WaitUntil([this] {
        const std::vector<QToolButton*> now = FloatingButtons();
        return now.back()->y() > now.front()->y() &&
               Floating()->height() == Floating()->layout()->heightForWidth(Floating()->width());
    });
    const std::vector<QToolButton*> reflowed = FloatingButtons();
    EXPECT_GT(reflowed.back()->y(), reflowed.front()->y()) << "still one row";
    EXPECT_EQ(Floating()->height(), Floating()->layout()->heightForWidth(Floating()->width()));
    EXPECT_TRUE(ShowsAllButtons());
    Shot("floating-resized");

    // Made a row shorter by its lower edge: fewer rows, each of them wider.
    const int rows = FloatingRows();
    const QPoint lowerEdge(FloatingInside().center().x(), FloatingInside().bottom() - 1);
    ASSERT_TRUE(Drag(lowerEdge, lowerEdge - QPoint(0, buttons.front()->height() + 2), 6));
    ASSERT_TRUE(WaitUntil([&] { return FloatingRows() == rows - 1; })) << FloatingRows() << " rows";
    EXPECT_EQ(Floating()->height(), Floating()->layout()->heightForWidth(Floating()->width()));
    EXPECT_TRUE(ShowsAllButtons());
    const QSize given = Floating()->size();

    // Docked and floated again, it comes back at the size it was given.
    ASSERT_TRUE(DoubleClick(FloatingGround()));
    ASSERT_TRUE(WaitUntil([this] { return DockedArea() == Qt::TopToolBarArea; }));
    ASSERT_TRUE(FloatIntoView());
    EXPECT_EQ(Floating()->size(), given);
    EXPECT_TRUE(ShowsAllButtons());
}

TEST_F(FloatingToolbar, TheCaptionsCloseButtonHidesTheBarAndViewToolbarShowsItAgain)
{
    ASSERT_TRUE(FloatIntoView());
    const QRect window = FloatingInside();
    const QWidget* caption = Floating()->findChild<QWidget*>("caption");
    ASSERT_NE(caption, nullptr);
    // The close button stands at the caption's right end.
    const int reach = caption->height() / 2;
    ASSERT_TRUE(Click(ScreenPoint(caption, QPoint(caption->width() - reach - 1, reach))));
    ASSERT_TRUE(WaitUntil([this] { return !Floating()->isVisible(); }));
    EXPECT_TRUE(Docked()->isHidden());
    EXPECT_FALSE(Bar()->IsVisible());
    ASSERT_TRUE(Key("alt+v"));
    ASSERT_TRUE(Key("t"));
    ASSERT_TRUE(WaitUntil([this] { return FloatsOnScreen(); }));
    EXPECT_TRUE(WaitUntil([&] { return FloatingInside() == window; }));
}

TEST_F(FloatingToolbar, AFloatingBarGivesWayToThePreviewAndFloatsAgainAfterIt)
{
    ASSERT_TRUE(FloatIntoView());
    const QRect window = FloatingInside();
    // With no printer to take without asking, the preview asks for one in
    // the Print dialog: the first one offered is taken.
    const real_input::AnswerEveryModal answer(real_input::AnswerEveryModal::By::Accepting);
    // File › Print Preview, by its keys.
    ASSERT_TRUE(Key("alt+f"));
    ASSERT_TRUE(Key("v"));
    ASSERT_TRUE(WaitUntil([this] { return Frame()->IsInPreviewMode(); }));
    EXPECT_TRUE(WaitUntil([this] { return !Floating()->isVisible(); }));
    EXPECT_TRUE(Docked()->isHidden());

    platform::print::PreviewPane* pane = platform::print::PreviewPaneOf(*Frame());
    ASSERT_NE(pane, nullptr);
    QWidget* close = pane->ToolBar()->widgetForAction(pane->Action(platform::print::PreviewPane::Command::Close));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Click(CentreOf(close)));
    ASSERT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
    EXPECT_TRUE(WaitUntil([this] { return FloatsOnScreen(); }));
    // Whatever was posted on the way back out has been handled.
    ASSERT_TRUE(Synced());
    EXPECT_TRUE(Docked()->isHidden()) << "the bar shows twice, docked and floating";
    EXPECT_TRUE(WaitUntil([&] { return FloatingInside() == window; }));
}

}  // namespace
}  // namespace app_test
