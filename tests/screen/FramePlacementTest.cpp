// The frame opens at the screen's origin with the primary screen's size, its
// decoration included.
#include <QMainWindow>

#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

using FramePlacement = AppFixture;

TEST_F(FramePlacement, FillsThePrimaryScreenFromItsOrigin)
{
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    ASSERT_TRUE(StartApp());
    QWidget* window = platform::WidgetOf(Frame());
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1024, 768));
    // The decoration is inside that size: the client area is smaller.
    EXPECT_LT(window->width(), 1024);
    RECT client{};
    Frame()->GetActiveView()->GetClientRect(&client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_GT(client.right, 0);
    EXPECT_GT(client.bottom, 0);
    EXPECT_FALSE(window->isMaximized());
}

}  // namespace
}  // namespace app_test
