/*
 * Turns a byte span into little-endian integers and UTF-16 text. The integer and text reads take
 * their bytes through Bytes, whose single bounds check and lasting failure flag therefore cover
 * them all.
 */
#include "platform/resource/ByteReader.h"

namespace platform::res {

std::span<const std::uint8_t> ByteReader::Bytes(std::size_t count)
{
    // The offset never passes the size, so this subtraction cannot wrap, while adding count to the
    // offset could.
    if (m_failed || count > m_bytes.size() - m_offset) {
        m_failed = true;
        return {};
    }
    auto bytes = m_bytes.subspan(m_offset, count);
    m_offset += count;
    return bytes;
}

std::uint8_t ByteReader::U8()
{
    auto bytes = Bytes(1);
    return bytes.empty() ? 0 : bytes[0];
}

std::uint16_t ByteReader::U16()
{
    auto bytes = Bytes(2);
    return bytes.empty() ? 0 : static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t ByteReader::U32()
{
    auto bytes = Bytes(4);
    if (bytes.empty())
        return 0;
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void ByteReader::AlignTo4(bool clampToEnd)
{
    if (m_failed)
        return;
    // Offset 5 gives 4 - 1 = 3; the outer modulo turns the 4 of an aligned offset into 0.
    const std::size_t padding = (4 - m_offset % 4) % 4;
    if (clampToEnd && padding > m_bytes.size() - m_offset)
        m_offset = m_bytes.size();
    else
        Skip(padding);
}

std::u16string ByteReader::Utf16z()
{
    std::u16string text;
    while (!m_failed) {
        const char16_t unit = U16();
        if (m_failed || unit == 0)
            break;
        text.push_back(unit);
    }
    return m_failed ? std::u16string() : text;
}

std::u16string ByteReader::Utf16(std::size_t count)
{
    // Checked before reserve, so a huge count from the input cannot cause a huge allocation.
    if (count > Remaining() / 2) {
        m_failed = true;
        return {};
    }
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(U16());
    return text;
}

}  // namespace platform::res
