// The frame at start on a Wayland desktop: the compositor gives it its room
// (the output less the panel), and the whole frame shows in it, from the menu
// bar to the status bar, with the scene drawn; restored from maximised and
// maximised again, it still shows whole.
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

// Whether the frame shows whole, from its menu bar to its status bar, each
// where the frame has it.
::testing::AssertionResult WholeFrameShows(QMainWindow* frame)
{
    const std::optional<QRect> menu = OnScreen(frame->menuBar());
    const std::optional<QRect> status = OnScreen(frame->statusBar());
    if (!menu)
        return ::testing::AssertionFailure() << "the menu bar does not show whole";
    if (!status)
        return ::testing::AssertionFailure() << "the status bar does not show whole";
    // The two rows belong to one frame: as far apart as the frame has them.
    const int apart = frame->statusBar()->mapTo(frame, QPoint()).y() - frame->menuBar()->mapTo(frame, QPoint()).y();
    if (status->top() - menu->top() != apart)
        return ::testing::AssertionFailure()
               << "the status bar shows " << status->top() - menu->top() << " pixels below the menu bar, not " << apart;
    return ::testing::AssertionSuccess();
}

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

// Restored by weston's own key for it (its shell's modifier, Super, with
// Shift+M), the frame that started maximised keeps within the compositor's
// room instead of taking back the whole screen's size; maximised again, it
// fills the room as at start.
TEST_F(Start, TheWholeFrameShowsRestoredAndMaximisedAgain)
{
    ASSERT_TRUE(StartApp());
    auto* frame = qobject_cast<QMainWindow*>(Window());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitUntil([frame] { return frame->isMaximized(); })) << "the frame did not start maximised";
    const QSize room = frame->frameGeometry().size();
    ASSERT_TRUE(real_input::Key(QStringLiteral("super+shift+m")));
    ASSERT_TRUE(WaitUntil([frame] { return !frame->isMaximized(); })) << "weston's key did not restore the frame";
    const ::testing::AssertionResult restored = WholeFrameShows(frame);
    SaveScreen(Screen(), QStringLiteral("restored.png"));
    EXPECT_TRUE(restored) << "restored";
    ASSERT_TRUE(real_input::Key(QStringLiteral("super+shift+m")));
    ASSERT_TRUE(WaitUntil([frame, room] { return frame->isMaximized() && frame->frameGeometry().size() == room; }))
        << "weston's key did not maximise the frame again";
    EXPECT_TRUE(WholeFrameShows(frame)) << "maximised again";
}

}  // namespace
}  // namespace real_wayland
