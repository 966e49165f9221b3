// The pixel-format record and its flags, laid out as the system's 40-byte
// structure so that code filling it field by field reads as written.
#pragma once

#include "platform/core/Types.h"

// Describes a drawing surface's pixel format: colour and accumulation bits, depth and stencil
// bits, and the flags for what the surface must support. Code fills the record and ORs the PFD_
// flags into dwFlags, whereas the pixel and layer types are single values for their own byte
// fields.
struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};
using LPPIXELFORMATDESCRIPTOR = PIXELFORMATDESCRIPTOR*;
// The fields pack without gaps: 8 bytes up to dwFlags, 20 single bytes, then three DWORDs, giving
// 8 + 20 + 12 = 40. Dropping one byte field would bring in padding and keep the total at 40, so
// this check alone does not prove the layout.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// dwFlags
#define PFD_DOUBLEBUFFER          0x00000001
#define PFD_STEREO                0x00000002
#define PFD_DRAW_TO_WINDOW        0x00000004
#define PFD_DRAW_TO_BITMAP        0x00000008
#define PFD_SUPPORT_GDI           0x00000010
#define PFD_SUPPORT_OPENGL        0x00000020
#define PFD_GENERIC_FORMAT        0x00000040
#define PFD_NEED_PALETTE          0x00000080
#define PFD_NEED_SYSTEM_PALETTE   0x00000100
#define PFD_SWAP_EXCHANGE         0x00000200
#define PFD_SWAP_COPY             0x00000400
// The DONTCARE flags have meaning only in a request, where they tell the format chooser to ignore
// that property.
#define PFD_DEPTH_DONTCARE        0x20000000
#define PFD_DOUBLEBUFFER_DONTCARE 0x40000000
#define PFD_STEREO_DONTCARE       0x80000000

// iPixelType
#define PFD_TYPE_RGBA             0
#define PFD_TYPE_COLORINDEX       1

// iLayerType
#define PFD_MAIN_PLANE            0
#define PFD_OVERLAY_PLANE         1
// Stored in the BYTE iLayerType this becomes 255, which is not equal to the int -1; cast the
// constant to BYTE before comparing.
#define PFD_UNDERLAY_PLANE        (-1)
