// Numbers that identify resource types and the language of Quelmar's resources.
#pragma once

#include <cstdint>

namespace platform::res {

inline constexpr std::uint16_t kTypeCursor = 1;
inline constexpr std::uint16_t kTypeBitmap = 2;
inline constexpr std::uint16_t kTypeIcon = 3;
inline constexpr std::uint16_t kTypeMenu = 4;
inline constexpr std::uint16_t kTypeDialog = 5;
inline constexpr std::uint16_t kTypeString = 6;
inline constexpr std::uint16_t kTypeAccelerator = 9;
inline constexpr std::uint16_t kTypeGroupIcon = 14;
inline constexpr std::uint16_t kTypeVersion = 16;
// The toolbar layout, a type of the framework's own.
inline constexpr std::uint16_t kTypeToolbar = 241;

// U.S. English: primary language 0x09, sublanguage 0x01.
inline constexpr std::uint16_t kLanguageUsEnglish = 0x0409;

}  // namespace platform::res
