// Accelerator tables: 8-byte entries (flags, key, command, padding), the last
// marked by kAcceleratorLast in its flags.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::res {

inline constexpr std::uint16_t kAcceleratorVirtualKey = 0x01;
inline constexpr std::uint16_t kAcceleratorNoInvert = 0x02;
inline constexpr std::uint16_t kAcceleratorShift = 0x04;
inline constexpr std::uint16_t kAcceleratorControl = 0x08;
inline constexpr std::uint16_t kAcceleratorAlt = 0x10;
inline constexpr std::uint16_t kAcceleratorLast = 0x80;

struct Accelerator {
    std::uint16_t flags = 0;  // as stored, less kAcceleratorLast
    std::uint16_t key = 0;    // a virtual-key code with kAcceleratorVirtualKey, else a character
    std::uint16_t command = 0;

    bool operator==(const Accelerator&) const = default;
};

// Nothing when the data ends before an entry marked last.
std::optional<std::vector<Accelerator>> ReadAcceleratorTable(std::span<const std::uint8_t> data);

}  // namespace platform::res
