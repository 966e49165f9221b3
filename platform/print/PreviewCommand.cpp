// The view's Print Preview command: the page on the chosen or default
// printer, shown in the frame in the view's place.
#include "platform/core/CommandIds.h"
#include "platform/framework/Frame.h"
#include "platform/framework/View.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintServerFirst.h"

void CView::OnFilePrintPreview()
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame || frame->IsInPreviewMode())
        return;
    // The preview's printer asks the print server for its queues.
    if (!platform::print::PrintServerAnsweredFor(*this, ID_FILE_PRINT_PREVIEW))
        return;
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get()))
        return;
    auto* pane = new platform::print::PreviewPane(*this, std::move(info));
    frame->SetPreviewPane(pane);
    frame->OnSetPreviewMode(TRUE);
    if (!frame->IsInPreviewMode()) {
        frame->SetPreviewPane(nullptr);
        pane->End();
        delete pane;
    }
}
