// The frame at start on a Wayland desktop: the compositor gives it its room
// (the output less the panel), and the whole frame shows in it, from the menu
// bar to the status bar, with the scene drawn.
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "tests/real_wayland/WestonDesktop.h"
#include "tests/support/RealInput.h"
#include "view/QuelmarView.h"

namespace real_wayland {
namespace {

using real_input::WaitUntil;

class Start : public WestonDesktop {};

TEST_F(Start, TheWholeFrameShowsWithTheScene)
{
    ASSERT_TRUE(StartApp());
    auto* frame = qobject_cast<QMainWindow*>(Window());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CQuelmarView*>(View());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntil([view] { return view->m_dib.m_pBits != nullptr; })) << "the view never painted";
    const std::optional<QRect> menu = OnScreen(frame->menuBar());
    const std::optional<QRect> status = OnScreen(frame->statusBar());
    ASSERT_TRUE(menu.has_value()) << "the menu bar does not show whole";
    ASSERT_TRUE(status.has_value()) << "the status bar does not show whole";
    // The two rows belong to one frame: as far apart as the frame has them.
    EXPECT_EQ(status->top() - menu->top(),
              frame->statusBar()->mapTo(frame, QPoint()).y() - frame->menuBar()->mapTo(frame, QPoint()).y());
    // The scene between them: the view's picture is on the screen as drawn,
    // once the compositor has shown the latest frame the view drew (the
    // view draws again as the frame takes its room).
    QImage screen;
    std::optional<QPoint> scene;
    int height = 0;
    WaitUntil([&] {
        int width = 0;
        view->m_dib.GetSize(width, height);
        if (width <= 0 || height <= 0)
            return false;
        const QImage picture = QImage(static_cast<const uchar*>(view->m_dib.m_pBits), width, height, width * 4,
                                      QImage::Format_RGB32)
                                   .mirrored();
        screen = Screen();
        scene = Find(screen, picture);
        return scene.has_value();
    });
    SaveScreen(screen, QStringLiteral("start.png"));
    ASSERT_TRUE(scene.has_value()) << "the scene does not show";
    EXPECT_GT(scene->y(), menu->bottom());
    EXPECT_LT(scene->y() + height - 1, status->top());
}

}  // namespace
}  // namespace real_wayland
