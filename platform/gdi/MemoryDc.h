// A memory device context: it draws into the bitmap selected into it, which
// starts as the one-pixel stock bitmap.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace platform::gdi {

class MemoryDc final : public HDC__ {
public:
    MemoryDc();
    ~MemoryDc() override;

    HBITMAP SelectBitmap(HBITMAP bitmap) override;
    bool EndsWithDeleteDC() const override { return true; }
    PixelStore* Pixels() override;

private:
    HBITMAP selected_;
};

}  // namespace platform::gdi
