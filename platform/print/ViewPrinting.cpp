// The view's print commands and print loop.
#include "platform/framework/App.h"
#include "platform/framework/View.h"

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
BOOL CView::DoPreparePrinting(CPrintInfo*) { return FALSE; }
void CView::OnFilePrint() {}
void CView::OnFilePrintPreview() {}
void CWinApp::OnFilePrintSetup() {}
