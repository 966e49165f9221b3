// The window image buffer: the picture the view last showed, as a 32-bit
// bottom-up DIB section together with the header that describes it.
#pragma once

#include "platform/Framework.h"
#include "platform/Gdi.h"
#include "platform/file/File.h"

class CDibImage {
public:
    CDibImage();
    virtual ~CDibImage();

    CDibImage(const CDibImage&) = delete;
    CDibImage& operator=(const CDibImage&) = delete;

    // Attributes
public:
    HBITMAP m_hBitmap;
    BITMAPINFO m_bmi;
    LPVOID m_pBits;

    // Operations
public:
    void Release();
    BOOL Create(int nWidth, int nHeight);
    void GetSize(int& nWidth, int& nHeight) const;
    void Capture(CDC* pDC, const RECT& rect);
    int Draw(CDC* pDC, const RECT& rect);

    // Writes the image as a .bmp file at the file's current position.
    // Raises CFileException when a write fails.
    void WriteBitmapFile(CFile* pFile);
    static int ColorTableEntries(int nBitCount);
};
