// Menu templates in the normal (not extended) layout: a 4-byte header, then
// items. A popup item is its flags and text followed by its own items; a
// command item is its flags, command id and text. The last item of each level
// carries the end flag.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::res {

inline constexpr std::uint16_t kMenuGrayed = 0x0001;
inline constexpr std::uint16_t kMenuDisabled = 0x0002;
inline constexpr std::uint16_t kMenuChecked = 0x0008;
inline constexpr std::uint16_t kMenuPopup = 0x0010;
inline constexpr std::uint16_t kMenuEnd = 0x0080;
inline constexpr std::uint16_t kMenuSeparator = 0x0800;

// Popups nested deeper than this are refused rather than followed.
inline constexpr int kMaxMenuDepth = 16;

struct MenuItem {
    // As stored, less kMenuEnd, which only marks where a level ends.
    std::uint16_t flags = 0;
    // 0 for popups and separators.
    std::uint16_t id = 0;
    // UTF-8; '&' marks the mnemonic and a tab the start of the key name.
    std::string text;
    std::vector<MenuItem> children;  // a popup's items

    bool IsPopup() const { return (flags & kMenuPopup) != 0; }
    bool IsGrayed() const { return (flags & kMenuGrayed) != 0; }
    // The resource compiler writes a separator as an item with no flags, id or text.
    bool IsSeparator() const { return (flags & kMenuSeparator) != 0 || (!IsPopup() && id == 0 && text.empty()); }
};

struct MenuTemplate {
    std::vector<MenuItem> items;  // the menu bar's popups
};

std::optional<MenuTemplate> ReadMenuTemplate(std::span<const std::uint8_t> data);

}  // namespace platform::res
