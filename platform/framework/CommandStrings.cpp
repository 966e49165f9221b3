/*
 * Splits a command's string resource at its first newline into prompt and tooltip.
 */
#include "platform/framework/CommandStrings.h"

#include "platform/core/String.h"

namespace platform {

CommandStrings LoadCommandStrings(UINT nID)
{
    CommandStrings strings;
    CString text;
    if (!text.LoadString(nID))
        return strings;
    const std::string& all = text.Str();
    const std::size_t newline = all.find('\n');
    // Without a newline the position is npos, so the whole text becomes the prompt and the tooltip
    // stays empty.
    strings.prompt = all.substr(0, newline);
    if (newline != std::string::npos)
        strings.tooltip = all.substr(newline + 1);
    return strings;
}

}  // namespace platform
