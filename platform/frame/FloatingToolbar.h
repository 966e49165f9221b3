// A toolbar that floats in a small tool window of its own, captioned with the
// bar's name, that the user can resize: its buttons re-flow into as many rows
// as the width leaves room for, and the height follows. Qt's own floating
// toolbar keeps a single row, so the docked bar hides while this window
// stands in for it. Dropping the window on an edge of the frame docks the bar
// there, as does moving it there by its caption; a double click on the
// window docks it again where it was.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QMainWindow;
class QToolBar;

namespace platform::frame {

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

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void RebuildButtons();
    // Shows the window at `place`, captioned with the bar's current name and
    // as large as the user last made it (one row of buttons at first).
    void ShowAt(const QPoint& place);
    void MoveInsideTo(const QPoint& place);
    // The height the buttons need at the window's width, held as the
    // window's only height so that no row is ever cut off.
    void FitHeightToWidth();

    QPointer<QMainWindow> mainWindow_;
    QPointer<QToolBar> toolbar_;
    std::unique_ptr<ToolbarDrag> drag_;
    Qt::ToolBarArea dockedArea_ = Qt::TopToolBarArea;
    bool floating_ = false;
    bool dragged_ = false;
    bool sized_ = false;
    // A window that starts out over a band docks only once it has left it
    // and come back: floating a bar places it right beside its edge.
    bool outsideBands_ = false;
};

}  // namespace platform::frame
