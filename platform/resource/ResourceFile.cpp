/*
 * Builds an index over the bytes of a resource file without copying their data. Parse walks from
 * entry to entry, using ReadEntry to check the sizes and decode the header, and keeps what it
 * finds for Find to search in order. One malformed entry makes Parse refuse the whole file.
 */
#include "platform/resource/ResourceFile.h"

#include <QString>
#include <algorithm>

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kOrdinalMarker = 0xFFFF;
constexpr std::size_t kEntryPrefixSize = 8;   // data size, header size
constexpr std::size_t kEntrySuffixSize = 16;  // data version .. characteristics

ResourceKey ReadKey(ByteReader& reader)
{
    // Peek the first code unit: 0xFFFF introduces an ordinal, anything else a string.
    ByteReader peek = reader;
    if (peek.U16() == kOrdinalMarker) {
        reader.U16();
        return ResourceKey(reader.U16());
    }
    return ResourceKey(QString::fromStdU16String(reader.Utf16z()).toStdString());
}

// Reads one entry starting at the reader's position, which is a multiple of 4.
std::optional<ResourceEntry> ReadEntry(std::span<const std::uint8_t> file, std::size_t offset)
{
    ByteReader prefix(file.subspan(offset));
    const std::uint32_t dataSize = prefix.U32();
    const std::uint32_t headerSize = prefix.U32();
    // The order matters: each subtraction is reached only after the test before it has shown that
    // it cannot wrap below zero. Adding the two stored sizes instead could overflow where size_t
    // has 32 bits.
    if (prefix.Failed() || headerSize < kEntryPrefixSize + kEntrySuffixSize || headerSize > file.size() - offset ||
        dataSize > file.size() - offset - headerSize)
        return std::nullopt;

    // The header's fields must lie inside the header size it states.
    ByteReader header(file.subspan(offset, headerSize));
    header.Skip(kEntryPrefixSize);
    ResourceKey type = ReadKey(header);
    ResourceKey name = ReadKey(header);
    // The keys vary in length, so padding may follow them. AlignTo4 counts from the start of this
    // entry, which matches the file's own alignment because the entry starts at a multiple of 4.
    header.AlignTo4();
    ResourceEntry entry{type, name, 0, 0, 0, 0, 0, {}};
    entry.dataVersion = header.U32();
    entry.memoryFlags = header.U16();
    entry.language = header.U16();
    entry.version = header.U32();
    entry.characteristics = header.U32();
    if (header.Failed())
        return std::nullopt;
    entry.data = file.subspan(offset + headerSize, dataSize);
    return entry;
}

bool IsLeadingEmptyEntry(const ResourceEntry& entry)
{
    return entry.data.empty() && entry.type.IsOrdinal() && entry.type.Ordinal() == 0 && entry.name.IsOrdinal() &&
           entry.name.Ordinal() == 0;
}

}  // namespace

std::optional<ResourceFile> ResourceFile::Parse(std::span<const std::uint8_t> bytes)
{
    ResourceFile file;
    std::size_t offset = 0;
    bool first = true;
    while (offset < bytes.size()) {
        std::optional<ResourceEntry> entry = ReadEntry(bytes, offset);
        if (!entry)
            return std::nullopt;
        if (first) {
            if (!IsLeadingEmptyEntry(*entry))
                return std::nullopt;
            first = false;
        } else {
            file.m_entries.push_back(*entry);
        }
        // The next header starts at the following multiple of 4: data ending at 45 leads to 48, or
        // to 45 if the file stops there, which ends the loop. A header has at least 24 bytes, so
        // the offset moves forward each time.
        const std::size_t end = static_cast<std::size_t>(entry->data.data() + entry->data.size() - bytes.data());
        // The padding after the last entry's data may be missing.
        offset = std::min(bytes.size(), (end + 3) / 4 * 4);
    }
    // Reached only for empty input, since a first entry that is not the expected empty one has
    // already returned.
    if (first)
        return std::nullopt;
    return file;
}

std::optional<std::span<const std::uint8_t>> ResourceFile::Find(const ResourceKey& type, const ResourceKey& name,
                                                                std::uint16_t language) const
{
    // If two entries share type, name and language, the first in the file wins. An entry without
    // data gives an empty span, which differs from finding nothing.
    for (const ResourceEntry& entry : m_entries)
        if (entry.language == language && entry.type == type && entry.name == name)
            return entry.data;
    return std::nullopt;
}

}  // namespace platform::res
