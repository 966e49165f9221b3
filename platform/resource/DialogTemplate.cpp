/*
 * Decodes a dialog template by reading its fields strictly in stored order through one ByteReader,
 * since each variable-length field decides where the next one begins. ReadDialogTemplate takes the
 * dialog's own fields and then calls ReadItem for each control. Short input is not tested field by
 * field: the reader stays failed once a read passes the end, and that state is asked for after the
 * last item.
 */
#include "platform/resource/DialogTemplate.h"

#include <QString>
#include <algorithm>

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kOrdinalMarker = 0xFFFF;
constexpr std::uint32_t kExtendedSignature = 0xFFFF0001;  // version 1, signature 0xFFFF
constexpr std::size_t kItemHeaderSize = 18;

// 0x0000: empty; 0xFFFF: an ordinal follows; otherwise a NUL-terminated text.
TextOrOrdinal ReadTextOrOrdinal(ByteReader& reader)
{
    TextOrOrdinal field;
    // The copy looks ahead without moving the caller's reader, because in the text case this unit
    // is the first character and Utf16z has to read it again.
    ByteReader peek = reader;
    const std::uint16_t first = peek.U16();
    if (first == 0) {
        // The copy also yields zero when the data has run out; this read then marks the caller's
        // reader failed, so a missing field is not taken for an empty one.
        reader.U16();
    } else if (first == kOrdinalMarker) {
        reader.U16();
        field.ordinal = reader.U16();
    } else {
        field.text = QString::fromStdU16String(reader.Utf16z()).toStdString();
    }
    return field;
}

DialogItem ReadItem(ByteReader& reader)
{
    reader.AlignTo4();
    DialogItem item;
    item.style = reader.U32();
    item.exStyle = reader.U32();
    item.x = reader.I16();
    item.y = reader.I16();
    item.cx = reader.I16();
    item.cy = reader.I16();
    item.id = reader.U16();
    item.windowClass = ReadTextOrOrdinal(reader);
    item.title = ReadTextOrOrdinal(reader);
    const std::uint16_t creationDataSize = reader.U16();
    auto creationData = reader.Bytes(creationDataSize);
    item.creationData.assign(creationData.begin(), creationData.end());
    return item;
}

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    DialogTemplate dialog;
    dialog.style = reader.U32();
    if (dialog.style == kExtendedSignature)
        return std::nullopt;
    dialog.exStyle = reader.U32();
    const std::uint16_t itemCount = reader.U16();
    dialog.x = reader.I16();
    dialog.y = reader.I16();
    dialog.cx = reader.I16();
    dialog.cy = reader.I16();
    dialog.menu = ReadTextOrOrdinal(reader);
    dialog.windowClass = ReadTextOrOrdinal(reader);
    dialog.caption = QString::fromStdU16String(reader.Utf16z()).toStdString();
    if (dialog.style & kDialogSetFont) {
        DialogFont font;
        font.pointSize = reader.U16();
        font.faceName = QString::fromStdU16String(reader.Utf16z()).toStdString();
        dialog.font = std::move(font);
    }
    // The count comes from the input, so the reservation is capped by what could fit: a claimed
    // 65535 items with 180 bytes left reserves 10.
    dialog.items.reserve(std::min<std::size_t>(itemCount, reader.Remaining() / kItemHeaderSize));
    for (std::uint16_t i = 0; i < itemCount && !reader.Failed(); ++i)
        dialog.items.push_back(ReadItem(reader));
    if (reader.Failed())
        return std::nullopt;
    return dialog;
}

}  // namespace platform::res
