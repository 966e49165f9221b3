#include "platform/frame/ToolbarDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/frame/FloatingToolbar.h"

#include <algorithm>

namespace platform::frame {

ToolbarDrag::ToolbarDrag(FloatingToolbar* floating) : floating_(floating) {}

void ToolbarDrag::Watch(QWidget* bar) { bar->installEventFilter(this); }

bool ToolbarDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return Press(qobject_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return Release(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool ToolbarDrag::Press(QWidget* bar, QMouseEvent* event)
{
    if (!bar || event->button() != Qt::LeftButton || pressedBar_)
        return false;
    // A button's press is the button's, enabled or not: a disabled button
    // hands its press on to the bar, which must not take it for the ground.
    const QPoint local = event->position().toPoint();
    if (qobject_cast<QAbstractButton*>(bar->childAt(local)))
        return false;
    if (bar != floating_ && !bar->isVisible())
        return false;
    pressedBar_ = bar;
    pressedAt_ = event->globalPosition().toPoint();
    dragging_ = false;
    // Held where it was taken: the grip of a docked bar comes to lie on the
    // floating window's caption, a floating window's ground stays under the
    // pointer.
    hold_ = bar == floating_ ? pressedAt_ - floating_->frameGeometry().topLeft() : local;
    return true;
}

bool ToolbarDrag::Move(QMouseEvent* event)
{
    if (!pressedBar_)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a grab, a dialog): nothing is held.
        pressedBar_ = nullptr;
        dragging_ = false;
        return false;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (!dragging_) {
        if ((global - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return true;
        dragging_ = true;
        floating_->BeginDrag(PlaceFor(global));
        // A bar standing on its end is longer than its window is wide: the
        // window, now shown at its size, comes under the pointer.
        const QSize window = floating_->frameGeometry().size();
        hold_ = QPoint(std::clamp(hold_.x(), 0, std::max(0, window.width() - 1)),
                       std::clamp(hold_.y(), 0, std::max(0, window.height() - 1)));
    }
    floating_->DragTo(PlaceFor(global));
    return true;
}

bool ToolbarDrag::Release(QMouseEvent* event)
{
    if (!pressedBar_ || event->button() != Qt::LeftButton)
        return false;
    pressedBar_ = nullptr;
    if (dragging_) {
        dragging_ = false;
        floating_->DragTo(PlaceFor(event->globalPosition().toPoint()));
        floating_->Drop();
    }
    return true;
}

QPoint ToolbarDrag::PlaceFor(QPoint global) const { return global - hold_; }

}  // namespace platform::frame
