#include "platform/framework/ToolBarOverflow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace platform {

namespace {

// The buttons the bar has no room for, in its order, as menu items that
// run the buttons' own actions. A separator stands between groups only.
void FillWithHidden(QMenu& menu, QToolBar& bar)
{
    menu.clear();
    bool separatorDue = false;
    for (QAction* action : bar.actions()) {
        QWidget* button = bar.widgetForAction(action);
        if (!button || button->isVisible())
            continue;
        if (action->isSeparator()) {
            separatorDue = !menu.isEmpty();
            continue;
        }
        if (separatorDue)
            menu.addSeparator();
        separatorDue = false;
        // The bar's buttons carry a picture only: the item is named as the
        // button is for a screen reader, its command's name.
        QString name = button->accessibleName();
        if (name.isEmpty())
            name = action->toolTip();
        QAction* item = menu.addAction(action->icon(), name);
        item->setEnabled(action->isEnabled());
        item->setStatusTip(action->statusTip());
        QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    }
}

// Takes the overflow button's presses before the button sees them, so that
// Qt's stretching never starts, and drops the list down instead.
class OverflowDropDown final : public QObject {
public:
    OverflowDropDown(QToolBar& bar, QToolButton& more) : QObject(&more), bar_(bar), more_(more), menu_(&more)
    {
        menu_.setObjectName(QStringLiteral("toolbarOverflow"));
        more.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &more_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                DropDown();
            return true;
        case QEvent::MouseButtonRelease: return true;
        default: return false;
        }
    }

private:
    void DropDown()
    {
        FillWithHidden(menu_, bar_);
        if (menu_.isEmpty())
            return;
        // Below the button, where a drop-down opens; the menu moves itself
        // back onto the screen where it would not fit.
        menu_.popup(more_.mapToGlobal(QPoint(0, more_.height())));
    }

    QToolBar& bar_;
    QToolButton& more_;
    QMenu menu_;
};

}  // namespace

void ListOverflowInMenu(QToolBar& bar)
{
    if (auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        new OverflowDropDown(bar, *more);
}

}  // namespace platform
