// OpenGL as the layer uses it: the 1.1 calls and the framebuffer-object entry
// points, all exported by the vendor-neutral GL library.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
