// A view: the window inside a frame that shows a document and draws it, on
// the screen through OnDraw and on the printer through the print loop.
#pragma once

#include <memory>

#include "platform/framework/Wnd.h"

class CDocument;
class CDC;
struct CPrintInfo;

namespace platform {
class ViewPrintingPeer;
}

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    // Drawing: the screen paint and every printed or previewed page.
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    // The document this view shows; set by the template when it creates the view.
    CDocument* m_pDocument = nullptr;

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnNextPaneCmd(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    // The print layer's side of the print commands, made by the first one.
    platform::ViewPrintingPeer& Printing();

    std::unique_ptr<platform::ViewPrintingPeer> m_printing;
};
