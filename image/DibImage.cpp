#include "DibImage.h"

#include <cstring>

CDibImage::CDibImage() : m_hBitmap(NULL), m_pBits(NULL) { std::memset(&m_bmi, 0, sizeof(m_bmi)); }

CDibImage::~CDibImage() { Release(); }

void CDibImage::Release()
{
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
    std::memset(&m_bmi, 0, sizeof(m_bmi));
    m_pBits = NULL;
}

BOOL CDibImage::Create(int nWidth, int nHeight)
{
    Release();

    // The byte count is computed wide: one that a 32-bit signed count cannot
    // hold leaves biSizeImage 0 and no section can be made for it.
    const long long nSizeImage = static_cast<long long>(nWidth) * nHeight * 4;
    const bool bSizeFits = nSizeImage >= INT32_MIN && nSizeImage <= INT32_MAX;

    m_bmi.bmiHeader.biWidth = nWidth;
    m_bmi.bmiHeader.biSizeImage = bSizeFits ? static_cast<DWORD>(static_cast<LONG>(nSizeImage)) : 0;
    m_bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    m_bmi.bmiHeader.biCompression = BI_RGB;
    m_bmi.bmiHeader.biPlanes = 1;
    m_bmi.bmiHeader.biBitCount = 32;
    m_bmi.bmiHeader.biHeight = nHeight;

    // A negative height would ask the system for a top-down section, which
    // this bottom-up buffer never is: its byte count, a negative product,
    // would announce some four thousand million bytes the section does not
    // hold. Such a size makes no section, as a negative width does.
    if (!bSizeFits || nHeight < 0)
        return FALSE;
    m_hBitmap = ::CreateDIBSection(NULL, &m_bmi, DIB_RGB_COLORS, &m_pBits, NULL, 0);
    return m_hBitmap != NULL;
}

void CDibImage::GetSize(int& nWidth, int& nHeight) const
{
    nWidth = m_bmi.bmiHeader.biWidth;
    nHeight = m_bmi.bmiHeader.biHeight;
}

void CDibImage::Capture(CDC* pDC, const RECT& rect)
{
    if (m_hBitmap == NULL)
        return;

    CDC memDC;
    memDC.CreateCompatibleDC(pDC);

    CBitmap bitmap;
    bitmap.Attach(::CreateCompatibleBitmap(pDC->m_hDC, m_bmi.bmiHeader.biWidth, m_bmi.bmiHeader.biHeight));

    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    memDC.StretchBlt(0, 0, m_bmi.bmiHeader.biWidth, m_bmi.bmiHeader.biHeight, pDC, rect.left, rect.top,
                     rect.right - rect.left, rect.bottom - rect.top, SRCCOPY);
    memDC.SelectObject(pOldBitmap);

    ::GetDIBits(pDC->m_hDC, (HBITMAP)bitmap.m_hObject, 0, m_bmi.bmiHeader.biHeight, m_pBits, &m_bmi, DIB_RGB_COLORS);
    // bitmap, then memDC, are deleted as their wrappers end, in that order.
}

int CDibImage::Draw(CDC* pDC, const RECT& rect)
{
    return ::StretchDIBits(pDC->m_hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                           m_bmi.bmiHeader.biWidth, m_bmi.bmiHeader.biHeight, m_pBits, &m_bmi, DIB_RGB_COLORS, SRCCOPY);
}
