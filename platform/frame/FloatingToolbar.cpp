#include "platform/frame/FloatingToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "platform/frame/FlowLayout.h"

namespace platform::frame {

namespace {

constexpr int kSeparatorWidth = 6;

}  // namespace

FloatingToolbar::FloatingToolbar(QMainWindow* mainWindow, QToolBar* toolbar)
    : QWidget(mainWindow, Qt::Tool), mainWindow_(mainWindow), toolbar_(toolbar)
{
    setObjectName(QStringLiteral("floatingToolbar"));
    setWindowTitle(toolbar->windowTitle());
    auto* layout = new FlowLayout(this, 1);
    layout->setContentsMargins(2, 2, 2, 2);
    // Qt floats the bar when the user drags it off its edge: this window
    // takes its place then, and docking keeps to the edges it allows.
    QObject::connect(toolbar, &QToolBar::topLevelChanged, this, [this](bool topLevel) {
        if (!topLevel || !toolbar_)
            return;
        const QPoint place = toolbar_->window()->pos();
        Float(place);
    });
}

void FloatingToolbar::RebuildButtons()
{
    QLayout* flow = layout();
    while (QLayoutItem* item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* action : toolbar_->actions()) {
        if (action->isSeparator()) {
            auto* gap = new QWidget(this);
            gap->setFixedSize(kSeparatorWidth, toolbar_->iconSize().height());
            flow->addWidget(gap);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(toolbar_->iconSize());
        flow->addWidget(button);
    }
}

void FloatingToolbar::Float(const QPoint& place)
{
    if (!toolbar_ || !mainWindow_)
        return;
    const Qt::ToolBarArea area = mainWindow_->toolBarArea(toolbar_);
    if (area != Qt::NoToolBarArea)
        dockedArea_ = area;
    // The docked bar goes back to its edge, hidden, while this window shows.
    mainWindow_->addToolBar(dockedArea_, toolbar_);
    toolbar_->hide();
    RebuildButtons();
    floating_ = true;
    adjustSize();
    move(place);
    show();
}

void FloatingToolbar::Dock()
{
    if (!toolbar_ || !mainWindow_)
        return;
    floating_ = false;
    hide();
    mainWindow_->addToolBar(dockedArea_, toolbar_);
    toolbar_->show();
}

void FloatingToolbar::SetBarVisible(bool visible)
{
    if (floating_)
        setVisible(visible);
    else if (toolbar_)
        toolbar_->setVisible(visible);
}

bool FloatingToolbar::IsBarVisible() const
{
    if (floating_)
        return !isHidden();
    return toolbar_ && !toolbar_->isHidden();
}

void FloatingToolbar::mouseDoubleClickEvent(QMouseEvent*) { Dock(); }

void FloatingToolbar::closeEvent(QCloseEvent* event)
{
    // Closing a floating bar hides it; View › Toolbar shows it again here.
    event->accept();
}

}  // namespace platform::frame
