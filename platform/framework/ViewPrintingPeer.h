// What a view's print commands need of the print layer: the print dialog and
// the printer, the print job, and the preview shown in the frame.
#pragma once

#include "platform/core/Types.h"
#include "platform/framework/PeerFactory.h"

class CView;
struct CPrintInfo;

namespace platform {

class ViewPrintingPeer {
public:
    static constexpr const char* kName = "printing of a view";

    virtual ~ViewPrintingPeer() = default;
    // The printer of a print or a preview: from the print dialog, or for a
    // preview and a print without a dialog the chosen or default one.
    virtual BOOL PreparePrinting(CPrintInfo& info) = 0;
    // The print job of the Print commands, through the view's print loop.
    virtual void Print() = 0;
    // The preview, in the view's place in its frame.
    virtual void PrintPreview() = 0;
};

using ViewPrintingPeerFactory = PeerFactory<ViewPrintingPeer, CView&>;

}  // namespace platform
