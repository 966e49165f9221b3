// The system's basic types, as the application code spells them.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using FLOAT = float;

// Text is UTF-8 throughout: a character is a byte.
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef _T
// Leaves a literal as it is, because TCHAR is char and needs no wide prefix.
#define _T(x) x
#endif

// Handles are pointers to the layer's own objects; each kind is its own type.
struct HWND__;
// These structs are only declared here, so a handle can be passed and compared but not
// dereferenced through its public type.
struct HDC__;
struct HGLRC__;
struct HMENU__;
struct HICON__;
struct HINSTANCE__;
struct HACCEL__;
struct HBITMAP__;
struct HPALETTE__;
using HWND = HWND__*;
using HDC = HDC__*;
using HGLRC = HGLRC__*;
using HMENU = HMENU__*;
using HICON = HICON__*;
using HINSTANCE = HINSTANCE__*;
using HACCEL = HACCEL__*;
using HBITMAP = HBITMAP__*;
using HPALETTE = HPALETTE__*;
using HGDIOBJ = void*;
using HANDLE = void*;

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
};

// The right and bottom edges lie just outside the area, so the width is right - left with no 1
// added: 40 to 2440 is 2400 wide.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Red takes the lowest byte, the reverse of RGBQUAD, which starts with blue. RGB(250, 10, 10) is
// 0x000A0AFA. The parameters are bytes, so a computed 256 arrives as 0; clamp before calling.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// The result is unsigned: a coordinate of -1 packed into 16 bits comes back as 65535 and needs a
// cast to SHORT to regain its sign.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// The high half is widened to DWORD before the shift, since a WORD would be promoted to signed int
// and 0x8000 would move into the sign bit. MAKELONG(1, 2) is 0x00020001.
constexpr LONG MAKELONG(WORD lo, WORD hi)
{
    return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}

// No colour built by RGB can equal this, as RGB leaves the top byte 0.
#define CLR_INVALID 0xFFFFFFFFu
