/*
 * Defines when two resource keys are equal: ordinals by number, names without regard to ASCII
 * case.
 */
#include "platform/resource/ResourceKey.h"

#include <algorithm>

namespace platform::res {
namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool ResourceKey::operator==(const ResourceKey& other) const
{
    // The flags are compared too, because a string key also carries m_ordinal 0 and would
    // otherwise equal ordinal 0.
    if (m_isOrdinal || other.m_isOrdinal)
        return m_isOrdinal == other.m_isOrdinal && m_ordinal == other.m_ordinal;
    return std::equal(m_name.begin(), m_name.end(), other.m_name.begin(), other.m_name.end(),
                      [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

}  // namespace platform::res
