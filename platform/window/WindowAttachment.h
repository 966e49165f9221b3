// Something a layer above the windows keeps on a window for as long as the
// window lives (OpenGL keeps the window's back buffer so). The window knows
// only that it ends it when the window ends.
#pragma once

namespace platform {

class WindowAttachment {
public:
    virtual ~WindowAttachment() = default;
};

}  // namespace platform
