// A view's printing peer: its print commands on the printer the dialog,
// Print Setup, the command line or the system chose, and its preview.
#pragma once

#include "platform/framework/ViewPrintingPeer.h"

namespace platform::print {

class ViewPrinting final : public ViewPrintingPeer {
public:
    explicit ViewPrinting(CView& view) : view_(view) {}

    BOOL PreparePrinting(CPrintInfo& info) override;
    void Print() override;
    void PrintPreview() override;

private:
    CView& view_;
};

}  // namespace platform::print
