#include "platform/frame/ToolbarDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/frame/FloatingToolbar.h"
#include "platform/window/WindowOnScreen.h"

namespace platform::frame {

ToolbarDrag::ToolbarDrag(FloatingToolbar* floating) : floating_(floating) {}

ToolbarDrag::~ToolbarDrag() { EndPress(); }

void ToolbarDrag::Watch(QWidget* bar) { bar->installEventFilter(this); }

bool ToolbarDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (!pressedBar_) {
        if (event->type() == QEvent::MouseButtonPress)
            return Press(qobject_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return false;
    }
    // A press is held: this sees every event of the program, each widget's.
    if (event->type() == QEvent::WindowBlocked) {
        CallOff();
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!IsPressedBars(watched))
            return false;
        Move(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton)
            return false;
        const bool own = IsPressedBars(watched);
        Release(release);
        return own;
    }
    default: return false;
    }
}

bool ToolbarDrag::Press(QWidget* bar, QMouseEvent* event)
{
    if (!bar || event->button() != Qt::LeftButton)
        return false;
    // A button's press is the button's, enabled or not: a disabled button
    // hands its press on to the bar, which must not take it for the ground.
    const QPoint local = event->position().toPoint();
    if (qobject_cast<QAbstractButton*>(bar->childAt(local)))
        return false;
    if (bar != floating_ && !bar->isVisible())
        return false;
    // The floating window's frame resizes it.
    if (bar == floating_ && floating_->ResizingEdgesAt(local))
        return false;
    if (bar == floating_ && PlacedByCompositor()) {
        // The compositor moves the window by its caption; the ground is
        // carried to the frame once the pointer has gone the drag distance.
        if (floating_->OnCaption(local)) {
            if (QWindow* handle = floating_->windowHandle())
                handle->startSystemMove();
            return true;
        }
        carrying_ = true;
    }
    pressedBar_ = bar;
    pressedAt_ = event->globalPosition().toPoint();
    dragging_ = false;
    // Held where it was taken, in the window's inside: a floating window's
    // caption or ground stays under the pointer, and the docked bar's grip
    // comes to lie near the floating window's top left, where the bar begins.
    hold_ = local;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void ToolbarDrag::Move(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release was never seen (a grab elsewhere): nothing is held.
        CallOff();
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (!dragging_) {
        if ((global - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        if (carrying_) {
            const QPoint held = hold_;
            EndPress();
            floating_->CarryToFrame(held);
            return;
        }
        dragging_ = true;
        floating_->BeginDrag(PlaceFor(global));
        // A bar standing on its end is longer than its window is wide: the
        // window, now shown at its size, comes under the pointer.
        const QSize window = floating_->size();
        hold_ = QPoint(std::clamp(hold_.x(), 0, std::max(0, window.width() - 1)),
                       std::clamp(hold_.y(), 0, std::max(0, window.height() - 1)));
    }
    floating_->DragTo(PlaceFor(global));
}

void ToolbarDrag::Release(QMouseEvent* event)
{
    const bool dropped = dragging_;
    EndPress();
    if (dropped) {
        floating_->DragTo(PlaceFor(event->globalPosition().toPoint()));
        floating_->Drop();
    }
}

void ToolbarDrag::CallOff()
{
    if (dragging_)
        floating_->CallOffDrag();
    EndPress();
}

void ToolbarDrag::EndPress()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    pressedBar_ = nullptr;
    dragging_ = false;
    carrying_ = false;
}

bool ToolbarDrag::IsPressedBars(QObject* receiver) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && pressedBar_ && (widget == pressedBar_ || pressedBar_->isAncestorOf(widget));
}

QPoint ToolbarDrag::PlaceFor(QPoint global) const { return global - hold_; }

}  // namespace platform::frame
