/*
 * Turns a table of accelerators into shortcuts of a window that run the frame's commands. Each
 * entry's key and flags become a Qt key sequence, and each sequence gets a hidden-from-menus
 * action of its own on the window, which passes the entry's command to the frame when triggered.
 * One event filter, shared by these actions, settles the case where another shortcut claims the
 * same key. The window is parent to the actions and the filter, so they last as long as it does.
 */
#include "platform/frame/FrameAccelerators.h"

#include <QAction>
#include <QShortcutEvent>
#include <QWidget>

#include "platform/framework/Frame.h"
#include "platform/resource/AcceleratorTable.h"

namespace platform::frame {

namespace {

// Virtual-key codes as the accelerator table stores them.
std::optional<int> QtKeyForVirtualKey(std::uint16_t vk)
{
    // Qt numbers digits and capital letters by their ASCII codes, as the table does, so these pass
    // through unchanged.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return static_cast<int>(vk);
    // Both ranges run in the same order, so the offset carries over: 0x74 is 4 past 0x70 and gives
    // Qt::Key_F5.
    if (vk >= 0x70 && vk <= 0x87)  // F1 to F24
        return Qt::Key_F1 + (vk - 0x70);
    if (vk >= 0x60 && vk <= 0x69)  // the keypad's digits
        return Qt::Key_0 + (vk - 0x60);
    switch (vk) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    default: return std::nullopt;
    }
}

// The menu items that name an accelerator's key hold it as their shortcut too,
// for show; where Qt finds both for a key it calls it ambiguous and carries
// out neither. The accelerator is the one that counts.
class AmbiguityGoesToAccelerator : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An unambiguous shortcut goes on to the action, which triggers itself.
        if (event->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (auto* action = qobject_cast<QAction*>(watched))
            action->trigger();
        // Consumes the event, so the action's own handling doesn't see the ambiguity.
        return true;
    }
};

}  // namespace

std::optional<QKeySequence> KeySequenceFor(const res::Accelerator& accelerator)
{
    int key = 0;
    if (accelerator.flags & res::kAcceleratorVirtualKey) {
        const std::optional<int> qtKey = QtKeyForVirtualKey(accelerator.key);
        if (!qtKey)
            return std::nullopt;
        key = *qtKey;
    } else {
        if (accelerator.key < 0x20 || accelerator.key > 0x7E)
            return std::nullopt;
        // Qt's letter keys have the codes of the capitals, so 'a' (0x61) must become 0x41.
        key = QChar(accelerator.key).toUpper().unicode();
    }
    int modifiers = 0;
    if (accelerator.flags & res::kAcceleratorControl)
        modifiers |= Qt::ControlModifier;
    if (accelerator.flags & res::kAcceleratorShift)
        modifiers |= Qt::ShiftModifier;
    if (accelerator.flags & res::kAcceleratorAlt)
        modifiers |= Qt::AltModifier;
    // Modifiers lie in bits above the key codes, so the two combine without overlap.
    return QKeySequence(key | modifiers);
}

FrameAccelerators::FrameAccelerators(QWidget* window, const std::vector<res::Accelerator>& table, CFrameWnd* frame)
    : ambiguityFilter_(new AmbiguityGoesToAccelerator(window))
{
    for (const res::Accelerator& entry : table) {
        const std::optional<QKeySequence> keys = KeySequenceFor(entry);
        if (!keys)
            continue;
        auto* action = new QAction(window);
        action->setShortcut(*keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(static_cast<uint>(entry.command));
        // Copied out because the action can fire long after the loop's reference to the entry has
        // ended.
        const UINT command = entry.command;
        QObject::connect(action, &QAction::triggered, window, [frame, command] { frame->RunCommand(command); });
        action->installEventFilter(ambiguityFilter_);
        window->addAction(action);
        actions_.push_back(action);
    }
}

FrameAccelerators::~FrameAccelerators() = default;

}  // namespace platform::frame
