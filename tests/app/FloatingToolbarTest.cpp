// The toolbar floats in a window the user can resize; its buttons re-flow
// into rows, View › Toolbar still hides and shows it, and it docks again.
#include <QApplication>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include "platform/frame/FloatingToolbar.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using FloatingToolbar = AppFixture;

TEST_F(FloatingToolbar, ButtonsReflowIntoRowsAndTheBarDocksAgain)
{
    ASSERT_TRUE(StartApp());
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    platform::frame::FloatingToolbar* floating = toolbar->GetFloatingWindow();
    ASSERT_NE(floating, nullptr);

    floating->Float(QPoint(100, 100));
    EXPECT_TRUE(floating->IsFloating());
    EXPECT_TRUE(toolbar->GetToolBarWidget()->isHidden());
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
    EXPECT_FALSE(toolbar->GetToolBarWidget()->isHidden());
    EXPECT_TRUE(toolbar->IsVisible());
}

}  // namespace
}  // namespace app_test
