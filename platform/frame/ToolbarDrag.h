// Dragging a toolbar by its ground, as a person takes hold of a bar: its grip,
// a separator or the space beside its buttons, whether the bar is docked or
// floating. From the first move past the drag distance the bar's floating
// window follows the pointer; where the button is let go the bar docks or
// floats (FloatingToolbar::Drop).
//
// The press stays with the widget that took it until the release, so the
// whole drag reaches the watched widget: Qt hands the moves of a held button
// to the widget pressed, as long as that widget shows, which is why the
// docked bar keeps its place until the drop. Qt's own drag of the bar never
// starts, since its press on the grip is taken here.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace platform::frame {

class FloatingToolbar;

class ToolbarDrag : public QObject {
public:
    explicit ToolbarDrag(FloatingToolbar* floating);

    // Takes presses on the ground of `bar` (the docked bar or the floating
    // window) as the start of a drag.
    void Watch(QWidget* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QWidget* bar, QMouseEvent* event);
    bool Move(QMouseEvent* event);
    bool Release(QMouseEvent* event);
    // Where the floating window's frame stands for the pointer at `global`.
    QPoint PlaceFor(QPoint global) const;

    FloatingToolbar* floating_;
    QPointer<QWidget> pressedBar_;
    QPoint pressedAt_;  // on the screen
    // The pointer's offset in the floating window's frame while it follows.
    QPoint hold_;
    bool dragging_ = false;
};

}  // namespace platform::frame
