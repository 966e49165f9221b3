// The view's print commands and the print loop's default steps. The print
// dialog, the printer and the preview are the print layer's, through the
// view's printing peer, made at the first print command.
#include "platform/framework/View.h"
#include "platform/framework/ViewPrintingPeer.h"

platform::ViewPrintingPeer& CView::Printing()
{
    if (!m_printing)
        m_printing = platform::ViewPrintingPeerFactory::Create(*this);
    return *m_printing;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) { return pInfo ? Printing().PreparePrinting(*pInfo) : FALSE; }

void CView::OnFilePrint() { Printing().Print(); }

void CView::OnFilePrintPreview() { Printing().PrintPreview(); }
