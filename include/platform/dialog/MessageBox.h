// The framework's message box, captioned with the application's name.
#pragma once

#include <string>

#include "platform/core/CommandIds.h"
#include "platform/core/Styles.h"
#include "platform/core/Types.h"

#ifndef MB_ABORTRETRYIGNORE
#define MB_ABORTRETRYIGNORE 0x00000002L
#endif
#ifndef MB_YESNOCANCEL
#define MB_YESNOCANCEL 0x00000003L
#endif
#ifndef MB_RETRYCANCEL
#define MB_RETRYCANCEL 0x00000005L
#endif
#ifndef MB_TYPEMASK
#define MB_TYPEMASK 0x0000000FL
#endif
#ifndef MB_ICONMASK
#define MB_ICONMASK 0x000000F0L
#endif
#ifndef MB_DEFBUTTON2
#define MB_DEFBUTTON2 0x00000100L
#endif

// Shows `lpszText` and returns the button pressed: IDOK, IDCANCEL, IDYES,
// IDNO, IDABORT, IDRETRY or IDIGNORE.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

namespace platform::dialog {

// The caption of every message box: the application's name.
std::string ApplicationTitle();

}  // namespace platform::dialog
