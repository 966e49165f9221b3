#include "QuelmarView.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CQuelmarView, CView)

BEGIN_MESSAGE_MAP(CQuelmarView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CQuelmarView::CQuelmarView() : m_hrc(NULL), m_pDC(NULL) {}

CQuelmarView::~CQuelmarView() {}

BOOL CQuelmarView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

int CQuelmarView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;

    // A double-buffered RGBA window format with a depth buffer; no alpha,
    // accumulation, stencil or auxiliary buffers.
    PIXELFORMATDESCRIPTOR pfd;
    memset(&pfd, 0, sizeof(pfd));
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;

    m_pDC = new CClientDC(this);
    int pixelformat = ChoosePixelFormat(m_pDC->GetSafeHdc(), &pfd);
    SetPixelFormat(m_pDC->GetSafeHdc(), pixelformat, &pfd);
    DescribePixelFormat(m_pDC->GetSafeHdc(), pixelformat, sizeof(PIXELFORMATDESCRIPTOR), &pfd);
    if (pfd.dwFlags & PFD_NEED_PALETTE)
        CreateRGBPalette();

    m_hrc = wglCreateContext(m_pDC->GetSafeHdc());
    wglMakeCurrent(m_pDC->GetSafeHdc(), m_hrc);
    SetupLighting();
    wglMakeCurrent(NULL, NULL);
    return 0;
}

// A format that needs a palette gets one only when every component has bits
// and the entry count fits the record's 16-bit count: 2 to the 16th entries
// would already overflow it, so 16 or more colour bits get none.
void CQuelmarView::CreateRGBPalette()
{
    HDC hDC = ::GetDC(m_hWnd);
    // A format that cannot be described leaves the record as it was: zeroed,
    // it needs no palette.
    PIXELFORMATDESCRIPTOR pfd;
    memset(&pfd, 0, sizeof(pfd));
    int n = ::GetPixelFormat(hDC);
    ::DescribePixelFormat(hDC, n, sizeof(PIXELFORMATDESCRIPTOR), &pfd);

    if (!(pfd.dwFlags & PFD_NEED_PALETTE) || pfd.cRedBits == 0 || pfd.cGreenBits == 0 || pfd.cBlueBits == 0 ||
        pfd.cColorBits >= 16) {
        ::ReleaseDC(m_hWnd, hDC);
        return;
    }

    n = 1 << pfd.cColorBits;
    LOGPALETTE* pPal = (LOGPALETTE*)new BYTE[sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY)];
    pPal->palVersion = 0x300;
    pPal->palNumEntries = (WORD)n;

    BYTE redMask = (BYTE)((1 << pfd.cRedBits) - 1);
    BYTE greenMask = (BYTE)((1 << pfd.cGreenBits) - 1);
    BYTE blueMask = (BYTE)((1 << pfd.cBlueBits) - 1);
    for (int i = 0; i < n; i++) {
        pPal->palPalEntry[i].peRed = (BYTE)(((i >> pfd.cRedShift) & redMask) * 255 / redMask);
        pPal->palPalEntry[i].peGreen = (BYTE)(((i >> pfd.cGreenShift) & greenMask) * 255 / greenMask);
        pPal->palPalEntry[i].peBlue = (BYTE)(((i >> pfd.cBlueShift) & blueMask) * 255 / blueMask);
        pPal->palPalEntry[i].peFlags = 0;
    }

    HPALETTE hPalette = ::CreatePalette(pPal);
    m_cPalette.Attach(hPalette);
    delete[](BYTE*) pPal;
    ::ReleaseDC(m_hWnd, hDC);
}

void CQuelmarView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);

    CClientDC dc(this);
    wglMakeCurrent(dc.GetSafeHdc(), m_hrc);
    SetupProjection(cx, cy);
    wglMakeCurrent(NULL, NULL);
}

void CQuelmarView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) {
        DrawPrintedPage(pDC);
        return;
    }

    CPalette* ppalOld = m_pDC->SelectPalette(&m_cPalette, FALSE);
    m_pDC->RealizePalette();
    wglMakeCurrent(m_pDC->GetSafeHdc(), m_hrc);
    DrawScene();
    SwapBuffers(m_pDC->GetSafeHdc());
    wglMakeCurrent(m_pDC->GetSafeHdc(), NULL);

    // The window image, taken while the view's palette is still realised.
    RECT rect;
    GetClientRect(&rect);
    m_dib.Create(rect.right - rect.left, rect.bottom - rect.top);
    m_dib.Capture(m_pDC, rect);

    m_pDC->SelectPalette(ppalOld, FALSE);
}

void CQuelmarView::OnDestroy()
{
    CView::OnDestroy();
    if (m_hrc) {
        wglDeleteContext(m_hrc);
        m_hrc = NULL;
    }
    m_cPalette.DeleteObject();
    if (m_pDC) {
        // The DC goes back once, here; the wrapper is then freed without
        // giving it back again.
        ::ReleaseDC(m_hWnd, m_pDC->Detach());
        delete m_pDC;
        m_pDC = NULL;
    }
}
