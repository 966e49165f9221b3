#include "platform/frame/FloatingToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMoveEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/frame/FlowLayout.h"

#include <algorithm>

namespace platform::frame {

namespace {

constexpr int kSeparatorWidth = 6;

// How far into the frame, from each edge, a band reaches that docks the bar
// when its window is moved over it: about one docked bar's thickness.
constexpr int kSmallestDockingBand = 16;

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
    outsideBands_ = EdgeUnder(frameGeometry()) == Qt::NoToolBarArea;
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

Qt::ToolBarArea FloatingToolbar::EdgeUnder(const QRect& window) const
{
    if (!mainWindow_ || !toolbar_)
        return Qt::NoToolBarArea;
    // The frame in screen coordinates. Docked bars stand between its menu
    // bar and its status bar, so the top and bottom bands reach past those
    // to the frame's own edges.
    const QRect frame(mainWindow_->mapToGlobal(QPoint(0, 0)), mainWindow_->size());
    QRect inside = frame;
    if (const QWidget* menu = mainWindow_->menuWidget(); menu && menu->isVisible())
        inside.setTop(inside.top() + menu->height());
    if (const QStatusBar* status = mainWindow_->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        status && status->isVisible())
        inside.setBottom(inside.bottom() - status->height());
    // One docked bar's thickness, whichever way the bar stands now.
    const QSize bar = toolbar_->sizeHint();
    const int reach = std::max(kSmallestDockingBand, std::min(bar.width(), bar.height()));
    const struct {
        Qt::ToolBarArea area;
        QRect band;
    } bands[] = {
        {Qt::TopToolBarArea, QRect(QPoint(frame.left(), frame.top()), QPoint(frame.right(), inside.top() + reach - 1))},
        {Qt::BottomToolBarArea,
         QRect(QPoint(frame.left(), inside.bottom() - reach + 1), QPoint(frame.right(), frame.bottom()))},
        {Qt::LeftToolBarArea, QRect(inside.left(), inside.top(), reach, inside.height())},
        {Qt::RightToolBarArea, QRect(inside.right() - reach + 1, inside.top(), reach, inside.height())},
    };
    Qt::ToolBarArea best = Qt::NoToolBarArea;
    long long bestOverlap = 0;
    for (const auto& [area, band] : bands) {
        if (!toolbar_->isAreaAllowed(area))
            continue;
        const QRect overlap = band.intersected(window);
        const long long size = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = area;
        }
    }
    return best;
}

void FloatingToolbar::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!floating_ || !isVisible())
        return;
    const Qt::ToolBarArea edge = EdgeUnder(frameGeometry());
    if (edge == Qt::NoToolBarArea) {
        outsideBands_ = true;
        return;
    }
    if (!outsideBands_)
        return;
    // Docked once the move's event is over: the window manager may still be
    // moving this window as it hides.
    dockedArea_ = edge;
    QMetaObject::invokeMethod(
        this, [this] { if (floating_) Dock(); }, Qt::QueuedConnection);
}

void FloatingToolbar::closeEvent(QCloseEvent* event)
{
    // Closing a floating bar hides it; View › Toolbar shows it again here.
    event->accept();
}

}  // namespace platform::frame
