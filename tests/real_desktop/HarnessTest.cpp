// The desktop the real-input suites stand on: a window manager decorates the
// frame, and a click through the X server on a menu title opens that menu.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/framework/WndWidget.h"
#include "tests/support/DesktopAppFixture.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

using namespace real_input;

class RealDesktop : public DesktopAppFixture {};

TEST_F(RealDesktop, AMouseClickOnTheFileTitleOpensTheFileMenu)
{
    ASSERT_TRUE(StartApp());
    QWidget* window = platform::WidgetOf(Frame());

    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* file = bar->actions().value(0);
    ASSERT_NE(file, nullptr);
    // One click: the frame stands where it stays (StartApp waited for that).
    ASSERT_TRUE(Click(OnScreen(bar, bar->actionGeometry(file).center())));
    ASSERT_TRUE(WaitUntil([file] { return file->menu() && file->menu()->isVisible(); }));

    const quelmar_test::ScratchFolder folder;
    EXPECT_TRUE(Screenshot(QString::fromStdString(folder / "file-menu.png")));
    ASSERT_TRUE(Key("Escape"));
    EXPECT_TRUE(WaitUntil([file] { return !file->menu()->isVisible(); }));
}

}  // namespace
}  // namespace app_test
