// The system's pixel-format calls on a window's device context. A window's
// format is set once; the back buffer of every context made current on the
// window follows it.
#pragma once

#include "platform/core/PixelFormatDescriptor.h"
#include "platform/core/Types.h"

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd);
BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* ppfd);
// Returns the highest format number (0 on failure); fills up to nBytes of
// *ppfd with format `iPixelFormat` when ppfd is given.
int DescribePixelFormat(HDC hdc, int iPixelFormat, UINT nBytes, LPPIXELFORMATDESCRIPTOR ppfd);
int GetPixelFormat(HDC hdc);
