// The system's file-dialog record and its flags: what a caller asks of the
// Open and Save dialogs, and where the chosen path comes back.
#pragma once

#include "platform/core/Types.h"

#define OFN_READONLY        0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY    0x00000004
#define OFN_NOCHANGEDIR     0x00000008
#define OFN_PATHMUSTEXIST   0x00000800
#define OFN_FILEMUSTEXIST   0x00001000
#define OFN_CREATEPROMPT    0x00002000

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    // Pairs of NUL-terminated texts (shown name, then patterns separated by
    // ';'), ended by an empty text.
    LPCTSTR lpstrFilter;
    DWORD nFilterIndex;  // 1-based
    LPTSTR lpstrFile;    // the initial name in, the chosen path out
    DWORD nMaxFile;
    LPCTSTR lpstrInitialDir;
    LPCTSTR lpstrTitle;
    DWORD Flags;
    LPCTSTR lpstrDefExt;
};
