// Resource texts are stored as UTF-16LE; the platform hands out UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::res {

// Unpaired surrogates become U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace platform::res
