// A test answers the framework's message boxes: while a responder is in
// force, every message box goes to it instead of the screen, and its answer
// is the box's.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Styles.h"
#include "platform/core/Types.h"
#include "platform/seams/Seam.h"

namespace platform::seams {

struct MessageBoxRequest {
    std::string caption;
    std::string text;
    UINT type = MB_OK;
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

struct MessageBoxAnswers {
    using Value = MessageBoxResponder;
};

using ScopedMessageBoxResponder = ScopedSeam<MessageBoxAnswers>;

}  // namespace platform::seams
