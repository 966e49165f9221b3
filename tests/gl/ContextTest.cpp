/*
 * Checks how wgl contexts, windows and their back buffers live together on top of EGL. A test
 * gives a window a pixel format, creates a context from its DC and makes it current, which binds a
 * framebuffer object as the window's back buffer; SwapBuffers then brings what was drawn to the
 * window's surface. Results are read back through GL and EGL queries as well as the wgl ones, so
 * that the two views of what is current must agree. The helpers ask about whichever framebuffer is
 * bound, so they need a current context.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <cstdlib>
#include <string>

#include "platform/gl/EglDisplay.h"
#include "platform/gl/OpenGL.h"
#include "platform/gl/PixelFormatTable.h"
#include "platform/gl/WindowBackBuffer.h"
#include "tests/support/BareWindow.h"

using quelmar_test::BareWindow;
using quelmar_test::ContextOwner;

namespace {

// Starts from 0 because a failing query leaves the value untouched.
GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint AttachmentParameter(GLenum attachment, GLenum name)
{
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, name, &value);
    return value;
}

enum class Side { Width, Height };

// The size of the image behind an attachment, a renderbuffer or a texture.
GLint AttachmentSize(GLenum attachment, Side side)
{
    // The attachment only gives the name and kind of its image. The size has to be asked of the
    // image itself, which must be bound first, with separate calls for textures and renderbuffers.
    const auto name = static_cast<GLuint>(AttachmentParameter(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
    GLint value = 0;
    if (AttachmentParameter(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_TEXTURE) {
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, side == Side::Width ? GL_TEXTURE_WIDTH : GL_TEXTURE_HEIGHT, &value);
        // Leaves nothing bound rather than what was bound before, so a test that checks the
        // texture binding must do so before it calls this helper.
        glBindTexture(GL_TEXTURE_2D, 0);
        return value;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, side == Side::Width ? GL_RENDERBUFFER_WIDTH : GL_RENDERBUFFER_HEIGHT,
                                 &value);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return value;
}

// Three DCs that cannot carry a context: a window without a pixel format, a memory DC and a null
// one.
TEST(ContextTest, NeedsAWindowWithAPixelFormat)
{
    BareWindow window(16, 16);
    EXPECT_EQ(wglCreateContext(&window.dc), nullptr);
    HDC__ memory(HDC__::Kind::Memory);
    EXPECT_EQ(wglCreateContext(&memory), nullptr);
    EXPECT_EQ(wglCreateContext(nullptr), nullptr);
}

TEST(ContextTest, MakeCurrentBindsTheWindowsBackBufferAsDescribed)
{
    BareWindow window(64, 48);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_NE(context.hrc, nullptr);

    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    EXPECT_EQ(wglGetCurrentContext(), context.hrc);
    EXPECT_EQ(wglGetCurrentDC(), &window.dc);
    ASSERT_NE(window.hwnd.backBuffer, nullptr);
    // The back buffer is a framebuffer object of the context, so the draw binding must be its name
    // and not the default framebuffer's 0.
    EXPECT_EQ(static_cast<GLuint>(Integer(GL_DRAW_FRAMEBUFFER_BINDING)),
              platform::gl::BackBufferOf(&window.hwnd)->FramebufferName());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    PIXELFORMATDESCRIPTOR pfd{};
    // The expected sizes come from the described format, so the test holds whichever format the
    // window was given.
    DescribePixelFormat(&window.dc, GetPixelFormat(&window.dc), sizeof pfd, &pfd);
    EXPECT_EQ(AttachmentParameter(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE), pfd.cDepthBits);
    EXPECT_EQ(AttachmentParameter(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE), pfd.cRedBits);
    EXPECT_EQ(AttachmentParameter(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE), pfd.cGreenBits);
    EXPECT_EQ(AttachmentParameter(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE), pfd.cBlueBits);

    // Like a drawable, the window's size is the fresh context's viewport.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(viewport[3], 48);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ContextTest, ReleasingLeavesNothingCurrent)
{
    BareWindow window(16, 16);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));

    // A null context releases the current one even when a DC is passed; further down the same is
    // done with both null.
    EXPECT_TRUE(wglMakeCurrent(&window.dc, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    // EGL is asked as well, since clearing only the wgl record would leave the context current
    // underneath.
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST(ContextTest, DeletingTheCurrentContextReleasesIt)
{
    BareWindow window(16, 16);
    ASSERT_TRUE(window.SetViewPixelFormat());
    // A bare handle instead of a ContextOwner, because the test deletes the context itself.
    HGLRC hrc = wglCreateContext(&window.dc);
    ASSERT_TRUE(wglMakeCurrent(&window.dc, hrc));

    EXPECT_TRUE(wglDeleteContext(hrc));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    // The handle is dead by now: deleting it again or making it current must fail, and the failed
    // call must leave nothing current.
    EXPECT_FALSE(wglDeleteContext(hrc));
    EXPECT_FALSE(wglMakeCurrent(&window.dc, hrc));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST(ContextTest, BackBufferFollowsTheClientSizeAtEachMakeCurrent)
{
    BareWindow window(32, 24);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    EXPECT_EQ(AttachmentSize(GL_COLOR_ATTACHMENT0, Side::Width), 32);
    // A texture of the application's own, bound while the buffer is resized.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Released before the resize, so that the next call makes the context current anew and has to
    // bring the buffer to the new size.
    wglMakeCurrent(nullptr, nullptr);

    window.Resize(100, 70);
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    // Bindings belong to the context, so the application's texture must still be bound even if
    // resizing the buffer bound images of its own. Checked before AttachmentSize, which may reset
    // this binding.
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(texture));
    glDeleteTextures(1, &texture);
    // Both images must follow the window: drawing is limited to the area the attachments share, so
    // a depth image left at 32 by 24 would cut it off.
    for (GLenum attachment : {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT}) {
        EXPECT_EQ(AttachmentSize(attachment, Side::Width), 100);
        EXPECT_EQ(AttachmentSize(attachment, Side::Height), 70);
    }
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
}

// A client area with one or both sides zero, as a collapsed window has.
struct ZeroSide {
    int width;
    int height;
};

class ZeroSizedClientTest : public ::testing::TestWithParam<ZeroSide> {};

TEST_P(ZeroSizedClientTest, DrawsAndSwapsWithoutAnError)
{
    const ZeroSide size = GetParam();
    BareWindow window(20, 20);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    // Resized before the first make-current, so that the back buffer is created for the empty
    // client area and not shrunk to it.
    window.Resize(size.width, size.height);

    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    // GL accepts a viewport side of zero; only a negative one is an error.
    glViewport(0, 0, size.width, size.height);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_TRUE(SwapBuffers(&window.dc));

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], size.width);
    EXPECT_EQ(viewport[3], size.height);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The swap succeeds although there is nothing to show, and the surface stays empty.
    EXPECT_TRUE(window.hwnd.surface.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sides, ZeroSizedClientTest,
                         ::testing::Values(ZeroSide{0, 0}, ZeroSide{0, 30}, ZeroSide{30, 0}), [](const auto& info) {
                             // Names each case by its sides, such as 0x30.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Framebuffer objects are not shared between contexts, so the buffer made for the first context is
// of no use to the second.
TEST(ContextTest, AWindowDrawnByAnotherContextGetsABufferOfThatContext)
{
    BareWindow window(16, 16);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ContextOwner first(wglCreateContext(&window.dc));
    ContextOwner second(wglCreateContext(&window.dc));

    ASSERT_TRUE(wglMakeCurrent(&window.dc, first.hrc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, second.hrc));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(&window.dc));
    // Opaque blue, the colour cleared in the second context: its drawing reached the window.
    EXPECT_EQ(window.hwnd.surface.Image().pixel(3, 3), 0xFF0000FFu);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ContextTest, AWindowOutlivingItsContextEndsCleanly)
{
    // Held by pointer so that the window can be destroyed at a chosen point, after its context.
    auto window = std::make_unique<BareWindow>(16, 16);
    ASSERT_TRUE(window->SetViewPixelFormat());
    HGLRC hrc = wglCreateContext(&window->dc);
    ASSERT_TRUE(wglMakeCurrent(&window->dc, hrc));
    wglMakeCurrent(nullptr, nullptr);
    ASSERT_TRUE(wglDeleteContext(hrc));

    // The context that drew the window is gone, so the window's end has no context to clean up in
    // and must not leave one current.
    window.reset();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST(ContextTest, NoContextsWhenOpenGLIsSwitchedOff)
{
    setenv(platform::gl::kEglSwitchVariable, "off", 1);
    BareWindow window(16, 16);
    ASSERT_TRUE(window.SetViewPixelFormat());
    HGLRC hrc = wglCreateContext(&window.dc);
    // The variable matters while the context is created; it is removed so that it does not switch
    // contexts off for later tests.
    unsetenv(platform::gl::kEglSwitchVariable);

    EXPECT_EQ(hrc, nullptr);
    // The handle is null, so this is a plain release, which succeeds even without OpenGL.
    EXPECT_TRUE(wglMakeCurrent(&window.dc, hrc));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // With no back buffer there is nothing to swap, and the call says so.
    EXPECT_FALSE(SwapBuffers(&window.dc));
    EXPECT_EQ(window.hwnd.backBuffer, nullptr);
}

}  // namespace
