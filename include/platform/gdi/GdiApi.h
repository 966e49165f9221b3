// The system's graphics calls on device contexts, palettes and bitmaps.
// Coordinates are logical units; nothing changes a DC's mapping mode, so they
// are the device's pixels.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/core/Types.h"

// Window device contexts: each GetDC gives a new DC onto the window's
// surface, and ReleaseDC ends it once (a second release returns 0).
HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);

// Memory device contexts.
HDC CreateCompatibleDC(HDC hDC);
BOOL DeleteDC(HDC hDC);

// Selects a bitmap into a memory DC; returns the one selected before, or
// NULL on failure. A bitmap is selected into one DC at a time.
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject);
// Deletes a palette or bitmap. Stock objects stay; a bitmap still selected
// into a DC is not deleted (FALSE); a palette selected into DCs leaves them
// with the default palette.
BOOL DeleteObject(HGDIOBJ hObject);

// Palettes.
HPALETTE CreatePalette(const LOGPALETTE* lplgpl);
// With force-background, a later RealizePalette leaves the system palette
// alone. RealizePalette returns the system palette entries that changed;
// only window DCs on the emulated 8-bit display realise anything.
HPALETTE SelectPalette(HDC hDC, HPALETTE hPal, BOOL bForceBackground);
UINT RealizePalette(HDC hDC);
UINT GetPaletteEntries(HPALETTE hPal, UINT iStartIndex, UINT nEntries, LPPALETTEENTRY lppe);

// Bitmaps. A DIB section is 32-bit BI_RGB; its pixel memory is zeroed and
// belongs to the section. A compatible bitmap has the device's format: true
// colour, 32 bits, or on the emulated 8-bit display 8-bit palette indices.
HBITMAP CreateDIBSection(HDC hDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD offset);
HBITMAP CreateCompatibleBitmap(HDC hDC, int cx, int cy);
// Describes a bitmap: a DIB section fills a DIBSECTION when `c` leaves room
// for one, any bitmap a BITMAP. Returns the bytes filled; 0 for anything
// else or too little room.
int GetObject(HGDIOBJ h, int c, LPVOID pv);

// Copies the source rectangle onto the destination rectangle, stretched;
// between devices of palette indices the indices are copied. A copy between
// a device of colours and one of indices fails.
BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop);
// Converts scan lines of a bitmap to a 32-bit DIB in `bits`, each pixel's
// fourth byte 0xFF (opaque, as the device holds it); returns the scan lines
// copied. Palette indices take their colours from the
// palette selected into hDC (see platform/gdi/PaletteDisplay.h).
int GetDIBits(HDC hDC, HBITMAP hbm, UINT start, UINT cLines, LPVOID bits, LPBITMAPINFO lpbmi, UINT usage);
// Draws DIB pixels stretched onto any device; returns the scan lines copied,
// 0 (reading nothing) without pixels.
int StretchDIBits(HDC hDC, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop);

// Text and coordinates.
COLORREF SetTextColor(HDC hDC, COLORREF color);
COLORREF GetTextColor(HDC hDC);
BOOL TextOut(HDC hDC, int x, int y, LPCTSTR lpString, int c);
BOOL DPtoLP(HDC hDC, LPPOINT lppt, int c);
