// At the smallest window the docked bar has no room for all its buttons: its
// overflow button drops down the buttons that do not fit, below the bar and
// clear of the menu bar, and Escape closes that list again.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

class ToolbarOverflow : public ToolbarFixture {
protected:
    QToolButton* More() const { return Docked()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")); }
    static QMenu* OpenList() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static QRect OnScreenRect(const QWidget* widget) { return {OnScreen(widget, QPoint(0, 0)), widget->size()}; }
};

TEST_F(ToolbarOverflow, AtTheSmallestWindowItDropsDownBelowTheBarAndEscapeClosesIt)
{
    // As small as the window manager lets the window be.
    ASSERT_TRUE(Xdotool({QStringLiteral("windowsize"), QString::number(Window()->winId()), QStringLiteral("1"),
                         QStringLiteral("1")}));
    QToolButton* more = More();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(WaitUntil([more] { return more->isVisible(); })) << "the bar still has room for every button";
    ASSERT_TRUE(AwaitPlaced(Window()));
    std::vector<QString> hidden;
    for (QAction* action : Docked()->actions()) {
        QWidget* button = Docked()->widgetForAction(action);
        if (!action->isSeparator() && button && !button->isVisible())
            hidden.push_back(button->accessibleName());
    }
    ASSERT_FALSE(hidden.empty());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Click(CentreOf(more)));
        ASSERT_TRUE(WaitUntil([] { return OpenList() && OpenList()->isVisible(); })) << "no list dropped down";
        QMenu* list = OpenList();
        ASSERT_TRUE(AwaitShown(list));
        Shot(QStringLiteral("overflow-open-%1").arg(round));
        const QRect shown = list->geometry();
        EXPECT_FALSE(shown.intersects(OnScreenRect(Window()->menuBar()))) << "the list lies over the menu bar";
        EXPECT_GE(shown.top(), OnScreenRect(more).bottom()) << "the list is not below the button";
        std::vector<QString> listed;
        for (QAction* item : list->actions()) {
            if (!item->isSeparator())
                listed.push_back(item->text());
        }
        EXPECT_EQ(listed, hidden) << "the list is not the buttons that do not fit";
        ASSERT_TRUE(Key(QStringLiteral("Escape")));
        EXPECT_TRUE(WaitUntil([list] { return !list->isVisible(); }, 3000)) << "Escape did not close the list";
        // The bar is as it was: its own height, the window's menu above it.
        EXPECT_TRUE(WaitUntil([this] { return !OnScreenRect(Docked()).intersects(OnScreenRect(Window()->menuBar())); }))
            << "the bar lies over the menu bar";
    }
}

}  // namespace
}  // namespace app_test
