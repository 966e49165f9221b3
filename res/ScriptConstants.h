/* Language, key codes and version-block values the resource script spells by
 * name (window styles come from the platform's list). Only Quelmar.rc
 * includes this file. */
#ifndef QUELMAR_RES_SCRIPT_CONSTANTS_H
#define QUELMAR_RES_SCRIPT_CONSTANTS_H

#define LANG_ENGLISH            0x09
#define SUBLANG_ENGLISH_US      0x01

#define VK_BACK                 0x08
#define VK_INSERT               0x2D
#define VK_DELETE               0x2E
#define VK_F6                   0x75

#define VS_FF_DEBUG             0x1L
#define VS_FFI_FILEFLAGSMASK    0x3FL
#define VOS__WINDOWS32          0x4L
#define VFT_APP                 0x1L
#define VFT2_UNKNOWN            0x0L

/* The toolbar resource type, which the resource compiler has no statement for. */
#define RT_TOOLBAR              241

#endif
