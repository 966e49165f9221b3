// A right click on the toolbar, docked or floating, opens a menu of the
// frame's bars named as the View menu names them, each checked while its bar
// shows; choosing one hides or shows that bar.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

using ToolbarMenu = ToolbarFixture;

// The texts and check marks of a menu's entries.
std::vector<std::pair<QString, bool>> Entries(const QMenu* menu)
{
    std::vector<std::pair<QString, bool>> entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.emplace_back(action->text(), action->isChecked());
    }
    return entries;
}

// The View menu's item of a command.
QAction* ViewMenuItem(QMainWindow* window, UINT id)
{
    for (QAction* title : window->menuBar()->actions()) {
        if (!title->menu())
            continue;
        for (QAction* item : title->menu()->actions()) {
            if (item->data().toUInt() == id)
                return item;
        }
    }
    return nullptr;
}

QMenu* OpenPopup()
{
    QMenu* menu = nullptr;
    WaitUntil([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return menu;
}

TEST_F(ToolbarMenu, ARightClickOnTheBarNamesTheBarsAsTheViewMenuDoes)
{
    QAction* toolbarItem = ViewMenuItem(Window(), ID_VIEW_TOOLBAR);
    QAction* statusItem = ViewMenuItem(Window(), ID_VIEW_STATUS_BAR);
    ASSERT_NE(toolbarItem, nullptr);
    ASSERT_NE(statusItem, nullptr);
    ASSERT_EQ(toolbarItem->text(), "&Toolbar");
    ASSERT_EQ(statusItem->text(), "&Status Bar");
    const std::vector<std::pair<QString, bool>> bothShown = {{"&Toolbar", true}, {"&Status Bar", true}};

    // Docked: on its grip.
    ASSERT_TRUE(Click(Grip(), 3));
    QMenu* menu = OpenPopup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(menu), bothShown);
    Shot("bar-menu");
    // Choosing Status Bar hides the status bar; the menu shows it unchecked.
    ASSERT_TRUE(Click(OnScreen(menu, menu->actionGeometry(menu->actions().at(1)).center())));
    QStatusBar* status = Window()->statusBar();
    ASSERT_TRUE(WaitUntil([status] { return status->isHidden(); }));

    ASSERT_TRUE(FloatIntoView());
    // Floating: on the window's ground.
    ASSERT_TRUE(Click(FloatingGround(), 3));
    menu = OpenPopup();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::pair<QString, bool>> statusHidden = {{"&Toolbar", true}, {"&Status Bar", false}};
    EXPECT_EQ(Entries(menu), statusHidden);
    Shot("bar-menu-floating");
    // Choosing Toolbar hides the floating bar.
    ASSERT_TRUE(Click(OnScreen(menu, menu->actionGeometry(menu->actions().at(0)).center())));
    EXPECT_TRUE(WaitUntil([this] { return !Floating()->isVisible(); }));
    EXPECT_FALSE(Bar()->IsVisible());
    EXPECT_TRUE(Docked()->isHidden());

    // The View menu shows both again, by keys, where they were.
    ASSERT_TRUE(Key("alt+v"));
    ASSERT_TRUE(Key("t"));
    EXPECT_TRUE(WaitUntil([this] { return Floating()->isVisible(); }));
    ASSERT_TRUE(Key("alt+v"));
    ASSERT_TRUE(Key("s"));
    EXPECT_TRUE(WaitUntil([status] { return !status->isHidden(); }));
}

}  // namespace
}  // namespace app_test
