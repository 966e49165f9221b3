// A resource's type or name: a 16-bit ordinal or a string.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::res {

class ResourceKey {
public:
    // Any integer converts, so that plain ids and literals (0 too) pick this
    // constructor; ordinals are 16 bits wide and higher bits are dropped.
    template <std::integral Integer>
    ResourceKey(Integer ordinal) : m_isOrdinal(true), m_ordinal(static_cast<std::uint16_t>(ordinal))
    {
    }
    // A UTF-8 name. The resource compiler stores names in upper case, so names
    // compare without regard to the case of ASCII letters.
    ResourceKey(std::string_view name) : m_name(name) {}
    ResourceKey(const char* name) : m_name(name) {}

    bool IsOrdinal() const { return m_isOrdinal; }
    std::uint16_t Ordinal() const { return m_ordinal; }
    const std::string& Name() const { return m_name; }

    bool operator==(const ResourceKey& other) const;

private:
    bool m_isOrdinal = false;
    std::uint16_t m_ordinal = 0;
    std::string m_name;
};

}  // namespace platform::res
