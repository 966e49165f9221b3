// The frame's accelerator keys: each runs its command, and only while the
// command is enabled (a disabled command's key does nothing).
#pragma once

#include <QKeySequence>
#include <optional>
#include <vector>

#include "platform/core/Types.h"

class CFrameWnd;
class QAction;
class QObject;
class QWidget;

namespace platform::res {
struct Accelerator;
}

namespace platform::frame {

// The Qt key sequence of an accelerator entry; nothing for a key Qt cannot name.
std::optional<QKeySequence> KeySequenceFor(const res::Accelerator& accelerator);

class FrameAccelerators {
public:
    FrameAccelerators(QWidget* window, const std::vector<res::Accelerator>& table, CFrameWnd* frame);
    ~FrameAccelerators();
    FrameAccelerators(const FrameAccelerators&) = delete;
    FrameAccelerators& operator=(const FrameAccelerators&) = delete;

private:
    // Owned by the window, as the actions are.
    QObject* ambiguityFilter_;
    std::vector<QAction*> actions_;
};

}  // namespace platform::frame
