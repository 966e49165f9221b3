// A compiled resource file (.res): a sequence of entries, each a header that
// names its type, name and language followed by its data, every header on a
// 4-byte boundary, the first an empty entry that marks the format.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resource/ResourceKey.h"
#include "platform/resource/ResourceTypes.h"

namespace platform::res {

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    std::uint16_t language = 0;
    std::uint16_t memoryFlags = 0;
    std::uint32_t dataVersion = 0;
    std::uint32_t version = 0;
    std::uint32_t characteristics = 0;
    std::span<const std::uint8_t> data;  // inside the parsed bytes
};

// The index of a resource file. It views the bytes it was parsed from and
// copies nothing of them: whoever parses keeps the bytes alive and unchanged
// for as long as the ResourceFile or any span it handed out is used.
class ResourceFile {
public:
    // An empty file, in which every lookup fails.
    ResourceFile() = default;

    // Nothing when the bytes are not a complete, well-formed resource file.
    static std::optional<ResourceFile> Parse(std::span<const std::uint8_t> bytes);

    // The data of the entry with exactly this type, name and language.
    std::optional<std::span<const std::uint8_t>> Find(const ResourceKey& type, const ResourceKey& name,
                                                      std::uint16_t language = kLanguageUsEnglish) const;

    // Every entry but the leading empty one, in file order.
    const std::vector<ResourceEntry>& Entries() const { return m_entries; }

private:
    std::vector<ResourceEntry> m_entries;
};

}  // namespace platform::res
