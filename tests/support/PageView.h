// The application's view without a window, holding a picture the test makes:
// enough to print its page, which reads only the image buffer.
#pragma once

#include <QtGlobal>

#include "view/QuelmarView.h"

namespace print_test {

// The four quarters of a test picture, as they appear on the page.
constexpr COLORREF kTopLeft = RGB(200, 30, 30);
constexpr COLORREF kTopRight = RGB(30, 200, 30);
constexpr COLORREF kBottomLeft = RGB(30, 30, 200);
constexpr COLORREF kBottomRight = RGB(220, 200, 40);

class PageView : public CQuelmarView {
public:
    PageView() = default;

    // A captured picture of w × h pixels in four coloured quarters.
    void CaptureQuarters(int width, int height)
    {
        Capture(width, height, [width, height](int x, int y) {
            return y < height / 2 ? (x < width / 2 ? kTopLeft : kTopRight)
                                  : (x < width / 2 ? kBottomLeft : kBottomRight);
        });
    }

    // A captured picture of w × h pixels, each of the colour `colourAt(x, y)`
    // gives, y counted from the picture's top.
    template <typename ColourAt> void Capture(int width, int height, ColourAt colourAt)
    {
        m_dib.Create(width, height);
        auto* pixels = static_cast<BYTE*>(m_dib.m_pBits);
        for (int row = 0; row < height; ++row) {
            const int y = height - 1 - row;  // bottom-up: the first row is the picture's bottom
            for (int x = 0; x < width; ++x) {
                const COLORREF color = colourAt(x, y);
                BYTE* pixel = pixels + (static_cast<std::size_t>(row) * width + x) * 4;
                pixel[0] = GetBValue(color);
                pixel[1] = GetGValue(color);
                pixel[2] = GetRValue(color);
                pixel[3] = 0;
            }
        }
    }

    // What a screen paint leaves when it could not make its bitmap: the
    // header of that size, no section and no pixels.
    void SizeWithoutPixels(int width, int height)
    {
        m_dib.Release();
        BITMAPINFOHEADER& header = m_dib.m_bmi.bmiHeader;
        header.biSize = 40;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(width * height * 4);
    }

    void OnDraw(CDC* pDC) override
    {
        if (pDC->IsPrinting())
            ++pagesDrawn;
        CQuelmarView::OnDraw(pDC);
    }

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        ++jobsBegun;
        CQuelmarView::OnBeginPrinting(pDC, pInfo);
    }

    using CQuelmarView::OnPreparePrinting;

    int pagesDrawn = 0;
    int jobsBegun = 0;
};

}  // namespace print_test
