// The view's Print Preview command: the page on the chosen or default
// printer, shown in the frame in the view's place.
#include "platform/core/CommandIds.h"
#include "platform/framework/Frame.h"
#include "platform/framework/View.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrintServerFirst.h"
#include "platform/print/ViewPrinting.h"

void platform::print::ViewPrinting::PrintPreview()
{
    CFrameWnd* frame = view_.GetParentFrame();
    if (!frame || frame->IsInPreviewMode())
        return;
    // The preview's printer asks the print server for its queues.
    if (!PrintServerAnsweredFor(view_, ID_FILE_PRINT_PREVIEW))
        return;
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!view_.OnPreparePrinting(info.get()))
        return;
    auto* pane = new PreviewPane(view_, std::move(info));
    frame->SetPreviewPane(pane);
    frame->OnSetPreviewMode(TRUE);
    if (!frame->IsInPreviewMode()) {
        frame->SetPreviewPane(nullptr);
        pane->End();
        delete pane;
    }
}

platform::print::PreviewPane* platform::print::PreviewPaneOf(const CFrameWnd& frame)
{
    return dynamic_cast<PreviewPane*>(frame.GetPreviewPane());
}
