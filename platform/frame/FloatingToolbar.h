// A toolbar that floats in a small tool window of its own, with a caption of
// its own that shows the bar's name, and a frame by which the user resizes
// it: its buttons re-flow into as many rows as the width leaves room for, and
// the height follows. Qt's own floating toolbar keeps a single row, so the
// docked bar hides while this window stands in for it. Dropped on an edge of
// the frame, carried by its caption or its ground, the bar docks there; a
// double click on the window docks it again where it was.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

class QMainWindow;
class QToolBar;

namespace platform::frame {

class FloatingCaption;
class ToolbarDrag;

class FloatingToolbar : public QWidget {
public:
    FloatingToolbar(QMainWindow* mainWindow, QToolBar* toolbar);
    ~FloatingToolbar() override;

    bool IsFloating() const { return floating_; }
    // Takes the toolbar out of its dock into this window, the top-left
    // corner of the window's inside (below its caption) at `place`.
    void Float(const QPoint& place);
    // Puts the toolbar back along the edge it last docked at.
    void Dock();
    // Shows or hides the bar wherever it is, docked or floating.
    void SetBarVisible(bool visible);
    bool IsBarVisible() const;

    // A drag of the bar by its ground, from its dock or from this window:
    // the window shows with its inside at `place` and follows the pointer
    // until the drop, which docks the bar on the edge the window lies over,
    // or leaves it floating where it is. Until the drop the docked bar keeps
    // its place.
    void BeginDrag(const QPoint& place);
    void DragTo(const QPoint& place);
    void Drop();
    // The drag ended without a drop (a dialog came in between): the bar
    // stays docked, or floats where it had come to.
    void CallOffDrag();
    bool IsDragged() const { return dragged_; }

    // The frame edge whose docking band the window (its inside, on the
    // screen) lies over most, among the edges the bar may dock at;
    // NoToolBarArea when it is over none.
    Qt::ToolBarArea EdgeUnder(const QRect& window) const;

    // The edges of the window's frame that a press at `local` takes hold of
    // to resize the window; none off the frame.
    Qt::Edges ResizingEdgesAt(QPoint local) const;

    // Where the compositor places windows (Wayland), the program can neither
    // move this window nor learn where it is. There the caption hands the
    // window to the compositor's own move, and the bar's ground is carried
    // as a drag and drop, which the frame takes: dropped in a docking band
    // (by the frame's own coordinates of the drop) the bar docks there.
    bool OnCaption(QPoint local) const;
    void CarryToFrame(QPoint held);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void RebuildButtons();
    // Shows the window at `place`, captioned with the bar's current name and
    // as large as the user last made it (one row of buttons at first).
    void ShowAt(const QPoint& place);
    void MoveInsideTo(const QPoint& place);
    // Qt's record of the window's place can stay wrong after a window
    // manager has taken the window in (platform/window/WindowOnScreen.h):
    // shortly after it shows, and whenever a move is not confirmed, the
    // record is checked against the display server's and put right.
    void ScheduleRecordCheck();
    void CheckRecordedPlace();
    // The height the buttons need at the window's width, held as the
    // window's only height so that no row is ever cut off.
    void FitHeightToWidth();
    // Docks a floating bar at `edge` once the event at hand is over, when
    // docking it at once would pull it from under that event.
    void DockOnceHandled(Qt::ToolBarArea edge);
    // The frame's thickness, the part of the window that resizes it.
    int Border() const;
    // Resizing by the frame: the width follows the pointer on the left and
    // right, the rows follow it on the top and bottom, and the height is
    // always the rows' own.
    void ResizeTo(QPoint global);
    int WidthForHeight(int height) const;

    QPointer<QMainWindow> mainWindow_;
    QPointer<QToolBar> toolbar_;
    FloatingCaption* caption_ = nullptr;
    QWidget* buttons_ = nullptr;  // the buttons, re-flowing into rows
    std::unique_ptr<ToolbarDrag> drag_;
    // Where the window's inside was last put (by this window or, moving it
    // for the user, by the window manager), on the screen.
    QPoint requested_;
    QTimer recordCheck_;
    QTimer settledFit_;
    int recordChecks_ = 0;
    Qt::Edges resizing_;
    QRect resizeFrom_;
    QPoint resizePressedAt_;
    // Where the carried bar's window was held, in its inside.
    QPoint carriedHold_;
    Qt::ToolBarArea dockedArea_ = Qt::TopToolBarArea;
    bool floating_ = false;
    bool dragged_ = false;
    // The size the window was last given, by the user or at first as one
    // row of buttons; it floats again at that size.
    QSize givenSize_;
    // Whether the window has stood where it was put since it last showed:
    // until then its moves are the window manager's taking it in.
    bool placed_ = false;
    // A window that starts out over a band docks only once it has left it
    // and come back: floating a bar places it right beside its edge.
    bool outsideBands_ = false;
};

}  // namespace platform::frame
