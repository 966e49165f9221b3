/*
 * Reads the display depth from the environment: exactly "8" gives 8, while unset or other text
 * gives 32.
 */
#include "platform/core/DisplaySetting.h"

#include <cstdlib>
#include <cstring>

namespace platform::gl {

int DisplayColorDepth()
{
    const char* value = std::getenv(kDisplayDepthVariable);
    return value && std::strcmp(value, "8") == 0 ? 8 : 32;
}

bool DisplayNeedsPalette() { return DisplayColorDepth() == 8; }

}  // namespace platform::gl
