// Dropped on an edge of the frame the bar docks there, whichever way it is
// carried: its floating window by its caption or by its own ground, or the
// docked bar by its grip; on the way over an edge it stays afloat. On every
// edge it shows all its buttons, and the program lives on.
#include <QApplication>

#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

using DockingToolbar = ToolbarFixture;

struct Edge {
    const char* name;
    Qt::ToolBarArea area;
    // Where the window's frame goes for a drop on this edge of `frame`.
    QPoint (*place)(const QRect& frame, const QSize& window);
};

// A few pixels in from each edge of the frame, half-way along it.
const Edge kEdges[] = {
    {"left", Qt::LeftToolBarArea,
     [](const QRect& f, const QSize& w) { return QPoint(f.left() + 2, f.center().y() - w.height() / 2); }},
    {"bottom", Qt::BottomToolBarArea,
     [](const QRect& f, const QSize& w) {
         return QPoint(f.center().x() - w.width() / 2, f.bottom() - w.height() - 1);
     }},
    {"right", Qt::RightToolBarArea,
     [](const QRect& f, const QSize& w) { return QPoint(f.right() - w.width() - 1, f.center().y() - w.height() / 2); }},
    {"top", Qt::TopToolBarArea,
     [](const QRect& f, const QSize& w) { return QPoint(f.center().x() - w.width() / 2, f.top() + 4); }},
};

// The point that carries the floating window, held at `hold`, so that its
// frame comes to `place`.
QPoint Carrying(QPoint hold, const QRect& window, QPoint place) { return place + (hold - window.topLeft()); }

TEST_F(DockingToolbar, TheFloatingWindowCarriedOntoAnEdgeDocksThereOnTheDrop)
{
    for (const bool byCaption : {true, false}) {
        for (const Edge& edge : kEdges) {
            SCOPED_TRACE(std::string(edge.name) + (byCaption ? ", by the caption" : ", by the ground"));
            ASSERT_TRUE(FloatIntoView());
            const QRect window = FloatingInside();
            const QPoint hold = byCaption ? Caption() : FloatingGround();
            const QPoint to = Carrying(hold, window, edge.place(FrameOnScreen(), window.size()));
            ASSERT_TRUE(Press(hold));
            for (int step = 1; step <= 8; ++step) {
                ASSERT_TRUE(MoveTo(hold + (to - hold) * step / 8));
            }
            // Over the edge but not yet dropped (each move handled): still afloat.
            EXPECT_TRUE(Floating()->IsFloating());
            ASSERT_TRUE(Release());
            ASSERT_TRUE(WaitUntil([&] { return DockedArea() == edge.area; }))
                << "area " << DockedArea() << ", floating " << Floating()->IsFloating();
            EXPECT_TRUE(WaitUntil([this] { return !Floating()->isVisible() && ShowsAllButtons(); }));
            EXPECT_FALSE(Floating()->isVisible());
            EXPECT_TRUE(ShowsAllButtons());
            // The keyboard is still the frame's.
            EXPECT_TRUE(platform::WidgetOf(Frame())->isActiveWindow());
            if (byCaption)
                Shot(QString("docked-%1").arg(edge.name));
        }
    }
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
}

TEST_F(DockingToolbar, TheDockedBarDraggedByItsGripOntoAnEdgeDocksThere)
{
    // The grip let go a few pixels in from each edge, half-way along it.
    const struct {
        const char* name;
        Qt::ToolBarArea area;
        QPoint (*drop)(const QRect& frame);
    } edges[] = {
        {"left", Qt::LeftToolBarArea, [](const QRect& f) { return QPoint(f.left() + 3, f.center().y()); }},
        {"bottom", Qt::BottomToolBarArea, [](const QRect& f) { return QPoint(f.center().x(), f.bottom() - 3); }},
        {"right", Qt::RightToolBarArea, [](const QRect& f) { return QPoint(f.right() - 3, f.center().y()); }},
        {"top", Qt::TopToolBarArea, [](const QRect& f) { return QPoint(f.center().x(), f.top() + 3); }},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.name);
        ASSERT_TRUE(Drag(Grip(), edge.drop(FrameOnScreen()), 8));
        ASSERT_TRUE(WaitUntil([&] { return DockedArea() == edge.area; }))
            << "area " << DockedArea() << ", floating " << Floating()->IsFloating();
        EXPECT_TRUE(WaitUntil([this] { return !Floating()->isVisible() && ShowsAllButtons(); }));
        EXPECT_FALSE(Floating()->isVisible());
        EXPECT_TRUE(ShowsAllButtons());
    }
}

TEST_F(DockingToolbar, ADoubleClickDocksTheBarOnTheEdgeItCameFrom)
{
    ASSERT_TRUE(FloatIntoView());
    const QRect window = FloatingInside();
    const QPoint hold = Caption();
    ASSERT_TRUE(Drag(hold, Carrying(hold, window, kEdges[0].place(FrameOnScreen(), window.size())), 10));
    ASSERT_TRUE(WaitUntil([&] { return DockedArea() == Qt::LeftToolBarArea; }));
    // Laid out on the edge, so that its grip is where it shows.
    ASSERT_TRUE(WaitUntil([this] { return !Floating()->isVisible() && ShowsAllButtons(); }));
    ASSERT_TRUE(FloatIntoView());
    ASSERT_TRUE(DoubleClick(FloatingGround()));
    EXPECT_TRUE(WaitUntil([&] { return DockedArea() == Qt::LeftToolBarArea; }));
    EXPECT_TRUE(ShowsAllButtons());
}

TEST_F(DockingToolbar, ADialogOpenedWhileTheBarIsDraggedCallsTheDragOff)
{
    // The Open dialog, brought up by its key with the button still held, is
    // cancelled as soon as it shows.
    const real_input::AnswerEveryModal answer;
    const QPoint from = Grip();
    const QPoint to = ViewCentre();
    ASSERT_TRUE(Press(from));
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(MoveTo(from + (to - from) * step / 4));
    }
    ASSERT_TRUE(WaitUntil([this] { return Floating()->isVisible(); }));
    // Not Key(): clearing the modifiers would let go of the button too.
    ASSERT_TRUE(Xdotool({"key", "ctrl+o"}));
    ASSERT_TRUE(WaitUntil([&] { return !answer.Titles().empty(); }));
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(MoveTo(to + QPoint(40, 40)));
    ASSERT_TRUE(Release());
    // The bar is where it was, once: docked, with no window beside it.
    EXPECT_TRUE(WaitUntil([this] { return DockedArea() == Qt::TopToolBarArea && !Floating()->isVisible(); }));
    EXPECT_EQ(DockedArea(), Qt::TopToolBarArea);
    EXPECT_FALSE(Floating()->isVisible());
    EXPECT_FALSE(Floating()->IsDragged());
    EXPECT_TRUE(ShowsAllButtons());
    // And the next drag works as ever.
    ASSERT_TRUE(FloatIntoView());
}

}  // namespace
}  // namespace app_test
