// Dialogs on a Wayland desktop where the program draws the title bars itself
// (weston leaves them to it): a dialog's bar offers Close alone. A click
// where Qt's own bar has Minimise hides nothing (a dialog minimised there
// would stay out of reach, its program modal, since no program can bring a
// window back from minimised); dragging the bar moves the dialog, and its
// Close closes it.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "tests/real_files/ModalSteps.h"
#include "tests/real_wayland/WestonDesktop.h"
#include "tests/support/RealInput.h"

namespace real_wayland {
namespace {

using real_input::WaitUntil;

class Dialogs : public WestonDesktop {
protected:
    // Opens the About box by the keys a person presses. The keys are held
    // until the Help menu shows: weston takes back a menu that opens only
    // after the keys that opened it were let go.
    void OpenAbout()
    {
        ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keydown"), QStringLiteral("alt+h")}));
        const bool opened = WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
        ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keyup"), QStringLiteral("h")}));
        ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
        ASSERT_TRUE(opened) << "the Help menu did not open";
        ASSERT_TRUE(real_input::Key(QStringLiteral("a")));
    }
};

QAbstractButton* CloseButton(QWidget& dialog)
{
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == QLatin1String("Close") && button->isVisible())
            return button;
    }
    return nullptr;
}

bool ClickAt(QPoint screen)
{
    return PointerTo(screen) && real_input::Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

TEST_F(Dialogs, TheAboutBoxCannotBeMinimisedAndItsOwnBarMovesAndClosesIt)
{
    ASSERT_TRUE(StartApp());
    real_files::ModalSteps steps({[&](QWidget& about) {
        const std::optional<QRect> box = OnScreen(&about);
        ASSERT_TRUE(box.has_value()) << "the About box does not show whole";
        // Qt's bar lies above the dialog, 30 pixels high, its Minimise the
        // third of its buttons from the right (each 18 pixels wide, 5
        // apart, 8 from the edge, which is 3 beyond the dialog's).
        ASSERT_TRUE(ClickAt(QPoint(box->right() + 1 + 3 - 8 - 18 * 2 - 5 * 2 - 9, box->top() - 15)));
        const std::optional<QRect> still = OnScreen(&about);
        SaveScreen(Screen(), QStringLiteral("about-after-minimise.png"));
        ASSERT_TRUE(still.has_value()) << "the About box is gone";
        EXPECT_EQ(*still, *box);

        // Its own bar: Close, and room to take hold of it beside.
        QAbstractButton* close = CloseButton(about);
        ASSERT_NE(close, nullptr) << "the About box has no Close of its own";
        const QPoint closeAt = close->mapTo(&about, close->rect().center());
        const QPoint hold = box->topLeft() + QPoint(box->width() / 3, closeAt.y());
        // Towards the screen's middle, so that it stays whole on the screen.
        const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
        const QPoint way(middle.x() > box->center().x() ? 120 : -120, middle.y() > box->center().y() ? 80 : -80);
        ASSERT_TRUE(DragAlong(hold, hold + way));
        std::optional<QRect> moved;
        WaitUntil([&] {
            moved = OnScreen(&about, 1000);
            return moved && moved->topLeft() == box->topLeft() + way;
        });
        SaveScreen(Screen(), QStringLiteral("about-moved.png"));
        ASSERT_TRUE(moved.has_value()) << "the About box is gone after the drag";
        EXPECT_EQ(moved->topLeft(), box->topLeft() + way) << "the bar did not move the About box";

        ASSERT_TRUE(ClickAt(moved->topLeft() + closeAt));
        EXPECT_TRUE(WaitUntil([&about] { return !about.isVisible(); })) << "Close did not close the About box";
    }});
    OpenAbout();
    ASSERT_TRUE(WaitUntil([&steps] { return steps.Done(); }, 30000));
    EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

}  // namespace
}  // namespace real_wayland
