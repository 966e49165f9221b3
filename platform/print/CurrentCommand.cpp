#include "platform/print/CurrentCommand.h"

#include "platform/core/Messages.h"
#include "platform/framework/Wnd.h"

// The window's record of the message it is handling is private; this class is
// its declared reader.
class platform_window_access {
public:
    static UINT CommandOf(const CWnd& window)
    {
        return window.m_currentMessage == WM_COMMAND ? LOWORD(window.m_currentWParam) : 0;
    }
};

namespace platform::print {

UINT CommandBeingHandled(const CWnd& window) { return platform_window_access::CommandOf(window); }

}  // namespace platform::print
