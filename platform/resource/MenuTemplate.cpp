/*
 * Reads a menu template into a tree of items. ReadMenuTemplate checks the header and passes its
 * reader to ReadLevel, which calls itself for each popup; as all levels share that reader, a
 * parent resumes right after its popup's last item.
 */
#include "platform/resource/MenuTemplate.h"

#include <QString>

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kNormalMenuVersion = 0;

// Reads one level, up to and including its item with the end flag.
bool ReadLevel(ByteReader& reader, int depth, std::vector<MenuItem>& items)
{
    // Nesting depth comes from the data, so this bounds the recursion.
    if (depth > kMaxMenuDepth)
        return false;
    for (;;) {
        MenuItem item;
        const std::uint16_t storedFlags = reader.U16();
        item.flags = storedFlags & ~kMenuEnd;
        if (!item.IsPopup())
            item.id = reader.U16();
        item.text = QString::fromStdU16String(reader.Utf16z()).toStdString();
        // A failed reader returns zero flags, which never carry the end flag, so without this test
        // the loop would not stop.
        if (reader.Failed())
            return false;
        if (item.IsPopup() && !ReadLevel(reader, depth + 1, item.children))
            return false;
        items.push_back(std::move(item));
        // A popup's end flag closes the level the popup is in, not its children's, so it is tested
        // after they are read.
        if (storedFlags & kMenuEnd)
            return true;
    }
}

}  // namespace

std::optional<MenuTemplate> ReadMenuTemplate(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const std::uint16_t version = reader.U16();
    const std::uint16_t headerSize = reader.U16();
    reader.Skip(headerSize);  // extra header bytes, 0 in the normal layout
    if (reader.Failed() || version != kNormalMenuVersion)
        return std::nullopt;
    MenuTemplate menu;
    if (!ReadLevel(reader, 1, menu.items))
        return std::nullopt;
    return menu;
}

}  // namespace platform::res
