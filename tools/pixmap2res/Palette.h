// The sixteen standard colours a 4-bit resource image may use, in the order
// of the colour table every image written by this tool carries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pixmap2res {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

inline constexpr std::array<NamedColour, 16> kStandardColours{{
    {"black", {0, 0, 0}},
    {"maroon", {128, 0, 0}},
    {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},
    {"purple", {128, 0, 128}},
    {"teal", {0, 128, 128}},
    {"silver", {192, 192, 192}},
    {"grey", {128, 128, 128}},
    {"red", {255, 0, 0}},
    {"lime", {0, 255, 0}},
    {"yellow", {255, 255, 0}},
    {"blue", {0, 0, 255}},
    {"fuchsia", {255, 0, 255}},
    {"aqua", {0, 255, 255}},
    {"white", {255, 255, 255}},
}};

// Index of the colour called `name` in kStandardColours.
inline std::optional<std::uint8_t> StandardColourIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kStandardColours.size(); ++i)
        if (kStandardColours[i].name == name)
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

}  // namespace pixmap2res
