// The window image written as a Windows bitmap (.bmp) file.
#include <cerrno>
#include <vector>

#include "DibImage.h"

namespace {

const WORD kBitmapFileType = 0x4D42;  // "BM"

// Whether the header announces pixel bytes: a byte count, or a width and a
// height that are both non-zero.
BOOL AnnouncesPixels(const BITMAPINFOHEADER& header)
{
    return header.biSizeImage != 0 || (header.biWidth != 0 && header.biHeight != 0);
}

// The bytes of pixel memory the image's DIB section holds, as the system
// knows them; 0 without a section.
DWORD SectionBytes(HBITMAP hBitmap)
{
    DIBSECTION ds;
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL)
        return 0;
    return static_cast<DWORD>(ds.dsBm.bmWidthBytes) * static_cast<DWORD>(ds.dsBm.bmHeight);
}

}  // namespace

int CDibImage::ColorTableEntries(int nBitCount)
{
    switch (nBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;  // 16, 24 and 32 bits carry their colours in the pixels; 0 is an empty header
    }
}

void CDibImage::WriteBitmapFile(CFile* pFile)
{
    // A header that announces pixels no memory holds would make a file that
    // claims more than it carries: refuse it before anything is written.
    if (m_pBits == NULL && AnnouncesPixels(m_bmi.bmiHeader))
        AfxThrowFileException(CFileException::generic, ENODATA, pFile->GetFilePath());
    // Nor may it announce more than the section holds: those bytes would be
    // read from memory that is not the image's.
    if (m_pBits != NULL && m_bmi.bmiHeader.biSizeImage > SectionBytes(m_hBitmap))
        AfxThrowFileException(CFileException::generic, ENODATA, pFile->GetFilePath());

    const int nEntries = ColorTableEntries(m_bmi.bmiHeader.biBitCount);
    const DWORD dwColorTableSize = 4 * static_cast<DWORD>(nEntries);
    const DWORD dwPixelBytes = m_pBits != NULL ? m_bmi.bmiHeader.biSizeImage : 0;

    BITMAPFILEHEADER bmfh;
    bmfh.bfType = kBitmapFileType;
    bmfh.bfReserved1 = 0;
    bmfh.bfReserved2 = 0;
    bmfh.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + dwColorTableSize;
    bmfh.bfSize = bmfh.bfOffBits + dwPixelBytes;  // the file's length, as the format defines the field

    // The image holds one colour slot; a longer table (never needed for the
    // bit counts the image has) is filled with zeros behind it.
    std::vector<RGBQUAD> colorTable(nEntries, RGBQUAD{0, 0, 0, 0});
    if (nEntries > 0)
        colorTable[0] = m_bmi.bmiColors[0];

    pFile->Write(&bmfh, sizeof(BITMAPFILEHEADER));
    pFile->Write(&m_bmi.bmiHeader, sizeof(BITMAPINFOHEADER));
    pFile->Write(colorTable.data(), dwColorTableSize);
    pFile->Write(m_pBits, dwPixelBytes);
}
