// Dialog templates in the standard (not extended) layout: the dialog's
// header, its menu, window class, caption and (with kDialogSetFont) font, then
// each control on a 4-byte boundary with its class, title and creation data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::res {

inline constexpr std::uint32_t kDialogSetFont = 0x40;

// Predefined control classes, stored as ordinals.
inline constexpr std::uint16_t kControlClassButton = 0x80;
inline constexpr std::uint16_t kControlClassEdit = 0x81;
inline constexpr std::uint16_t kControlClassStatic = 0x82;
inline constexpr std::uint16_t kControlClassListBox = 0x83;
inline constexpr std::uint16_t kControlClassScrollBar = 0x84;
inline constexpr std::uint16_t kControlClassComboBox = 0x85;

// A field that holds either a 16-bit ordinal or a (possibly empty) text.
struct TextOrOrdinal {
    std::optional<std::uint16_t> ordinal;
    std::string text;  // UTF-8; empty when an ordinal is given

    bool IsOrdinal() const { return ordinal.has_value(); }
    bool IsEmpty() const { return !ordinal && text.empty(); }
};

struct DialogFont {
    std::uint16_t pointSize = 0;
    std::string faceName;
};

struct DialogItem {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    std::uint16_t id = 0;  // -1 (no id of its own) is 0xFFFF
    TextOrOrdinal windowClass;
    TextOrOrdinal title;  // an ordinal names a resource, e.g. a static icon's icon
    std::vector<std::uint8_t> creationData;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    TextOrOrdinal menu;         // empty: no menu
    TextOrOrdinal windowClass;  // empty: the standard dialog class
    std::string caption;
    std::optional<DialogFont> font;  // present exactly when style has kDialogSetFont
    std::vector<DialogItem> items;
};

// Nothing for the extended layout and for any template cut short.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> data);

}  // namespace platform::res
