#include "platform/window/OuterPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

QMargins FrameMarginsOf(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void Apply(QWidget* window, const QRect& outer, const QMargins& margins)
{
    const int width = outer.width() - margins.left() - margins.right();
    const int height = outer.height() - margins.top() - margins.bottom();
    window->resize(std::max(width, 1), std::max(height, 1));
    // A top-level window's position is its frame's.
    window->move(outer.topLeft());
}

// Watches the window while the window manager takes it on: when the
// decoration's size becomes known, or the manager puts the window elsewhere
// than asked, the placement is made again. A window manager that keeps
// insisting on its own place wins after a few tries, and after a few seconds
// the window is the user's to move.
class DecorationWatch : public QObject {
public:
    DecorationWatch(QWidget* window, const QRect& outer, const QMargins& applied)
        : QObject(window), window_(window), outer_(outer), applied_(applied)
    {
        since_.start();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        // The decoration comes when the window manager maps the window,
        // which the window sees as its first paints and its activation.
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate:
            Check();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kWatchMilliseconds = 3000;
    static constexpr int kMostPlacements = 5;

    void Check()
    {
        if (applying_)
            return;
        if (since_.elapsed() > kWatchMilliseconds || placements_ >= kMostPlacements) {
            deleteLater();
            return;
        }
        const QMargins margins = FrameMarginsOf(window_);
        const bool decorated = !margins.isNull();
        const bool misplaced = decorated && window_->isVisible() && window_->frameGeometry() != outer_;
        if (margins == applied_ && !misplaced)
            return;
        applied_ = margins;
        ++placements_;
        applying_ = true;
        Apply(window_, outer_, margins);
        applying_ = false;
    }

    QWidget* window_;
    QRect outer_;
    QMargins applied_;
    QElapsedTimer since_;
    int placements_ = 0;
    bool applying_ = false;
};

}  // namespace

void PlaceOuterFrame(QWidget* window, const QRect& outer)
{
    (void)window->winId();  // the native window, so that what margins are known are
    const QMargins margins = FrameMarginsOf(window);
    Apply(window, outer, margins);
    // Where the platform knows the decoration at once (offscreen), nothing
    // changes later.
    if (margins.isNull())
        new DecorationWatch(window, outer, margins);
}

}  // namespace platform
