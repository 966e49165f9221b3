// Printing's part of the view until the printed page is laid out: the
// framework's default preparation, and a page that shows nothing.
#include "view/QuelmarView.h"

BOOL CQuelmarView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CQuelmarView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CQuelmarView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CQuelmarView::DrawPrintedPage(CDC* /*pDC*/) {}
