#include "platform/window/OuterPlacement.h"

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

// Watches the window until a decoration of some size has been taken into
// account, then ends itself.
class DecorationWatch : public QObject {
public:
    DecorationWatch(QWidget* window, const QRect& outer, const QMargins& applied)
        : QObject(window), window_(window), outer_(outer), applied_(applied)
    {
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
        case QEvent::WindowActivate: {
            const QMargins margins = FrameMarginsOf(window_);
            if (margins != applied_) {
                applied_ = margins;
                Apply(window_, outer_, margins);
            }
            if (!margins.isNull())
                deleteLater();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QWidget* window_;
    QRect outer_;
    QMargins applied_;
};

}  // namespace

void PlaceOuterFrame(QWidget* window, const QRect& outer)
{
    (void)window->winId();  // the native window, so that what margins are known are
    const QMargins margins = FrameMarginsOf(window);
    Apply(window, outer, margins);
    if (margins.isNull())
        new DecorationWatch(window, outer, margins);
}

}  // namespace platform
