// Helpers shared by the resource suites: installing a resource blob for the
// length of a test, and building small binary fixtures byte by byte.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/resource/CurrentResources.h"
#include "res/EmbeddedResources.h"

namespace resource_test {

// Makes `bytes` the current resources while it lives; afterwards none are.
class InstalledResources {
public:
    explicit InstalledResources(std::span<const std::uint8_t> bytes = QuelmarEmbeddedResources())
    {
        m_installed = platform::res::SetCurrentResources(bytes);
    }
    ~InstalledResources() { platform::res::SetCurrentResources({}); }
    InstalledResources(const InstalledResources&) = delete;
    InstalledResources& operator=(const InstalledResources&) = delete;

    bool Installed() const { return m_installed; }

private:
    bool m_installed = false;
};

// Little-endian fixture bytes.
class Blob {
public:
    Blob& U8(std::uint32_t v)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Blob& U16(std::uint32_t v) { return U8(v & 0xFF).U8(v >> 8 & 0xFF); }
    Blob& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    // ASCII text as UTF-16LE, with its NUL.
    Blob& Text(std::string_view text)
    {
        for (char c : text)
            U16(static_cast<unsigned char>(c));
        return U16(0);
    }
    Blob& Align4()
    {
        while (m_bytes.size() % 4 != 0)
            U8(0);
        return *this;
    }
    Blob& Append(std::span<const std::uint8_t> more)
    {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    operator std::span<const std::uint8_t>() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace resource_test
