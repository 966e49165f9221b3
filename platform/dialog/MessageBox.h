// The framework's message box, captioned with the application's name.
#pragma once

#include <functional>
#include <string>

#include "platform/core/CommandIds.h"
#include "platform/core/Styles.h"
#include "platform/core/Types.h"

#ifndef MB_ABORTRETRYIGNORE
#define MB_ABORTRETRYIGNORE 0x00000002L
#endif
#ifndef MB_YESNOCANCEL
#define MB_YESNOCANCEL      0x00000003L
#endif
#ifndef MB_RETRYCANCEL
#define MB_RETRYCANCEL      0x00000005L
#endif
#ifndef MB_TYPEMASK
#define MB_TYPEMASK         0x0000000FL
#endif
#ifndef MB_ICONMASK
#define MB_ICONMASK         0x000000F0L
#endif
#ifndef MB_DEFBUTTON2
#define MB_DEFBUTTON2       0x00000100L
#endif

// Shows `lpszText` and returns the button pressed: IDOK, IDCANCEL, IDYES,
// IDNO, IDABORT, IDRETRY or IDIGNORE.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

namespace platform::dialog {

struct MessageBoxRequest {
    std::string caption;
    std::string text;
    UINT type = MB_OK;
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// While one lives, every message box goes to its responder instead of the
// screen, and the responder's answer is the box's; when it ends, the
// responder before it (or the screen) answers again, whatever way its scope
// was left. There is no other way to set one, so none can outlive its test.
class ScopedMessageBoxResponder {
public:
    explicit ScopedMessageBoxResponder(MessageBoxResponder responder);
    ~ScopedMessageBoxResponder();
    ScopedMessageBoxResponder(const ScopedMessageBoxResponder&) = delete;
    ScopedMessageBoxResponder& operator=(const ScopedMessageBoxResponder&) = delete;

private:
    MessageBoxResponder previous_;
};

// The caption of every message box: the application's name.
std::string ApplicationTitle();

}  // namespace platform::dialog
