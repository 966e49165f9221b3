// What a device-context handle points at. Each kind of device (a window's
// surface, a memory bitmap, a printer page, the print preview, a recording)
// derives from this record.
#pragma once

#include "platform/core/Types.h"

struct HDC__ {
    enum class Kind { Window, Memory, Printer, Preview, Recording };

    explicit HDC__(Kind kind);
    virtual ~HDC__();
    HDC__(const HDC__&) = delete;
    HDC__& operator=(const HDC__&) = delete;

    const Kind kind;
    HWND window = nullptr;          // the window whose surface a window DC reaches
    HPALETTE palette = nullptr;     // the logical palette selected into the DC
};
