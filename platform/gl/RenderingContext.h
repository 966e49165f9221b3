// What a rendering-context handle points at.
#pragma once

#include <memory>

#include "platform/core/Types.h"

namespace platform::gl {
class EglContext;
}

struct HGLRC__ {
    explicit HGLRC__(std::shared_ptr<platform::gl::EglContext> eglContext);
    ~HGLRC__();
    HGLRC__(const HGLRC__&) = delete;
    HGLRC__& operator=(const HGLRC__&) = delete;

    std::shared_ptr<platform::gl::EglContext> context;
    // A context made current on a window for the first time takes the
    // window's size as its viewport and scissor box, as with a drawable.
    bool boundToWindowBefore = false;
};

namespace platform::gl {

// Tells a live context handle from a deleted or foreign one.
bool IsLiveContext(HGLRC hrc);

}  // namespace platform::gl
