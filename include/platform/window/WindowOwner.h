// What a window handle's messages go to: the framework's window object. The
// window layer hands it every message it makes (a size, a paint, a palette
// change, a message sent to the handle) and knows nothing else of it.
#pragma once

#include "platform/core/Types.h"

namespace platform {

class WindowOwner {
public:
    virtual LRESULT ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~WindowOwner() = default;
};

}  // namespace platform
