// On a desktop scaled by 2 the framework counts device pixels: screen
// metrics, the frame's placement, client rectangles and size messages.
#include <QGuiApplication>
#include <QScreen>

#include "platform/framework/WndWidget.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SurfacePicture.h"

namespace app_test {
namespace {

using DevicePixels = AppFixture;

TEST_F(DevicePixels, MetricsPlacementAndClientAreasAreDevicePixels)
{
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1200);
    ASSERT_TRUE(StartApp());
    QWidget* window = platform::WidgetOf(Frame());
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 800, 600));

    CView* view = Frame()->GetActiveView();
    RECT client{};
    view->GetClientRect(&client);
    EXPECT_EQ(client.right, platform::WidgetOf(view)->width() * 2);
    EXPECT_EQ(client.bottom, platform::WidgetOf(view)->height() * 2);
    // The size the view was last told of is the same count.
    EXPECT_EQ(view->m_hWnd->clientWidth, client.right);
    EXPECT_EQ(view->m_hWnd->clientHeight, client.bottom);
    EXPECT_EQ(view->m_hWnd->surface.Width(), client.right);
}

// The widget shows its surface of device pixels one to one and upright, also
// while Qt scales the desktop.
TEST_F(DevicePixels, TheViewShowsItsSurfaceUprightPixelForPixel)
{
    ASSERT_TRUE(StartApp());
    CView* view = Frame()->GetActiveView();
    const QImage shown = platform::WidgetOf(view)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage upright = quelmar_test::UprightImage(view->m_hWnd->surface);
    ASSERT_EQ(shown.size(), upright.size());
    EXPECT_EQ(shown, upright);
}

}  // namespace
}  // namespace app_test
