/*
 * Runs the view through the job's pages, asking for a new device page before each page after the
 * first.
 */
#include "platform/print/PrintLoop.h"

#include "platform/framework/View.h"
#include "platform/print/PrintInfo.h"

namespace platform::print {

void PrintPages(CView& view, CDC& dc, CPrintInfo& info, const std::function<bool()>& startNextPage)
{
    info.m_bContinuePrinting = TRUE;
    for (UINT page = info.GetFromPage(); page <= info.GetToPage(); ++page) {
        info.m_nCurPage = page;
        // Comes before the checks, so the view can still end the job or set the page count here.
        view.OnPrepareDC(&dc, &info);
        if (!info.HasPageCount() && page > 1)
            info.m_bContinuePrinting = FALSE;
        if (!info.m_bContinuePrinting)
            break;
        if (page > info.GetFromPage() && !startNextPage())
            break;
        view.OnPrint(&dc, &info);
    }
}

}  // namespace platform::print
