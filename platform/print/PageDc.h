// The framework's device context for one printed or previewed page, over
// device records it owns: one that takes the output, and one that answers
// attribute questions (the same one except in print preview, where the
// attributes are the printer's). Its IsPrinting is true.
#pragma once

#include <memory>

#include "platform/framework/Dc.h"
#include "platform/gdi/DeviceContext.h"

namespace platform::print {

class PageDc {
public:
    explicit PageDc(std::unique_ptr<HDC__> output, std::unique_ptr<HDC__> attributes = nullptr);
    ~PageDc();
    PageDc(const PageDc&) = delete;
    PageDc& operator=(const PageDc&) = delete;

    CDC& Dc() { return dc_; }

private:
    std::unique_ptr<HDC__> output_;
    std::unique_ptr<HDC__> attributes_;
    CDC dc_;
};

}  // namespace platform::print
