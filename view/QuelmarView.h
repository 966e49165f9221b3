// The application's only view: an OpenGL drawing surface that shows the lit
// scene, and the window image that printing and saving use.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "DibImage.h"
#include "platform/Framework.h"
#include "platform/Gdi.h"
#include "platform/gl/Wgl.h"

class CQuelmarView : public CView {
protected:
    CQuelmarView();
    DECLARE_DYNCREATE(CQuelmarView)

public:
    CPalette m_cPalette;
    HGLRC m_hrc;
    CClientDC* m_pDC;
    CDibImage m_dib;

public:
    ~CQuelmarView() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The screen paint; on a printing DC, the printed page.
    void OnDraw(CDC* pDC) override;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void CreateRGBPalette();
    // Called with the view's rendering context current.
    void SetupLighting();
    void SetupProjection(int cx, int cy);
    void DrawScene();

private:
    // The printed or previewed page, laid out from m_dib.
    void DrawPrintedPage(CDC* pDC);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()
};
