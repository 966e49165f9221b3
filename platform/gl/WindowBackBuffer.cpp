#include "platform/gl/WindowBackBuffer.h"

#include <algorithm>

#include "platform/gl/EglContext.h"
#include "platform/gl/GlObjects.h"
#include "platform/gl/OpenGL.h"
#include "platform/palette/ColourIndexTable.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowSurface.h"

namespace platform::gl {

// Only this layer attaches a back buffer to a window.
WindowBackBuffer* BackBufferOf(HWND hwnd) { return static_cast<WindowBackBuffer*>(hwnd->backBuffer.get()); }

WindowBackBuffer::WindowBackBuffer(std::shared_ptr<EglContext> context, bool withDepth)
    : context_(std::move(context)), framebuffer_(std::make_unique<Framebuffer>()), colour_(std::make_unique<Texture>()),
      depth_(withDepth ? std::make_unique<Renderbuffer>() : nullptr)
{
    Allocate(1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_->Name(), 0);
    if (depth_)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->Name());
}

WindowBackBuffer::~WindowBackBuffer()
{
    // A buffer ends with its window or when another context takes the
    // window over, and that binding has read the waiting frame in first.
    if (waitingIn_)
        waitingIn_->ForgetWaitingFrame(*this);
    // The names live in the context that made them, which may not be the
    // current one now.
    ScopedCurrentContext current(*context_);
    if (!current.Ok()) {
        // The names go with the context when it ends.
        framebuffer_->Forget();
        colour_->Forget();
        if (depth_)
            depth_->Forget();
        return;
    }
    depth_.reset();
    colour_.reset();
    framebuffer_.reset();
}

unsigned WindowBackBuffer::FramebufferName() const { return framebuffer_->Name(); }

void WindowBackBuffer::Allocate(int width, int height)
{
    if (width == allocatedWidth_ && height == allocatedHeight_)
        return;
    while (glGetError() != GL_NO_ERROR) {
    }
    // The colour is a texture given the surface's own byte order, so that
    // the driver stores it as the read-back wants it and each swap's
    // glReadPixels copies rows instead of reordering every pixel's bytes
    // (the software rasteriser keeps an RGBA8 renderbuffer in RGBA byte
    // order, and reading it back takes about 1.4 times as long).
    // The application's texture binding is put back.
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glBindTexture(GL_TEXTURE_2D, colour_->Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (depth_) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_->Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    storageOk_ = glGetError() == GL_NO_ERROR;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    allocatedWidth_ = width;
    allocatedHeight_ = height;
}

void WindowBackBuffer::Bind(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    Allocate(std::max(width_, 1), std::max(height_, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->Name());
}

void WindowBackBuffer::CopyInto(WindowSurface& surface) const
{
    surface.Resize(width_, height_);
    if (surface.IsEmpty())
        return;
    ReadInto(surface.ImageForNewFrame());
}

void WindowBackBuffer::Present(WindowSurface& surface)
{
    surface.TakeWaitingFrame();
    if (surface.NewFrameMoves() && storageOk_) {
        waitingIn_ = &surface;
        surface.WaitForFrame(*this);
        return;
    }
    CopyInto(surface);
}

void WindowBackBuffer::DeliverFrame(WindowSurface& surface)
{
    waitingIn_ = nullptr;
    ScopedCurrentContext current(*context_);
    if (current.Ok())
        CopyInto(surface);
}

void WindowBackBuffer::CopyIndicesInto(WindowSurface& surface, const palette::ColourIndexTable& table)
{
    surface.Resize(width_, height_);
    if (surface.IsEmpty())
        return;
    if (frame_.width() != width_ || frame_.height() != height_)
        frame_ = QImage(width_, height_, QImage::Format_RGB32);
    if (frame_.isNull())
        return;
    ReadInto(frame_);
    QImage& indices = surface.ImageForNewFrame();
    for (int y = 0; y < height_; ++y)
        table.MapRow(reinterpret_cast<const std::uint32_t*>(frame_.constScanLine(y)), indices.scanLine(y), width_);
}

void WindowBackBuffer::ReadInto(QImage& image) const
{
    // Without storage nothing was drawn: the window shows its white ground,
    // never whatever memory the surface held before.
    if (!storageOk_) {
        image.fill(0xFFFFFFFFu);
        return;
    }
    uchar* bits = image.bits();
    // A 32-bit row needs no padding, so the image is one block of rows.
    const int rowBytes = static_cast<int>(image.bytesPerLine());

    GLint previousRead = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_->Name());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, rowBytes / 4);
    // 0xAARRGGBB words, whatever the byte order: the surface's own layout;
    // the bottom row first, as OpenGL counts rows and the surface runs.
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bits);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
}

}  // namespace platform::gl
