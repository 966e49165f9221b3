#include "platform/gdi/MemoryDc.h"

#include "platform/gdi/BitmapRecord.h"

namespace platform::gdi {

MemoryDc::MemoryDc() : HDC__(Kind::Memory), selected_(DefaultBitmap()) {}

MemoryDc::~MemoryDc()
{
    // The bitmap outlives the DC and may be selected elsewhere afterwards.
    if (selected_ && !selected_->IsStock())
        selected_->selectedInto = nullptr;
}

HBITMAP MemoryDc::SelectBitmap(HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    if (bitmap == selected_)
        return selected_;
    if (bitmap->selectedInto && !bitmap->IsStock())
        return nullptr;  // selected into another DC
    HBITMAP previous = selected_;
    if (!previous->IsStock())
        previous->selectedInto = nullptr;
    selected_ = bitmap;
    if (!bitmap->IsStock())
        bitmap->selectedInto = this;
    return previous;
}

PixelStore* MemoryDc::Pixels() { return selected_; }

}  // namespace platform::gdi
