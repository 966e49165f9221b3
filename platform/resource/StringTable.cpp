/*
 * Decodes a block of sixteen length-prefixed strings front to back, then picks one of them by its
 * place in the block. A single lookup still decodes all sixteen, so damage anywhere in the block
 * fails it.
 */
#include "platform/resource/StringTable.h"

#include <QString>

#include "platform/resource/ByteReader.h"

namespace platform::res {

std::optional<StringBlock> ReadStringBlock(std::span<const std::uint8_t> block)
{
    ByteReader reader(block);
    StringBlock strings;
    for (std::string& text : strings) {
        std::u16string units = reader.Utf16(reader.U16());
        // Compilers that terminate strings count the NUL in the length.
        while (!units.empty() && units.back() == u'\0')
            units.pop_back();
        text = QString::fromStdU16String(units).toStdString();
    }
    if (reader.Failed())
        return std::nullopt;
    return strings;
}

std::optional<std::string> ReadStringFromBlock(std::span<const std::uint8_t> block, std::uint32_t id)
{
    std::optional<StringBlock> strings = ReadStringBlock(block);
    if (!strings)
        return std::nullopt;
    // Id 35 gives index 35 % 16 = 3; that it belongs to this block is the caller's to ensure.
    std::string& text = (*strings)[id % kStringsPerBlock];
    if (text.empty())
        return std::nullopt;
    return std::move(text);
}

}  // namespace platform::res
