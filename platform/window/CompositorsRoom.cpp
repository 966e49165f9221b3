/*
 * Watches a window through an event filter to learn its frame size while maximised or full screen,
 * and shrinks the frame to that size after a restore. A state change arms the keeper, and the next
 * resize outside those states does the fitting.
 */
#include "platform/window/CompositorsRoom.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace platform {

namespace {

// The name the window's keeper goes by, so that it is made once.
const char* const kKeeperName = "quelmar-compositors-room";

class RoomKeeper : public QObject {
public:
    // The window is the keeper's parent and so deletes it; window_ needs no separate guard.
    explicit RoomKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QString::fromLatin1(kKeeperName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            if (Maximised()) {
                // The compositor's room, decoration and all.
                room_ = window_->frameGeometry().size();
            } else if (restoring_) {
                // The first size after maximised is the one from before.
                restoring_ = false;
                Fit();
            }
            break;
        case QEvent::WindowStateChange: {
            const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
            restoring_ = was && !Maximised() && !window_->isMinimized();
            break;
        }
        default: break;
        }
        return false;
    }

private:
    bool Maximised() const { return window_->isMaximized() || window_->isFullScreen(); }

    void Fit()
    {
        // No room has been recorded yet, so there is nothing to fit to.
        if (!room_.isValid())
            return;
        const QSize frame = window_->frameGeometry().size();
        if (frame.width() <= room_.width() && frame.height() <= room_.height())
            return;
        const QSize decoration = frame - window_->size();
        // resize takes the size without decoration: a 1920x1080 frame with 30 rows of title bar,
        // in a 1920x1040 room, becomes 1920x1010.
        window_->resize((frame.boundedTo(room_) - decoration).expandedTo(QSize(1, 1)));
    }

    QWidget* window_;
    QSize room_;
    bool restoring_ = false;
};

}  // namespace

void KeepWithinCompositorsRoom(QWidget* window)
{
    if (window && !window->findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly))
        new RoomKeeper(window);
}

}  // namespace platform
