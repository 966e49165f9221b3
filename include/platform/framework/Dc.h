// The framework's device-context wrapper. Output goes to m_hDC; attributes
// (text colour, coordinate conversion) are asked of m_hAttribDC, which is
// the same DC except for a print preview, whose attributes are the printer's.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/framework/GdiWrappers.h"

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    // Deletes a DC it still holds.
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }

    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    BOOL CreateCompatibleDC(CDC* pDC);

    // The palette and bitmap selected before, as framework objects: the one
    // attached to the handle, or a temporary wrapper that lives as long as
    // the handle does. NULL on failure.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    CBitmap* SelectObject(CBitmap* pBitmap);

    // Returns the previous text colour.
    virtual COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);

    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;

    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
};
