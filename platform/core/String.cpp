#include "platform/core/String.h"

#include <atomic>

#include "platform/core/StringSource.h"

namespace platform::core {

namespace {

std::atomic<StringSource> g_source{nullptr};

}  // namespace

StringSource SetStringSource(StringSource source) { return g_source.exchange(source); }

std::optional<std::string> LoadStringResource(std::uint32_t id)
{
    const StringSource source = g_source.load();
    if (!source)
        return std::nullopt;
    return source(id);
}

}  // namespace platform::core

BOOL CString::LoadString(UINT nID)
{
    std::optional<std::string> text = platform::core::LoadStringResource(nID);
    // A string of no characters is one the table does not hold.
    if (!text || text->empty())
        return FALSE;
    m_text = std::move(*text);
    return TRUE;
}
