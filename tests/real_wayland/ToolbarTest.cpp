// The toolbar floated, moved and docked again on a Wayland desktop, where the
// program can neither move a window nor learn where one is: its grip drags it
// out of its dock, its caption hands it to the compositor's move, and its
// ground carries it back to the frame, where a drop near an edge docks it.
#include <QDrag>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "platform/frame/FloatingToolbar.h"
#include "platform/frame/FramePeers.h"
#include "platform/framework/BarWidgets.h"
#include "platform/framework/ToolBar.h"
#include "tests/real_wayland/WestonDesktop.h"
#include "tests/support/RealInput.h"

namespace real_wayland {
namespace {

using real_input::WaitUntil;

class Toolbar : public WestonDesktop {
protected:
    CToolBar* Bar() const { return dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR)); }
    QToolBar* Docked() const { return platform::ToolBarWidget(*Bar()); }
    platform::frame::FloatingToolbar* Floating() const { return platform::frame::FloatingWindowOf(*Bar()); }
    QMainWindow* Main() const { return qobject_cast<QMainWindow*>(Window()); }
};

TEST_F(Toolbar, TheFloatingBarMovesByItsCaptionAndDocksWhereItIsDropped)
{
    ASSERT_TRUE(StartApp());
    ASSERT_NE(Floating(), nullptr);
    // Where the frame's inside and the docked bar lie on the screen.
    const std::optional<QRect> menu = OnScreen(Main()->menuBar());
    ASSERT_TRUE(menu.has_value()) << "the frame does not show";
    const QPoint frame = menu->topLeft() - Main()->menuBar()->mapTo(Main(), QPoint());
    const QPoint grip = frame + Docked()->mapTo(Main(), QPoint(4, Docked()->height() / 2));

    // Out of its dock by the grip, into the middle of the frame.
    const QPoint middle = frame + Main()->rect().center();
    const auto floatIt = [&] {
        ASSERT_TRUE(DragAlong(grip, middle));
        ASSERT_TRUE(WaitUntil([this] { return Floating()->IsFloating() && Floating()->isVisible(); }))
            << "the bar did not float";
    };
    ASSERT_NO_FATAL_FAILURE(floatIt());
    const std::optional<QRect> floated = OnScreen(Floating());
    ASSERT_TRUE(floated.has_value()) << "the floating bar does not show";

    // Moved by its caption, as far as the pointer went.
    QWidget* caption = Floating()->findChild<QWidget*>(QStringLiteral("caption"));
    ASSERT_NE(caption, nullptr);
    const QPoint taken = floated->topLeft() +
                         caption->mapTo(Floating(), QPoint(caption->width() / 3, caption->height() / 2));
    const QPoint way(-120, 90);
    ASSERT_TRUE(DragAlong(taken, taken + way));
    std::optional<QRect> moved;
    EXPECT_TRUE(WaitUntil([&] {
        moved = OnScreen(Floating(), 1000);
        return moved && moved->topLeft() != floated->topLeft();
    })) << "the caption's drag did not move the bar";
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->topLeft(), floated->topLeft() + way);
    EXPECT_TRUE(Floating()->IsFloating());
    SaveScreen(Screen(), QStringLiteral("toolbar-moved.png"));

    // A double click on the caption docks it again where it was.
    ASSERT_TRUE(DoubleClickAt(taken + way));
    ASSERT_TRUE(WaitUntil([this] {
        return !Floating()->IsFloating() && Main()->toolBarArea(Docked()) == Qt::TopToolBarArea &&
               Docked()->isVisible();
    })) << "a double click on the caption did not dock the bar";
    ASSERT_NO_FATAL_FAILURE(floatIt());
    moved = OnScreen(Floating());
    ASSERT_TRUE(moved.has_value()) << "the floating bar does not show";

    // Carried by its ground to the frame's left edge, it docks there.
    QWidget* gap = Floating()->findChild<QWidget*>(QStringLiteral("separator"));
    ASSERT_NE(gap, nullptr);
    const QPoint ground = moved->topLeft() + gap->mapTo(Floating(), gap->rect().center());
    const QPoint leftEdge = frame + QPoint(6, Main()->height() / 2);
    // The carry runs a loop of its own from the first move past the drag
    // distance until the drop: the rest of the way and the release are sent
    // from inside it, once it runs.
    bool carried = false;
    QTimer carry;
    carry.setInterval(20);
    QObject::connect(&carry, &QTimer::timeout, [&] {
        if (!Floating()->findChild<QDrag*>())
            return;
        carry.stop();
        bool moved = true;
        for (int step = 1; step <= 8 && moved; ++step)
            moved = PointerTo(ground + (leftEdge - ground) * step / 8);
        carried = real_input::Release() && moved;
    });
    carry.start();
    ASSERT_TRUE(PointerTo(ground));
    ASSERT_TRUE(real_input::Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(PointerTo(ground + QPoint(0, 12)));
    ASSERT_TRUE(WaitUntil([&] { return carried; })) << "the bar's ground did not carry it";
    EXPECT_TRUE(WaitUntil([this] {
        return !Floating()->IsFloating() && Main()->toolBarArea(Docked()) == Qt::LeftToolBarArea &&
               Docked()->isVisible();
    })) << "the bar did not dock on the left edge";
    const std::optional<QRect> docked = OnScreen(Docked());
    SaveScreen(Screen(), QStringLiteral("toolbar-docked.png"));
    ASSERT_TRUE(docked.has_value()) << "the docked bar does not show";
    EXPECT_EQ(docked->topLeft(), frame + Docked()->mapTo(Main(), QPoint()));
    EXPECT_LT(docked->left() - frame.x(), 8) << "the bar does not stand along the left edge";
}

}  // namespace
}  // namespace real_wayland
