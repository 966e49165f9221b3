// String tables: strings are stored in blocks of 16, block n (named n) holding
// ids (n - 1) * 16 to n * 16 - 1, each a 16-bit length and that many UTF-16
// code units. A length of 0 means the id has no string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform::res {

inline constexpr std::uint32_t kStringsPerBlock = 16;

using StringBlock = std::array<std::string, kStringsPerBlock>;

// The name of the block that holds string `id`.
constexpr std::uint16_t StringBlockName(std::uint32_t id)
{
    return static_cast<std::uint16_t>(id / kStringsPerBlock + 1);
}

// All sixteen strings, in UTF-8; nothing when the block is cut short.
std::optional<StringBlock> ReadStringBlock(std::span<const std::uint8_t> block);

// String `id` from the block that holds it; nothing when the block is
// malformed or the id has no string.
std::optional<std::string> ReadStringFromBlock(std::span<const std::uint8_t> block, std::uint32_t id);

}  // namespace platform::res
