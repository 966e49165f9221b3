// A window's OpenGL back buffer: a framebuffer object of the client size.
#pragma once

namespace platform::gl {

class WindowBackBuffer {
public:
    virtual ~WindowBackBuffer() = default;
};

}  // namespace platform::gl
