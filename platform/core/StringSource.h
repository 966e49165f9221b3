// Where CString::LoadString finds a string resource. CString stands at the
// ground of the layer and the string table with the resources above it, so
// the resource layer registers its table when the program starts
// (platform/resource/StringTableSource.h) and CString only asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::core {

// The text of string resource `id`, or nothing when the source does not hold it.
using StringSource = std::optional<std::string> (*)(std::uint32_t id);

// Installs `source` (nullptr: none, and every string is missing) and returns
// the one it replaces.
StringSource SetStringSource(StringSource source);

// The text of string resource `id` from the registered source; nothing when
// there is no source or the source does not hold it.
std::optional<std::string> LoadStringResource(std::uint32_t id);

}  // namespace platform::core
