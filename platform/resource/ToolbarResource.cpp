/*
 * Reads a toolbar layout: four 16-bit header fields, then the item ids.
 */
#include "platform/resource/ToolbarResource.h"

#include "platform/resource/ByteReader.h"

namespace platform::res {
namespace {

constexpr std::uint16_t kToolbarVersion = 1;

}  // namespace

std::optional<ToolbarResource> ReadToolbar(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    ToolbarResource toolbar;
    toolbar.version = reader.U16();
    toolbar.buttonWidth = reader.U16();
    toolbar.buttonHeight = reader.U16();
    const std::uint16_t count = reader.U16();
    // Each id takes 2 bytes, so 10 remaining bytes allow at most 5 items. With the count checked
    // here, the loop cannot run out of data.
    if (reader.Failed() || toolbar.version != kToolbarVersion || count > reader.Remaining() / 2)
        return std::nullopt;
    for (std::uint16_t i = 0; i < count; ++i)
        toolbar.itemIds.push_back(reader.U16());
    return toolbar;
}

}  // namespace platform::res
