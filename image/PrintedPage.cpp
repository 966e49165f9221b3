// The printed page: the picture of the last screen paint three times, stretched
// large, stretched medium and at its own size, under coloured captions. Print
// and Print Preview draw it through the printing branch of OnDraw.
#include "QuelmarView.h"

/////////////////////////////////////////////////////////////////////////////
// CQuelmarView printing

BOOL CQuelmarView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // default preparation
    return DoPreparePrinting(pInfo);
}

void CQuelmarView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CQuelmarView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

// The rectangles are printer pixels; the view sets no mapping mode, so the
// conversion gives the same numbers back on the printer and in preview.
void CQuelmarView::DrawPrintedPage(CDC* pDC)
{
    COLORREF crOldText = pDC->SetTextColor(RGB(250, 10, 10));
    pDC->TextOut(450, 10, CString(""));

    pDC->SetTextColor(RGB(128, 128, 255));
    pDC->TextOut(40, 80, CString("Large Size"));
    RECT rect;
    SetRect(&rect, 40, 160, 2440, 1960);
    pDC->DPtoLP(&rect);
    m_dib.Draw(pDC, rect);

    pDC->TextOut(40, 1960, CString("Medium Size"));
    SetRect(&rect, 500, 2040, 2100, 3240);
    pDC->DPtoLP(&rect);
    m_dib.Draw(pDC, rect);

    pDC->TextOut(40, 3260, CString("Orignal Size"));
    int nWidth, nHeight;
    m_dib.GetSize(nWidth, nHeight);
    SetRect(&rect, 1000, 3400, 1000 + nWidth, 3400 + nHeight);
    pDC->DPtoLP(&rect);
    m_dib.Draw(pDC, rect);

    pDC->SetTextColor(crOldText);
}
