// Everything the application uses to draw with OpenGL into a window.
#pragma once

#include "platform/core/PixelFormatDescriptor.h"
#include "platform/gl/PixelFormatApi.h"
#include "platform/gl/WglApi.h"
