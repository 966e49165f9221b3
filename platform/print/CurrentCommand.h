// Which command a window is handling right now. Print and print-without-
// dialog share one handler, which tells them apart by the command it runs for.
#pragma once

#include "platform/core/Types.h"

class CWnd;

namespace platform::print {

// The command id of the WM_COMMAND that `window` is handling, or 0 when it is
// handling none.
UINT CommandBeingHandled(const CWnd& window);

}  // namespace platform::print
