#include "platform/window/KeyEventLocks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

namespace {

// The keyboard's modifier state as the compositor sends it: a mask of the
// keymap's modifiers by index, where the core modifiers come first in their
// fixed order. Caps Lock locks Lock; Num Lock locks Mod2, where every common
// keymap puts it.
constexpr quint32 kLockModifier = 1u << 1;
constexpr quint32 kMod2Modifier = 1u << 4;

// A lock key's own events carry the state from before it acted (its press)
// or from while it is still held (its release, which still shows the lock
// it is taking off): its press turns the lock over, its release tells
// nothing. Any other key's events carry the state as it stands. Each event
// is offered to every widget on its way up, and says the same each time.
bool LockAfter(const QKeyEvent& event, Qt::Key lockKey, quint32 modifier, bool before)
{
    const bool shown = (event.nativeModifiers() & modifier) != 0;
    if (event.key() != lockKey)
        return shown;
    if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
        return !shown;
    return before;
}

class KeyEventWatch : public QObject {
public:
    explicit KeyEventWatch(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

    KeyboardIndicatorState State() const { return state_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto& key = *static_cast<const QKeyEvent*>(event);
            state_.capsLock = LockAfter(key, Qt::Key_CapsLock, kLockModifier, state_.capsLock);
            state_.numLock = LockAfter(key, Qt::Key_NumLock, kMod2Modifier, state_.numLock);
        }
        return false;
    }

private:
    KeyboardIndicatorState state_;
};

}  // namespace

KeyboardIndicatorState LocksFromKeyEvents()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return {};
    // Installed at the first question, it watches for as long as the
    // application lives.
    static QPointer<KeyEventWatch> watch;
    if (!watch)
        watch = new KeyEventWatch(application);
    return watch->State();
}

}  // namespace platform
