#include "platform/framework/String.h"

#include "platform/resource/CurrentResources.h"
#include "platform/resource/StringTable.h"

BOOL CString::LoadString(UINT nID)
{
    using namespace platform::res;
    const auto block = CurrentResources().Find(kTypeString, StringBlockName(nID));
    if (!block)
        return FALSE;
    std::optional<std::string> text = ReadStringFromBlock(*block, nID);
    // A string of no characters is one the table does not hold.
    if (!text || text->empty())
        return FALSE;
    m_text = std::move(*text);
    return TRUE;
}
