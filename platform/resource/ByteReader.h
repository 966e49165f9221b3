// A bounds-checked little-endian reader over bytes it does not own.
//
// A read that would pass the end of the span reads nothing, returns zero (or
// empty) and marks the reader failed; every later read fails too. Parsers read
// a whole structure and ask Failed() once, and loops over counts taken from
// the input stop as soon as the reader fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::res {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool Failed() const { return m_failed; }
    std::size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_offset; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // The next `count` bytes, as a view into the same storage.
    std::span<const std::uint8_t> Bytes(std::size_t count);
    void Skip(std::size_t count) { Bytes(count); }

    // Moves on to the next multiple of 4 counted from the start of the span.
    // With `clampToEnd`, padding cut off by the end of the span is not an error.
    void AlignTo4(bool clampToEnd = false);

    // UTF-16LE characters up to a NUL, which is consumed but not returned.
    std::u16string Utf16z();
    // Exactly `count` UTF-16LE code units.
    std::u16string Utf16(std::size_t count);

    void Fail() { m_failed = true; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    bool m_failed = false;
};

}  // namespace platform::res
