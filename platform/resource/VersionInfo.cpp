/*
 * Parses a version block from the outside in: ReadNode splits one node into key, value and
 * children, ReadChildren walks a run of siblings, and the readers for each kind of child fill one
 * VersionInfo. Nodes are views into the caller's bytes, while the finished VersionInfo owns copies
 * and may outlive them. A malformed node in a part that is read makes the whole result empty, so a
 * half-filled VersionInfo is never handed out.
 */
#include "platform/resource/VersionInfo.h"

#include <QString>
#include <algorithm>

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kTextValue = 1;
constexpr std::size_t kFixedFileInfoSize = 52;
constexpr std::size_t kNodeHeaderSize = 6;

struct VersionNode {
    std::uint16_t type = 0;
    std::string key;
    std::span<const std::uint8_t> value;
    std::span<const std::uint8_t> children;
};

// One node at the start of `bytes`, which begins on a 4-byte boundary; also
// gives the node's length so that the caller can step to its sibling.
std::optional<VersionNode> ReadNode(std::span<const std::uint8_t> bytes, std::size_t& length)
{
    ByteReader header(bytes);
    length = header.U16();
    const std::uint16_t valueLength = header.U16();
    // A length below the header's own size is refused, which also guarantees that a walk over
    // siblings moves forward.
    if (header.Failed() || length < kNodeHeaderSize || length > bytes.size())
        return std::nullopt;
    // From here on reads are bounded by the node's own length, so a value cannot run into the next
    // sibling.
    ByteReader reader(bytes.first(length));
    // Steps over the two lengths already read through the other reader.
    reader.Skip(4);
    VersionNode node;
    node.type = reader.U16();
    node.key = QString::fromStdU16String(reader.Utf16z()).toStdString();
    // Padding is counted from the node's start, hence the need for an aligned start. The key
    // "Translation" ends at 6 + 12 * 2 = 30, so its value begins at 32.
    reader.AlignTo4(true);
    // A text value's length counts UTF-16 code units, a binary one's bytes.
    node.value = reader.Bytes(node.type == kTextValue ? valueLength * std::size_t{2} : valueLength);
    reader.AlignTo4(true);
    // Whatever follows the value is taken as children; a leaf leaves this empty.
    node.children = reader.Bytes(reader.Remaining());
    if (reader.Failed())
        return std::nullopt;
    return node;
}

// The nodes laid end to end in `bytes`; nothing if any of them is malformed.
std::optional<std::vector<VersionNode>> ReadChildren(std::span<const std::uint8_t> bytes)
{
    std::vector<VersionNode> nodes;
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        std::size_t length = 0;
        std::optional<VersionNode> node = ReadNode(bytes.subspan(offset), length);
        if (!node)
            return std::nullopt;
        nodes.push_back(std::move(*node));
        // A node's length leaves out the padding after it: a length of 30 steps (30 + 3) / 4 * 4 =
        // 32 bytes. The last node may lack that padding, so the step is held to the end of the
        // bytes.
        offset = std::min(bytes.size(), offset + (length + 3) / 4 * 4);
    }
    return nodes;
}

std::string TextValue(std::span<const std::uint8_t> value)
{
    ByteReader reader(value);
    std::u16string text = reader.Utf16(value.size() / 2);
    // The text ends at its first NUL, so a terminator or anything stored behind it is dropped.
    if (auto nul = text.find(u'\0'); nul != std::u16string::npos)
        text.resize(nul);
    return QString::fromStdU16String(text).toStdString();
}

std::optional<FixedFileInfo> ReadFixedFileInfo(std::span<const std::uint8_t> value)
{
    // Thirteen 32-bit fields make the 52 bytes; a longer value is accepted and its tail ignored.
    // The list of fields below must stay in stored order.
    if (value.size() < kFixedFileInfoSize)
        return std::nullopt;
    ByteReader reader(value);
    FixedFileInfo info;
    for (std::uint32_t* field : {&info.signature, &info.structVersion, &info.fileVersionMS, &info.fileVersionLS,
                                 &info.productVersionMS, &info.productVersionLS, &info.fileFlagsMask, &info.fileFlags,
                                 &info.fileOS, &info.fileType, &info.fileSubtype, &info.fileDateMS, &info.fileDateLS})
        *field = reader.U32();
    if (info.signature != kFixedFileInfoSignature)
        return std::nullopt;
    return info;
}

bool ReadStringFileInfo(const VersionNode& node, VersionInfo& info)
{
    auto tables = ReadChildren(node.children);
    if (!tables)
        return false;
    for (const VersionNode& tableNode : *tables) {
        auto strings = ReadChildren(tableNode.children);
        if (!strings)
            return false;
        VersionStringTable table{tableNode.key, {}};
        // A key repeated within one table keeps its last value.
        for (const VersionNode& string : *strings)
            table.strings[string.key] = TextValue(string.value);
        info.stringTables.push_back(std::move(table));
    }
    return true;
}

bool ReadVarFileInfo(const VersionNode& node, VersionInfo& info)
{
    auto vars = ReadChildren(node.children);
    if (!vars)
        return false;
    for (const VersionNode& var : *vars) {
        if (var.key != "Translation")
            continue;
        ByteReader reader(var.value);
        // Each pair is four bytes, language first: the words 0x0409 and 0x04B0 give U.S. English
        // with code page 1200. A remainder shorter than a pair is ignored.
        while (reader.Remaining() >= 4) {
            const std::uint16_t language = reader.U16();
            info.translations.push_back({language, reader.U16()});
        }
    }
    return true;
}

}  // namespace

// Tables are searched in stored order and keys match by exact case. A key stored with empty text
// yields an empty string, not nothing.
std::optional<std::string> VersionInfo::String(const std::string& key) const
{
    for (const VersionStringTable& table : stringTables)
        if (auto found = table.strings.find(key); found != table.strings.end())
            return found->second;
    return std::nullopt;
}

std::optional<VersionInfo> ReadVersionInfo(std::span<const std::uint8_t> data)
{
    std::size_t length = 0;
    std::optional<VersionNode> root = ReadNode(data, length);
    if (!root || root->key != "VS_VERSION_INFO")
        return std::nullopt;
    std::optional<FixedFileInfo> fixed = ReadFixedFileInfo(root->value);
    auto children = ReadChildren(root->children);
    if (!fixed || !children)
        return std::nullopt;
    VersionInfo info;
    info.fixed = *fixed;
    // Children may come in either order, and repeated ones add to the same lists.
    for (const VersionNode& child : *children) {
        if (child.key == "StringFileInfo" && !ReadStringFileInfo(child, info))
            return std::nullopt;
        if (child.key == "VarFileInfo" && !ReadVarFileInfo(child, info))
            return std::nullopt;
    }
    return info;
}

}  // namespace platform::res
