/*
 * Writes a Win32 .res file in memory from the entries of the embedded one and installs such bytes
 * for the length of a test. EditEmbeddedResources parses the embedded file, asks its callback
 * about each entry and has PutEntry append those that stay. The Put helpers only append to a
 * buffer, so the order of their calls is the file's layout, and Align4 counts from the buffer's
 * start.
 */
#include "tests/support/ResourceEditing.h"

#include "platform/resource/CurrentResources.h"
#include "res/EmbeddedResources.h"

namespace test_support {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first, each half low byte first: 0x12345678 becomes 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// An ordinal is marked by 0xFFFF, so 5 becomes FF FF 05 00. A name is 16-bit units up to a zero,
// so "AB" becomes 41 00 42 00 00 00.
void PutKey(std::vector<std::uint8_t>& out, const platform::res::ResourceKey& key)
{
    if (key.IsOrdinal()) {
        Put16(out, 0xFFFF);
        Put16(out, key.Ordinal());
        return;
    }
    for (unsigned char c : key.Name())
        Put16(out, c);
    Put16(out, 0);
}

void Align4(std::vector<std::uint8_t>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// One entry: its header (sizes, type, name, versions, flags, language) and
// its data, each on a 4-byte boundary.
void PutEntry(std::vector<std::uint8_t>& out, const platform::res::ResourceEntry& entry,
              std::span<const std::uint8_t> data)
{
    // Built apart because the header size, written before the names, depends on their length.
    // Aligning them here also holds in the file, as they start 8 bytes after a 4-byte boundary.
    std::vector<std::uint8_t> names;
    PutKey(names, entry.type);
    PutKey(names, entry.name);
    Align4(names);
    // 8 bytes for the two sizes and 16 for the fields after the names. Two ordinals take 8, giving
    // 32.
    const std::uint32_t headerSize = 8 + static_cast<std::uint32_t>(names.size()) + 16;
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Put32(out, headerSize);
    out.insert(out.end(), names.begin(), names.end());
    Put32(out, entry.dataVersion);
    Put16(out, entry.memoryFlags);
    Put16(out, entry.language);
    Put32(out, entry.version);
    Put32(out, entry.characteristics);
    out.insert(out.end(), data.begin(), data.end());
    Align4(out);
}

}  // namespace

std::vector<std::uint8_t> EditEmbeddedResources(
    const std::function<std::optional<std::vector<std::uint8_t>>(const platform::res::ResourceEntry&)>& edit)
{
    const std::optional<platform::res::ResourceFile> file =
        platform::res::ResourceFile::Parse(QuelmarEmbeddedResources());
    // The leading empty entry that marks the format.
    const std::uint8_t marker[32] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
    // The marker's 32 bytes keep the first real entry on a 4-byte boundary. If parsing fails, the
    // marker alone is returned.
    std::vector<std::uint8_t> out(std::begin(marker), std::end(marker));
    if (!file)
        return out;
    for (const platform::res::ResourceEntry& entry : file->Entries()) {
        const std::optional<std::vector<std::uint8_t>> data = edit(entry);
        // Tests for a value, not for content: an empty vector keeps the entry with no data.
        if (data)
            PutEntry(out, entry, *data);
    }
    return out;
}

std::vector<std::uint8_t> EmbeddedResourcesWithout(std::uint16_t type, std::uint16_t id)
{
    return EditEmbeddedResources([&](const platform::res::ResourceEntry& entry)
                                     -> std::optional<std::vector<std::uint8_t>> {
        // Language is not compared, so the resource goes in every language it has.
        if (entry.type == platform::res::ResourceKey(type) && entry.name == platform::res::ResourceKey(id))
            return std::nullopt;
        return std::vector<std::uint8_t>(entry.data.begin(), entry.data.end());
    });
}

ScopedResources::ScopedResources() { installed_ = platform::res::SetCurrentResources(QuelmarEmbeddedResources()); }

ScopedResources::ScopedResources(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes))
{
    // Passes the member, since the parameter has been moved from and ends with the constructor.
    installed_ = platform::res::SetCurrentResources(bytes_);
}

// Puts back the embedded bytes, not whatever was installed before, so an inner scope's end also
// displaces an outer scope's bytes.
ScopedResources::~ScopedResources() { platform::res::SetCurrentResources(QuelmarEmbeddedResources()); }

}  // namespace test_support
