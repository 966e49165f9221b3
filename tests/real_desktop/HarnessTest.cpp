// The desktop the real-input suites stand on: a window manager decorates the
// frame, and a click through the X server on a menu title opens that menu.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

using namespace real_input;

class RealDesktop : public AppFixture {};

TEST_F(RealDesktop, AMouseClickOnTheFileTitleOpensTheFileMenu)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(WindowManagerRuns());
    ASSERT_TRUE(StartApp());
    QWidget* window = platform::WidgetOf(Frame());
    ASSERT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));

    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* file = bar->actions().value(0);
    ASSERT_NE(file, nullptr);
    // On a loaded machine, right after the window first shows, a click now
    // and then never reaches the menu bar (no press arrives at all while the
    // window manager takes the window in): a person clicks again.
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
        ASSERT_TRUE(Click(OnScreen(bar, bar->actionGeometry(file).center())));
        opened = WaitUntil([file] { return file->menu() && file->menu()->isVisible(); }, 3000);
    }
    ASSERT_TRUE(opened);

    const quelmar_test::ScratchFolder folder;
    EXPECT_TRUE(Screenshot(QString::fromStdString(folder / "file-menu.png")));
    ASSERT_TRUE(Key("Escape"));
    EXPECT_TRUE(WaitUntil([file] { return !file->menu()->isVisible(); }));
}

}  // namespace
}  // namespace app_test
