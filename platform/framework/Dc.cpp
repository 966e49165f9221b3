/*
 * Wraps a GDI device context behind two handles, one for output and one for attributes. Attach
 * points both at the same DC and Detach clears both, giving the DC back to the caller. The
 * single-handle setters and releasers change one side alone and delete nothing, so the pair can
 * differ.
 */
#include "platform/framework/Dc.h"

#include "platform/gdi/GdiApi.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::~CDC()
{
    // Only the output DC is deleted; a separate attribute DC is left to whoever set it.
    if (m_hDC)
        ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hDC)
{
    if (!hDC)
        return FALSE;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return hDC;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    return ::DeleteDC(Detach());
}

void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = nullptr; }
void CDC::ReleaseOutputDC() { m_hDC = nullptr; }

// A null pDC asks GDI for a memory DC that matches the screen.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE hPalette = pPalette ? static_cast<HPALETTE>(pPalette->m_hObject) : nullptr;
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    if (!pBitmap)
        return nullptr;
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->m_hObject)));
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    COLORREF previous = CLR_INVALID;
    // Skipped when both handles are one DC: a second call there would return crColor itself as the
    // previous colour. With two DCs, the attribute DC's earlier colour is the one returned.
    if (m_hDC && m_hDC != m_hAttribDC)
        previous = ::SetTextColor(m_hDC, crColor);
    if (m_hAttribDC)
        previous = ::SetTextColor(m_hAttribDC, crColor);
    return previous;
}

COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOut(m_hDC, x, y, lpszString, nCount); }

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }

void CDC::DPtoLP(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    // Two corners are converted, not a size, so the mapping's origin counts. The result is not
    // normalised: an upward y axis can leave top greater than bottom.
    POINT corners[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
    ::DPtoLP(m_hAttribDC, corners, 2);
    *lpRect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}
