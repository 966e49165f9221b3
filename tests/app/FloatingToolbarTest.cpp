// The toolbar floats in a window the user can resize; its buttons re-flow
// into rows, View › Toolbar still hides and shows it, and it docks again, by
// a double click or by being moved onto an edge of the frame.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include "platform/frame/FloatingToolbar.h"
#include "platform/frame/FramePeers.h"
#include "platform/framework/BarWidgets.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

using FloatingToolbar = AppFixture;

TEST_F(FloatingToolbar, ButtonsReflowIntoRowsAndTheBarDocksAgain)
{
    ASSERT_TRUE(StartApp());
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    platform::frame::FloatingToolbar* floating = platform::frame::FloatingWindowOf(*toolbar);
    ASSERT_NE(floating, nullptr);

    floating->Float(QPoint(100, 100));
    EXPECT_TRUE(floating->IsFloating());
    EXPECT_TRUE(platform::ToolBarWidget(*toolbar)->isHidden());
    EXPECT_TRUE(toolbar->IsVisible());
    const QList<QToolButton*> buttons = floating->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 8);

    // One row while wide enough; several once narrowed to about three buttons.
    floating->resize(floating->sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(buttons.front()->y(), buttons.back()->y());
    const int narrow = buttons.front()->sizeHint().width() * 3 + 8;
    floating->resize(narrow, floating->layout()->heightForWidth(narrow));
    QApplication::processEvents();
    EXPECT_GT(buttons.back()->y(), buttons.front()->y());
    EXPECT_LE(buttons.back()->geometry().right(), narrow);

    // Its buttons are the toolbar's own commands, enabled as they are.
    theApp.OnIdle(0);
    for (QToolButton* button : buttons)
        EXPECT_EQ(button->isEnabled(), button->defaultAction()->isEnabled());

    ASSERT_TRUE(Frame()->RunCommand(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(toolbar->IsVisible());
    EXPECT_TRUE(floating->isHidden());
    ASSERT_TRUE(Frame()->RunCommand(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(toolbar->IsVisible());
    EXPECT_FALSE(floating->isHidden());

    floating->Dock();
    EXPECT_FALSE(floating->IsFloating());
    EXPECT_TRUE(floating->isHidden());
    EXPECT_FALSE(platform::ToolBarWidget(*toolbar)->isHidden());
    EXPECT_TRUE(toolbar->IsVisible());
}

// Moved half over an edge of the frame, the floating window docks the bar
// along that edge; a window placed over an edge when the bar floats stays
// afloat until it has been moved off and back.
TEST_F(FloatingToolbar, MovedOntoAnEdgeOfTheFrameTheBarDocksThere)
{
    ASSERT_TRUE(StartApp());
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    platform::frame::FloatingToolbar* floating = platform::frame::FloatingWindowOf(*toolbar);
    ASSERT_NE(floating, nullptr);
    QToolBar* bar = platform::ToolBarWidget(*toolbar);
    auto* mainWindow = qobject_cast<QMainWindow*>(bar->parentWidget());
    ASSERT_NE(mainWindow, nullptr);
    const QRect frame(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
    const QPoint middle = frame.center();

    struct EdgeCase {
        const char* edge;
        Qt::ToolBarArea area;
        QPoint (*place)(const QRect& frame, const QSize& window);
    };
    const EdgeCase cases[] = {
        {"left", Qt::LeftToolBarArea,
         [](const QRect& f, const QSize& w) { return QPoint(f.left() - w.width() / 2, f.center().y()); }},
        {"right", Qt::RightToolBarArea,
         [](const QRect& f, const QSize& w) { return QPoint(f.right() - w.width() / 2, f.center().y()); }},
        {"bottom", Qt::BottomToolBarArea,
         [](const QRect& f, const QSize& w) { return QPoint(f.center().x(), f.bottom() - w.height() / 2); }},
        {"top", Qt::TopToolBarArea,
         [](const QRect& f, const QSize& w) { return QPoint(f.center().x(), f.top() - w.height() / 2); }},
    };
    for (const EdgeCase& c : cases) {
        floating->Float(middle);
        QApplication::processEvents();
        ASSERT_TRUE(floating->IsFloating()) << c.edge;
        floating->move(c.place(frame, floating->frameGeometry().size()));
        QApplication::processEvents();
        EXPECT_FALSE(floating->IsFloating()) << c.edge;
        EXPECT_EQ(mainWindow->toolBarArea(bar), c.area) << c.edge;
        EXPECT_FALSE(bar->isHidden()) << c.edge;
        EXPECT_TRUE(floating->isHidden()) << c.edge;
    }

    // Floated right over the top edge, where Qt lets a dragged bar go: it
    // stays afloat while moved along the edge, and docks on coming back.
    const QPoint overTop(middle.x(), frame.top());
    floating->Float(overTop);
    QApplication::processEvents();
    floating->move(overTop + QPoint(20, 0));
    QApplication::processEvents();
    EXPECT_TRUE(floating->IsFloating());
    floating->move(middle);
    QApplication::processEvents();
    EXPECT_TRUE(floating->IsFloating());
    floating->move(overTop);
    QApplication::processEvents();
    EXPECT_FALSE(floating->IsFloating());
    EXPECT_EQ(mainWindow->toolBarArea(bar), Qt::TopToolBarArea);
}

// The floating window is a window of its own: it goes when its frame does,
// not some time after.
TEST_F(FloatingToolbar, TheFloatingWindowGoesWithItsFrame)
{
    ASSERT_TRUE(StartApp());
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    QPointer<platform::frame::FloatingToolbar> floating = platform::frame::FloatingWindowOf(*toolbar);
    ASSERT_FALSE(floating.isNull());
    floating->Float(QPoint(100, 100));
    ASSERT_TRUE(floating->isVisible());
    EndApp();
    EXPECT_TRUE(floating.isNull() || !floating->isVisible());
}

}  // namespace
}  // namespace app_test
