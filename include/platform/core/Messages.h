// Window message numbers and the values that travel with them.
#pragma once

#include "platform/core/Types.h"

// The message numbers the window code is dispatched on, followed by the values that qualify a size
// message or a command notification. Apart from the last two messages, the numbers are those of
// the Windows API.
#define WM_NULL              0x0000
#define WM_CREATE            0x0001
#define WM_DESTROY           0x0002
#define WM_SIZE              0x0005
#define WM_ACTIVATE          0x0006
#define WM_SETFOCUS          0x0007
#define WM_PAINT             0x000F
#define WM_CLOSE             0x0010
#define WM_ERASEBKGND        0x0014
#define WM_SHOWWINDOW        0x0018
#define WM_COMMAND           0x0111
#define WM_INITDIALOG        0x0110
#define WM_SYSCOMMAND        0x0112
#define WM_INITMENUPOPUP     0x0117
#define WM_MENUSELECT        0x011F
#define WM_ENTERIDLE         0x0121
#define WM_QUERYNEWPALETTE   0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED    0x0311
// This message and the next belong to the framework, not to the system. They lie below WM_USER
// (0x0400), where an application's private messages begin, so those cannot collide with them.
#define WM_SETMESSAGESTRING  0x0362
#define WM_IDLEUPDATECMDUI   0x0363

// WM_SIZE kinds.
#define SIZE_RESTORED        0
#define SIZE_MINIMIZED       1
#define SIZE_MAXIMIZED       2

// Command notification codes used by the routing.
#define CN_COMMAND           0
// The cast makes this 0xFFFFFFFF, so that it compares equal to a code held in a UINT and stays
// apart from CN_COMMAND.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
