#include "platform/window/OuterPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/window/CompositorsRoom.h"
#include "platform/window/FrameExtentsRequest.h"
#include "platform/window/WindowOnScreen.h"

namespace platform {

namespace {

// The name a window's watch goes by while it is at work.
const char* const kWatchName = "quelmar-outer-placement";

QMargins FrameMarginsOf(const QWidget* window)
{
    QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The window's client area is placed, not its frame: the client rectangle is
// what the window manager reports back exactly, whereas Qt's idea of a
// top-level's frame follows the decoration only some time after it changes.
void Apply(QWidget* window, const QRect& outer, const QMargins& margins)
{
    const QRect client = outer.marginsRemoved(margins);
    window->setGeometry(QRect(client.topLeft(), QSize(std::max(client.width(), 1), std::max(client.height(), 1))));
}

// Watches the window while the window manager takes it on, however long the
// manager takes on a loaded machine: the decoration arrives some time after
// the window shows (or when a manager starts after it), and the manager may
// put the window elsewhere than asked. Each time, the placement is made
// again, until the frame has covered the rectangle asked for, decorated, for
// a moment. A window manager that keeps insisting on its own place wins after
// a few tries, and the window is the user's to move from then on.
class DecorationWatch : public QObject {
public:
    DecorationWatch(QWidget* window, const QRect& outer, const QMargins& applied, bool decorationExpected)
        : QObject(window), window_(window), outer_(outer), applied_(applied), decorationExpected_(decorationExpected)
    {
        setObjectName(QString::fromLatin1(kWatchName));
        poll_.setInterval(kPollMilliseconds);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { Check(); });
        window->installEventFilter(this);
        if (window->isVisible())
            Start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            Start();
            Check();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange: Check(); break;
        default: break;
        }
        return false;
    }

private:
    // The decoration is not announced to the window by any event of its
    // own, so it is looked for this often while the watch lasts.
    static constexpr int kPollMilliseconds = 25;
    // How long the frame stays where asked, decorated, before the watch ends.
    static constexpr int kSettledMilliseconds = 1000;
    // The longest a window manager is waited for, from the window's showing.
    static constexpr int kLongestMilliseconds = 20000;
    static constexpr int kMostPlacements = 8;

    void Start()
    {
        if (shown_.isValid())
            return;
        shown_.start();
        poll_.start();
    }

    void Check()
    {
        if (applying_ || !shown_.isValid() || !window_->isVisible())
            return;
        if (shown_.elapsed() > kLongestMilliseconds) {
            End();
            return;
        }
        const QMargins margins = FrameMarginsOf(window_);
        // The decoration the window manager announced before the window
        // showed was placed for already; Qt learns of it only some time after
        // the window shows, and until then the placement stands.
        if (margins.isNull() && !applied_.isNull() && placements_ == 0)
            return;
        const QRect frame = window_->geometry().marginsAdded(margins);
        if (margins != applied_ || frame != outer_) {
            if (placements_ >= kMostPlacements) {
                End();
                return;
            }
            applied_ = margins;
            ++placements_;
            settled_.invalidate();
            applying_ = true;
            Apply(window_, outer_, margins);
            applying_ = false;
            return;
        }
        if (margins.isNull() && decorationExpected_)
            return;  // not decorated yet
        if (!settled_.isValid())
            settled_.start();
        else if (settled_.elapsed() >= kSettledMilliseconds)
            End();
    }

    void End()
    {
        // Ended at once, though the object itself goes only later.
        setObjectName(QString());
        poll_.stop();
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QRect outer_;
    QMargins applied_;
    QTimer poll_;
    QElapsedTimer shown_;
    QElapsedTimer settled_;
    int placements_ = 0;
    bool applying_ = false;
    // With no window manager nothing will decorate the window: in place
    // undecorated, it is settled.
    bool decorationExpected_;
};

// Where the compositor places the window, the place asked for is nobody's
// to give, and the room the window gets (the output less the compositor's
// panels) is told to no program: a frame as large as the screen would run
// under a panel and off the output's far edge. A frame that asks for the
// whole screen is therefore given the whole room the compositor has for it,
// maximised; a smaller one keeps its size, within the screen. Restored
// from maximised, either keeps within the room the compositor gave it.
void FitToCompositorsRoom(QWidget* window, QSize outer)
{
    KeepWithinCompositorsRoom(window);
    const QScreen* screen = window->screen();
    const QSize room = screen ? screen->availableGeometry().size() : outer;
    window->resize(outer.boundedTo(room).expandedTo(QSize(1, 1)));
    if (outer.width() >= room.width() && outer.height() >= room.height())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

}  // namespace

void PlaceOuterFrame(QWidget* window, const QRect& asked)
{
    if (PlacedByCompositor()) {
        FitToCompositorsRoom(window, asked.size());
        return;
    }
    (void)window->winId();  // the native window, so that what margins are known are
    // A window manager that keeps a panel of its own clear of windows moves
    // or shrinks a frame asked for over it, and a frame moved up to keep
    // its bottom clear has its caption above the screen. The frame is kept
    // to the screen's free area from the start, where the manager lets it be.
    const QScreen* screen = window->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QRect outer = free.isValid() && free.intersects(asked) ? asked.intersected(free) : asked;
    const QMargins known = FrameMarginsOf(window);
    // Where the platform knows the decoration at once (offscreen), nothing
    // changes later.
    if (!known.isNull()) {
        Apply(window, outer, known);
        return;
    }
    // Asked of the window manager before the first show, the decoration puts
    // the frame in place from its first map; the watch stays for a manager
    // that answers late, not at all, or places the window elsewhere.
    const QMargins margins = RequestFrameExtents(window).value_or(QMargins());
    Apply(window, outer, margins);
    new DecorationWatch(window, outer, margins, WindowManagerRuns());
}

bool OuterPlacementSettling(const QWidget* window)
{
    return window && window->findChild<QObject*>(QString::fromLatin1(kWatchName), Qt::FindDirectChildrenOnly);
}

}  // namespace platform
