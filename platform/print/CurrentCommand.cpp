/*
 * Asks the window itself on each call, so no command id is kept here.
 */
#include "platform/print/CurrentCommand.h"

#include "platform/core/Messages.h"
#include "platform/framework/Wnd.h"

namespace platform::print {

UINT CommandBeingHandled(const CWnd& window) { return window.GetCurrentCommandID(); }

}  // namespace platform::print
