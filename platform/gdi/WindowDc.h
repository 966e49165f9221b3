// A device context that GetDC made for a window; ReleaseDC ends it.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace platform::gdi {

class WindowDc final : public HDC__ {
public:
    explicit WindowDc(HWND hwnd) : HDC__(Kind::Window) { window = hwnd; }
};

}  // namespace platform::gdi
