// The system's rendering-context calls. A context draws into the back buffer
// of the window whose device context it was made current with; swapping
// copies that buffer into the window's surface, which the window shows.
#pragma once

#include "platform/core/Types.h"

// Null when no context can be made: the device context is not a window's,
// the window has no pixel format yet, or there is no usable OpenGL.
HGLRC wglCreateContext(HDC hdc);
// A current context stops being current first.
BOOL wglDeleteContext(HGLRC hrc);
// With a context: binds it and the window's back buffer, sized to the client
// area. With no context: releases the current one (hdc is then ignored).
// On failure nothing is current afterwards.
BOOL wglMakeCurrent(HDC hdc, HGLRC hrc);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// Copies the window's finished back buffer into its surface and has the
// window show it. Fails when no context ever drew into the window.
BOOL SwapBuffers(HDC hdc);
