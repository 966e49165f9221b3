// A command's string: its status-bar prompt, then a newline and its tooltip.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform {

struct CommandStrings {
    std::string prompt;
    std::string tooltip;
};

// Empty texts when the string table has nothing for the command.
CommandStrings LoadCommandStrings(UINT nID);

}  // namespace platform
