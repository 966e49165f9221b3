// The version block: a tree of nodes, each its length, value length, value
// type (1 text, 0 binary) and key, then its value and its child nodes, all on
// 4-byte boundaries. The root "VS_VERSION_INFO" holds the fixed file info;
// its child "StringFileInfo" holds one string table per language and code
// page, and "VarFileInfo" the "Translation" list.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::res {

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t structVersion = 0;
    std::uint32_t fileVersionMS = 0;  // major << 16 | minor
    std::uint32_t fileVersionLS = 0;  // build << 16 | revision
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

struct VersionStringTable {
    std::string key;  // language and code page in hex, e.g. "040904B0"
    std::map<std::string, std::string> strings;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;

    bool operator==(const VersionTranslation&) const = default;
};

struct VersionInfo {
    FixedFileInfo fixed;
    std::vector<VersionStringTable> stringTables;
    std::vector<VersionTranslation> translations;

    // The value of `key` in the first string table that has it.
    std::optional<std::string> String(const std::string& key) const;
};

// Nothing when a node is cut short or overruns its parent, or the fixed file
// info is missing or unsigned. Unknown nodes are skipped.
std::optional<VersionInfo> ReadVersionInfo(std::span<const std::uint8_t> data);

}  // namespace platform::res
