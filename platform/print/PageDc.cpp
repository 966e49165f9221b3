#include "platform/print/PageDc.h"

namespace platform::print {

PageDc::PageDc(std::unique_ptr<HDC__> output, std::unique_ptr<HDC__> attributes)
    : output_(std::move(output)), attributes_(std::move(attributes))
{
    dc_.Attach(output_.get());
    if (attributes_)
        dc_.SetAttribDC(attributes_.get());
    dc_.m_bPrinting = TRUE;
}

PageDc::~PageDc()
{
    // The records end with this object, not through the wrapper.
    dc_.Detach();
}

}  // namespace platform::print
