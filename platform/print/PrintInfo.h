// What a print job or a print preview knows about itself while it runs: its
// pages, the page being printed and where on it the view may draw.
#pragma once

#include <memory>

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/print/PrintDialog.h"

struct CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The page count. Without one a job prints page 1 only.
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    BOOL HasPageCount() const { return m_nMaxPage != kNoPageCount; }
    // The pages the job prints: all of them, or page 1 without a page count.
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return HasPageCount() ? m_nMaxPage : m_nMinPage; }

    static constexpr UINT kNoPageCount = 0xFFFF;

    std::unique_ptr<CPrintDialog> m_pPD;  // the print dialog and the job's printer
    BOOL m_bPreview = FALSE;              // the page goes to the print preview
    BOOL m_bDirect = FALSE;               // printed without showing the print dialog
    BOOL m_bContinuePrinting = TRUE;      // cleared to end the job after this page
    UINT m_nCurPage = 1;                  // the page being printed
    UINT m_nNumPreviewPages = 1;          // pages the preview shows side by side
    RECT m_rectDraw = {0, 0, 0, 0};       // the printable area, in device pixels
    CString m_strPageDesc = "Page %u\nPages %u-%u\n";
    LPVOID m_lpUserData = nullptr;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kNoPageCount;
};
