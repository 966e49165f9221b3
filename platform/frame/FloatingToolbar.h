// A toolbar that floats in a window of its own that the user can resize: its
// buttons re-flow into as many rows as the width leaves room for. Qt's own
// floating toolbar keeps a single row, so the docked bar hides while this
// window stands in for it. Moving the window onto an edge of the frame docks
// the bar there; a double click docks it again where it was.
#pragma once

#include <QPointer>
#include <QWidget>

class QMainWindow;
class QToolBar;

namespace platform::frame {

class FloatingToolbar : public QWidget {
public:
    FloatingToolbar(QMainWindow* mainWindow, QToolBar* toolbar);

    bool IsFloating() const { return floating_; }
    // Takes the toolbar out of its dock into this window, at `place`.
    void Float(const QPoint& place);
    // Puts the toolbar back along the edge it last docked at.
    void Dock();
    // Shows or hides the bar wherever it is, docked or floating.
    void SetBarVisible(bool visible);
    bool IsBarVisible() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RebuildButtons();
    // The frame edge whose docking band the window lies over most, among the
    // edges the bar may dock at; NoToolBarArea when it is over none.
    Qt::ToolBarArea EdgeUnder(const QRect& window) const;

    QPointer<QMainWindow> mainWindow_;
    QPointer<QToolBar> toolbar_;
    Qt::ToolBarArea dockedArea_ = Qt::TopToolBarArea;
    bool floating_ = false;
    // A window that starts out over a band docks only once it has left it
    // and come back: floating a bar places it right beside its edge.
    bool outsideBands_ = false;
};

}  // namespace platform::frame
