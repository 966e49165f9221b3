// A window's OpenGL back buffer: a framebuffer object of the client size in
// device pixels, with an 8-bit RGBA colour texture and (when the window's
// pixel format has one) a 24-bit depth renderbuffer. It belongs to the
// context that made it and keeps that context alive, so its names are always
// deleted there.
#pragma once

#include <QImage>
#include <memory>

#include "platform/core/Types.h"
#include "platform/window/FrameSource.h"
#include "platform/window/WindowAttachment.h"

namespace platform {
class WindowSurface;
}

namespace platform::palette {
class ColourIndexTable;
}

namespace platform::gl {

class EglContext;
class Framebuffer;
class Renderbuffer;
class Texture;

class WindowBackBuffer final : public WindowAttachment, public FrameSource {
public:
    // Made with `context` current.
    WindowBackBuffer(std::shared_ptr<EglContext> context, bool withDepth);
    ~WindowBackBuffer() override;
    WindowBackBuffer(const WindowBackBuffer&) = delete;
    WindowBackBuffer& operator=(const WindowBackBuffer&) = delete;

    bool BelongsTo(const EglContext& context) const { return context_.get() == &context; }
    bool HasDepth() const { return depth_ != nullptr; }
    EglContext& Context() const { return *context_; }

    // With the context current: sizes the buffer to the client area and
    // binds it for drawing and reading. A framebuffer object cannot have a
    // zero side, so an empty client area keeps a 1x1 buffer.
    void Bind(int width, int height);

    // The client size the buffer stands for (a side may be 0).
    int Width() const { return width_; }
    int Height() const { return height_; }

    // With the context current: the finished frame into the surface, in
    // OpenGL's own row order (bottom row first, as the surface runs),
    // resizing the surface to the client size first.
    void CopyInto(WindowSurface& surface) const;
    // The same for a surface of system palette indices: each pixel becomes
    // the index `table` gives its colour.
    void CopyIndicesInto(WindowSurface& surface, const palette::ColourIndexTable& table);

    // The finished frame of a swap: into a true-colour surface now, or,
    // while something else holds the pixels the surface shows, left here
    // until the surface is next used (platform/window/FrameSource.h). The
    // frame waits in this buffer's framebuffer, so the caller is to read a
    // waiting frame in before it draws into the buffer again (a binding of
    // the buffer does). A program that drew on after a swap without binding
    // its context again would draw over the waiting frame; the view lets
    // its context go right after each swap.
    void Present(WindowSurface& surface);
    // Reads a frame left waiting into `surface`, with any context current.
    void DeliverFrame(WindowSurface& surface) override;

    // The framebuffer object's name, as glGetIntegerv reports the binding.
    unsigned FramebufferName() const;

private:
    void Allocate(int width, int height);
    // The finished frame into a true-colour image of the client size.
    void ReadInto(QImage& image) const;

    std::shared_ptr<EglContext> context_;
    std::unique_ptr<Framebuffer> framebuffer_;
    std::unique_ptr<Texture> colour_;
    std::unique_ptr<Renderbuffer> depth_;
    int width_ = 0;
    int height_ = 0;
    int allocatedWidth_ = 0;
    int allocatedHeight_ = 0;
    // False when the driver refused storage of the allocated size (a side
    // beyond its largest renderbuffer): the buffer then holds no frame.
    bool storageOk_ = true;
    QImage frame_;                        // the colours of a frame on its way to a surface of indices
    WindowSurface* waitingIn_ = nullptr;  // the surface this buffer's frame waits for
};

// The back buffer a window holds, or null.
WindowBackBuffer* BackBufferOf(HWND hwnd);

}  // namespace platform::gl
