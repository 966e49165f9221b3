#include "platform/core/String.h"
#include "platform/resource/ResourceLoaders.h"

BOOL CString::LoadString(UINT nID)
{
    std::optional<std::string> text = platform::res::LoadString(nID);
    // A string of no characters is one the table does not hold.
    if (!text || text->empty())
        return FALSE;
    m_text = std::move(*text);
    return TRUE;
}
