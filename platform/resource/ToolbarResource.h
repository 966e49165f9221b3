// The toolbar layout resource: 16-bit version (1), button width, button
// height, item count, then one command id per item, 0 for a separator.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::res {

struct ToolbarResource {
    std::uint16_t version = 0;
    std::uint16_t buttonWidth = 0;
    std::uint16_t buttonHeight = 0;
    std::vector<std::uint16_t> itemIds;
};

std::optional<ToolbarResource> ReadToolbar(std::span<const std::uint8_t> data);

}  // namespace platform::res
