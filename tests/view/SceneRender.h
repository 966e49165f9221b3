// The scene as the view draws it, rendered on a bare window record.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gl/OpenGL.h"
#include "tests/support/BareWindow.h"
#include "tests/support/SurfacePicture.h"
#include "tests/view/ViewProbe.h"

namespace quelmar_test {

struct Rendered {
    QImage image;  // top row first
    GLenum error = GL_NO_ERROR;
};

// A fresh context per picture, as the view's window gets: light set up once,
// the projection for the size, one scene, one swap.
inline Rendered RenderScene(int width, int height, int paints = 1)
{
    BareWindow window(width, height);
    EXPECT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    EXPECT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    ViewProbe view;
    view.SetupLighting();
    view.SetupProjection(width, height);
    for (int i = 0; i < paints; ++i) {
        view.DrawScene();
        SwapBuffers(&window.dc);
    }
    return {UprightImage(window.hwnd.surface), glGetError()};
}

}  // namespace quelmar_test
