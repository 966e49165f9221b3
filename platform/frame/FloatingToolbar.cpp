#include "platform/frame/FloatingToolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMoveEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/frame/FlowLayout.h"
#include "platform/frame/ToolbarDrag.h"

#include <algorithm>

namespace platform::frame {

namespace {

constexpr int kSeparatorWidth = 6;

// How far into the frame, from each edge, a band reaches that docks the bar
// when its window is dropped on it: about one docked bar's thickness.
constexpr int kSmallestDockingBand = 16;

// A small tool window with a caption and a close button only: a floating bar
// is neither minimised nor maximised. It never takes the keyboard, not even
// when clicked: the frame keeps it, so its keys and menus keep working and
// the command a button runs acts on the frame's view.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus;

}  // namespace

FloatingToolbar::FloatingToolbar(QMainWindow* mainWindow, QToolBar* toolbar)
    : QWidget(mainWindow, kWindowFlags), mainWindow_(mainWindow), toolbar_(toolbar)
{
    setObjectName(QStringLiteral("floatingToolbar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new FlowLayout(this, 1);
    layout->setContentsMargins(2, 2, 2, 2);
    // Qt floats a dragged bar in a window of its own, in one row, and does
    // so while its drag is still running; this window floats it instead.
    toolbar->setFloatable(false);
    drag_ = std::make_unique<ToolbarDrag>(this);
    drag_->Watch(toolbar);
    drag_->Watch(this);
}

FloatingToolbar::~FloatingToolbar() = default;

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

void FloatingToolbar::ShowAt(const QPoint& place)
{
    const Qt::ToolBarArea area = mainWindow_->toolBarArea(toolbar_);
    if (area != Qt::NoToolBarArea)
        dockedArea_ = area;
    // The window's caption is the bar's name, its window text.
    setWindowTitle(toolbar_->windowTitle());
    // A bar torn off its application: window managers give such a window a
    // caption but neither minimise nor maximise it, whatever its flags say.
    // The type goes to a window that exists.
    winId();
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    RebuildButtons();
    layout()->activate();
    if (!sized_) {
        // The first time in one row; after that as the user left it.
        const QSize row = layout()->sizeHint();
        resize(row.width(), layout()->heightForWidth(row.width()));
        sized_ = true;
    }
    FitHeightToWidth();
    MoveInsideTo(place);
    show();
}

void FloatingToolbar::MoveInsideTo(const QPoint& place)
{
    // The window's inside, not its frame: the window manager's frame comes
    // around it, and Qt learns the frame's size only some time after it has
    // mapped the window, sometimes much later.
    setGeometry(QRect(place, size()));
}

void FloatingToolbar::Float(const QPoint& place)
{
    if (!toolbar_ || !mainWindow_)
        return;
    ShowAt(place);
    toolbar_->hide();
    floating_ = true;
    outsideBands_ = EdgeUnder(geometry()) == Qt::NoToolBarArea;
}

void FloatingToolbar::Dock()
{
    if (!toolbar_ || !mainWindow_)
        return;
    floating_ = false;
    dragged_ = false;
    hide();
    mainWindow_->addToolBar(dockedArea_, toolbar_);
    toolbar_->show();
}

void FloatingToolbar::BeginDrag(const QPoint& place)
{
    if (!toolbar_ || !mainWindow_)
        return;
    dragged_ = true;
    if (floating_)
        MoveInsideTo(place);
    else
        ShowAt(place);
}

void FloatingToolbar::DragTo(const QPoint& place)
{
    if (dragged_)
        MoveInsideTo(place);
}

void FloatingToolbar::Drop()
{
    if (!dragged_ || !toolbar_ || !mainWindow_)
        return;
    dragged_ = false;
    const Qt::ToolBarArea edge = EdgeUnder(geometry());
    if (edge == Qt::NoToolBarArea) {
        toolbar_->hide();
        floating_ = true;
        outsideBands_ = true;
        return;
    }
    // Docked once the release has been handled: the drop may come from the
    // docked bar itself, which docking takes out of its place and puts back.
    dockedArea_ = edge;
    QMetaObject::invokeMethod(this, [this] { Dock(); }, Qt::QueuedConnection);
}

void FloatingToolbar::CallOffDrag()
{
    if (!dragged_)
        return;
    dragged_ = false;
    if (!floating_)
        hide();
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

bool FloatingToolbar::event(QEvent* event)
{
    // A button's prompt goes to the frame's message pane, as it does from
    // the docked bar: Qt passes it up to the window a widget is in, and
    // this window is not the frame's.
    if (event->type() == QEvent::StatusTip && mainWindow_) {
        QCoreApplication::sendEvent(mainWindow_, event);
        return true;
    }
    return QWidget::event(event);
}

void FloatingToolbar::mouseDoubleClickEvent(QMouseEvent*)
{
    if (floating_)
        Dock();
}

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
    // A drag by the bar's ground docks where it is dropped, not on the way.
    if (!floating_ || dragged_ || !isVisible())
        return;
    const Qt::ToolBarArea edge = EdgeUnder(geometry());
    if (edge == Qt::NoToolBarArea) {
        outsideBands_ = true;
        return;
    }
    if (!outsideBands_)
        return;
    // Moved by its caption, the window manager's: docked once the move's
    // event is over, since the window manager may still be moving this
    // window as it hides.
    dockedArea_ = edge;
    QMetaObject::invokeMethod(
        this, [this] { if (floating_) Dock(); }, Qt::QueuedConnection);
}

void FloatingToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitHeightToWidth();
}

void FloatingToolbar::FitHeightToWidth()
{
    const int needed = layout()->heightForWidth(width());
    if (needed <= 0 || (minimumHeight() == needed && maximumHeight() == needed))
        return;
    // Held as both the least and the most height, which the window manager
    // keeps to while the user resizes: the rows follow the width.
    setFixedHeight(needed);
}

void FloatingToolbar::closeEvent(QCloseEvent* event)
{
    // Closing a floating bar hides it; View › Toolbar shows it again here.
    event->accept();
}

void FloatingToolbar::contextMenuEvent(QContextMenuEvent* event)
{
    // The same menu of bars as over the docked bar.
    QMenu* menu = mainWindow_ ? mainWindow_->createPopupMenu() : nullptr;
    if (!menu)
        return;
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace platform::frame
