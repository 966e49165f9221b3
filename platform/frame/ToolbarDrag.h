// Dragging a toolbar by its ground, as a person takes hold of a bar: its grip,
// a separator or the space beside its buttons, whether the bar is docked or
// floating. From the first move past the drag distance the bar's floating
// window follows the pointer; where the button is let go the bar docks or
// floats (FloatingToolbar::Drop). Qt's own drag of the bar never starts,
// since its press on the grip is taken here.
//
// The docked bar keeps its place until the drop: Qt hands the moves of a held
// button to the widget pressed only while that widget shows. From the press
// to the release every event of the program passes here first, so that a
// release wherever it lands ends the drag, and a dialog that opens on the
// way (a key pressed while the button is held) calls the drag off.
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
    ~ToolbarDrag() override;

    // Takes presses on the ground of `bar` (the docked bar or the floating
    // window) as the start of a drag.
    void Watch(QWidget* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QWidget* bar, QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release(QMouseEvent* event);
    // The press is over without a drop: the bar stays where it was.
    void CallOff();
    void EndPress();
    // Whether an event for `receiver` is the pressed bar's own.
    bool IsPressedBars(QObject* receiver) const;
    // Where the floating window's inside stands for the pointer at `global`.
    QPoint PlaceFor(QPoint global) const;

    FloatingToolbar* floating_;
    QPointer<QWidget> pressedBar_;
    QPoint pressedAt_;  // on the screen
    // The pointer's offset in the floating window's inside while it follows.
    QPoint hold_;
    bool dragging_ = false;
    // The floating window's ground, where the compositor places windows: it
    // is carried to the frame as a drag and drop instead of followed.
    bool carrying_ = false;
};

}  // namespace platform::frame
