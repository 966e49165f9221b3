#include "platform/frame/FloatingToolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "platform/frame/FloatingCaption.h"
#include "platform/frame/FlowLayout.h"
#include "platform/frame/ToolbarDrag.h"
#include "platform/window/FrameExtentsRequest.h"
#include "platform/window/WindowOnScreen.h"

namespace platform::frame {

namespace {

constexpr int kSeparatorWidth = 6;

// What a carried bar's drag and drop holds: the frame takes no other drop.
const char* const kCarriedBarType = "application/x-quelmar-toolbar";

// How far into the frame, from each edge, a band reaches that docks the bar
// when its window is dropped on it: about one docked bar's thickness.
constexpr int kSmallestDockingBand = 16;

// How far along an edge from a corner the corner's resizing reaches.
constexpr int kCornerReach = 12;

// How often, and how many times at most, the window's place is looked up
// after it has been shown, until the window manager has put it in place.
constexpr int kRecordCheckInterval = 100;
constexpr int kRecordChecks = 20;

// How long the display server's reports of the window's size are left to
// come to rest before the rows are fitted to the last of them.
constexpr int kSettledFitDelay = 50;

// A small tool window that draws its own caption and frame. It never takes
// the keyboard, not even when clicked: the frame keeps it, so its keys and
// menus keep working and the command a button runs acts on the frame's view.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

Qt::CursorShape CursorFor(Qt::Edges edges)
{
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

}  // namespace

FloatingToolbar::FloatingToolbar(QMainWindow* mainWindow, QToolBar* toolbar)
    : QWidget(mainWindow, kWindowFlags), mainWindow_(mainWindow), toolbar_(toolbar)
{
    recordCheck_.setSingleShot(true);
    recordCheck_.setInterval(kRecordCheckInterval);
    QObject::connect(&recordCheck_, &QTimer::timeout, this, [this] { CheckRecordedPlace(); });
    settledFit_.setSingleShot(true);
    settledFit_.setInterval(kSettledFitDelay);
    QObject::connect(&settledFit_, &QTimer::timeout, this, [this] {
        FitHeightToWidth();
        // A size the window manager gave it, for the user, is the user's.
        if (floating_ && isVisible())
            givenSize_ = size();
    });
    setObjectName(QStringLiteral("floatingToolbar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The resizing frame shows its cursors as the pointer passes over it.
    setMouseTracking(true);
    const int border = Border();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(border, border, border, border);
    column->setSpacing(0);
    caption_ = new FloatingCaption(this, mainWindow);
    column->addWidget(caption_);
    buttons_ = new QWidget(this);
    buttons_->setObjectName(QStringLiteral("buttons"));
    auto* flow = new FlowLayout(buttons_, 1);
    flow->setContentsMargins(2, 2, 2, 2);
    column->addWidget(buttons_);
    // The caption shows the frame's activity; the frame takes the carried bar.
    mainWindow->installEventFilter(this);
    if (PlacedByCompositor())
        mainWindow->setAcceptDrops(true);
    // Qt floats a dragged bar in a window of its own, in one row, and does
    // so while its drag is still running; this window floats it instead.
    toolbar->setFloatable(false);
    drag_ = std::make_unique<ToolbarDrag>(this);
    drag_->Watch(toolbar);
    drag_->Watch(this);
}

FloatingToolbar::~FloatingToolbar() = default;

int FloatingToolbar::Border() const
{
    return std::max(3, style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this));
}

void FloatingToolbar::RebuildButtons()
{
    QLayout* flow = buttons_->layout();
    while (QLayoutItem* item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* action : toolbar_->actions()) {
        if (action->isSeparator()) {
            auto* gap = new QWidget(buttons_);
            gap->setObjectName(QStringLiteral("separator"));
            gap->setFixedSize(kSeparatorWidth, toolbar_->iconSize().height());
            flow->addWidget(gap);
            continue;
        }
        auto* button = new QToolButton(buttons_);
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
    caption_->updateGeometry();
    // A bar torn off its application: window managers neither minimise nor
    // maximise such a window. The type goes to a window that exists.
    winId();
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    RebuildButtons();
    layout()->activate();
    if (givenSize_.isEmpty()) {
        // The first time in one row; after that as the user left it.
        const QSize row = layout()->sizeHint();
        givenSize_ = QSize(row.width(), layout()->heightForWidth(row.width()));
    }
    resize(givenSize_);
    FitHeightToWidth();
    MoveInsideTo(place);
    show();
}

void FloatingToolbar::MoveInsideTo(const QPoint& place)
{
    // The window itself, not a frame around it: should a window manager
    // frame it after all, Qt learns that frame's size late, at times only
    // seconds after it has mapped the window.
    requested_ = place;
    setGeometry(QRect(place, size()));
}

void FloatingToolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // With no display server to hold its place, no window manager takes the
    // window in: it stands where it was put from the start.
    placed_ = !PlacedByDisplayServer(this);
    recordChecks_ = 0;
    ScheduleRecordCheck();
}

void FloatingToolbar::ScheduleRecordCheck()
{
    if (!recordCheck_.isActive())
        recordCheck_.start();
}

void FloatingToolbar::CheckRecordedPlace()
{
    if (!isVisible())
        return;
    // Some window managers (fluxbox) caption a toolbar window whatever its
    // hints ask: two captions, one above the other, would show. The
    // manager's then stands alone.
    if (caption_->isVisibleTo(this)) {
        const std::optional<QMargins> frame = AnnouncedFrameExtents(this);
        if (frame && frame->top() > 0) {
            caption_->hide();
            layout()->activate();
            FitHeightToWidth();
        }
    }
    if (dragged_ || resizing_) {
        ScheduleRecordCheck();
        return;
    }
    // Once the window manager has put the window where it was asked (or has
    // had a good while to), Qt's record of the place is made the server's.
    const QPoint real = WindowOriginOnScreen(this);
    if (real != requested_ && ++recordChecks_ < kRecordChecks) {
        ScheduleRecordCheck();
        return;
    }
    // Taken in: from here on a move is the user's. A window manager that
    // put it elsewhere for good put it there for the user.
    placed_ = true;
    requested_ = real;
    if (pos() != real)
        setGeometry(QRect(real, size()));
    if (QWindow* handle = windowHandle(); handle && handle->position() != real)
        handle->setPosition(real);
}

void FloatingToolbar::Float(const QPoint& place)
{
    if (!toolbar_ || !mainWindow_)
        return;
    ShowAt(place);
    toolbar_->hide();
    floating_ = true;
    outsideBands_ = EdgeUnder(QRect(requested_, size())) == Qt::NoToolBarArea;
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
    // Judged where the window is put: the window manager may not have moved
    // it there yet.
    const Qt::ToolBarArea edge = EdgeUnder(QRect(requested_, size()));
    if (edge == Qt::NoToolBarArea) {
        toolbar_->hide();
        floating_ = true;
        outsideBands_ = true;
        ScheduleRecordCheck();
        return;
    }
    // Docked once the release has been handled: the drop may come from the
    // docked bar itself, which docking takes out of its place and puts back.
    dockedArea_ = edge;
    QMetaObject::invokeMethod(
        this, [this] { Dock(); }, Qt::QueuedConnection);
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
    // A drag by the bar's ground or caption docks where it is dropped, not
    // on the way; a move of our own is no news.
    if (!floating_ || dragged_ || resizing_ || !isVisible() || pos() == requested_)
        return;
    // While the window manager takes the window in after it shows (again,
    // after the preview or View › Toolbar), it frames it where the frame
    // begins, often the screen's top left, and only then moves the frame to
    // the window's place: the server confirms that passing place as surely
    // as a real one, and taken for the user's it would dock the bar on the
    // frame's top edge. Moves count only once the window is in place.
    if (!placed_) {
        ScheduleRecordCheck();
        return;
    }
    // Only a move that the display server confirms is one: Qt's record of
    // the place can be wrong for a while after the window has been mapped.
    if (WindowOriginOnScreen(this) != pos()) {
        ScheduleRecordCheck();
        return;
    }
    // Moved by the window manager, for the user.
    requested_ = pos();
    const Qt::ToolBarArea edge = EdgeUnder(geometry());
    if (edge == Qt::NoToolBarArea) {
        outsideBands_ = true;
        return;
    }
    if (!outsideBands_)
        return;
    // Docked once the move's event is over, since the window manager may
    // still be moving this window as it hides.
    DockOnceHandled(edge);
}

void FloatingToolbar::DockOnceHandled(Qt::ToolBarArea edge)
{
    dockedArea_ = edge;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (floating_)
                Dock();
        },
        Qt::QueuedConnection);
}

void FloatingToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!event->spontaneous()) {
        FitHeightToWidth();
        return;
    }
    // The display server reports each size it was asked for, some of them
    // only after the next was asked: fitting the height to a size already
    // left behind asks for yet another, and the reports chase each other.
    // While the frame is being dragged the drag decides; otherwise the
    // rows are fitted once the reports have come to rest.
    if (!resizing_)
        settledFit_.start();
}

void FloatingToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = Border();
    frame.state |= QStyle::State_Active;
    style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, this);
}

Qt::Edges FloatingToolbar::ResizingEdgesAt(QPoint local) const
{
    const int border = Border();
    const QRect inside = rect().adjusted(border, border, -border, -border);
    if (inside.contains(local) || !rect().contains(local))
        return {};
    // On the frame: its edge, and near a corner both of the corner's edges.
    const QRect corners = rect().adjusted(kCornerReach, kCornerReach, -kCornerReach, -kCornerReach);
    Qt::Edges edges;
    if (local.x() < corners.left())
        edges |= Qt::LeftEdge;
    if (local.x() > corners.right())
        edges |= Qt::RightEdge;
    if (local.y() < corners.top())
        edges |= Qt::TopEdge;
    if (local.y() > corners.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}

int FloatingToolbar::WidthForHeight(int height) const
{
    // The rows whose height comes nearest to the one asked for, each row as
    // narrow as those rows allow.
    const int widest = layout()->sizeHint().width();
    int best = widest;
    int bestMiss = std::abs(layout()->heightForWidth(widest) - height);
    for (int width = minimumWidth(); width < widest; ++width) {
        const int miss = std::abs(layout()->heightForWidth(width) - height);
        if (miss < bestMiss) {
            best = width;
            bestMiss = miss;
        }
    }
    return best;
}

void FloatingToolbar::ResizeTo(QPoint global)
{
    const QPoint moved = global - resizePressedAt_;
    const QRect from = resizeFrom_;
    int width = from.width();
    if (resizing_ & Qt::LeftEdge)
        width -= moved.x();
    else if (resizing_ & Qt::RightEdge)
        width += moved.x();
    else if (resizing_ & Qt::TopEdge)
        width = WidthForHeight(from.height() - moved.y());
    else
        width = WidthForHeight(from.height() + moved.y());
    width = std::max(width, minimumWidth());
    // The width decides the rows, and the rows the height.
    const int height = layout()->heightForWidth(width);
    QRect to(from.topLeft(), QSize(width, height));
    if (resizing_ & Qt::LeftEdge)
        to.moveRight(from.right());
    if (resizing_ & Qt::TopEdge)
        to.moveBottom(from.bottom());
    // The bounds widen before the move and close on the new height after
    // it, so that no size between the old and the new is ever asked for.
    setMinimumHeight(std::min(minimumHeight(), height));
    setMaximumHeight(std::max(maximumHeight(), height));
    setGeometry(to);
    setFixedHeight(height);
    givenSize_ = to.size();
}

void FloatingToolbar::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = ResizingEdgesAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !edges) {
        event->ignore();
        return;
    }
    resizing_ = edges;
    resizeFrom_ = QRect(WindowOriginOnScreen(this), size());
    resizePressedAt_ = event->globalPosition().toPoint();
}

void FloatingToolbar::mouseMoveEvent(QMouseEvent* event)
{
    if (resizing_) {
        ResizeTo(event->globalPosition().toPoint());
        return;
    }
    const Qt::Edges edges = ResizingEdgesAt(event->position().toPoint());
    if (edges)
        setCursor(CursorFor(edges));
    else
        unsetCursor();
}

void FloatingToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!resizing_) {
        event->ignore();
        return;
    }
    ResizeTo(event->globalPosition().toPoint());
    resizing_ = {};
}

bool FloatingToolbar::OnCaption(QPoint local) const { return caption_->geometry().contains(local); }

void FloatingToolbar::CarryToFrame(QPoint held)
{
    carriedHold_ = held;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCarriedBarType), QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(grab());
    drag->setHotSpot(held);
    // Qt ends the drag object itself once the drop is over.
    drag->exec(Qt::MoveAction);
}

bool FloatingToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mainWindow_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ActivationChange: caption_->update(); break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* over = static_cast<QDragMoveEvent*>(event);
        if (!floating_ || !over->mimeData()->hasFormat(QString::fromLatin1(kCarriedBarType)))
            return false;
        over->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!floating_ || !drop->mimeData()->hasFormat(QString::fromLatin1(kCarriedBarType)))
            return false;
        drop->acceptProposedAction();
        // The window where the drop puts it, in the frame's own coordinates,
        // which are the only ones the program has for the drop.
        const QPoint at = mainWindow_->mapToGlobal(drop->position().toPoint()) - carriedHold_;
        const Qt::ToolBarArea edge = EdgeUnder(QRect(at, size()));
        // Docked once the drop is over: the drag's loop still runs.
        if (edge != Qt::NoToolBarArea)
            DockOnceHandled(edge);
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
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
