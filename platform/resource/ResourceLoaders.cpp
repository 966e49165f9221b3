/*
 * Looks up resources by type and number among the current resources and passes their bytes to the
 * matching reader. The typed loaders rest on ReadCurrent, which pairs a type constant with a read
 * function. LoadString first turns the id into a block name, and LoadIconImages follows a group to
 * its separate image resources.
 */
#include "platform/resource/ResourceLoaders.h"

#include "platform/resource/CurrentResources.h"
#include "platform/resource/ResourceTypes.h"
#include "platform/resource/StringTable.h"

namespace platform::res {
namespace {

// Finds a resource and runs `read` on its data.
template <typename Read>
auto ReadCurrent(std::uint16_t type, std::uint16_t name, Read read) -> decltype(read(std::span<const std::uint8_t>()))
{
    // The return type is that of `read`, so a caller cannot tell a missing resource from one that
    // `read` rejected.
    if (auto data = FindCurrentResource(type, name))
        return read(*data);
    return std::nullopt;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> FindCurrentResource(const ResourceKey& type, const ResourceKey& name)
{
    // The language is fixed, so a resource present only in another language is not found.
    return CurrentResources().Find(type, name, kLanguageUsEnglish);
}

std::optional<std::string> LoadString(std::uint32_t id)
{
    // Block names are 16 bits wide. Without this limit id 0x100000 would give block 65537, which
    // narrows to 1, and return a string of block 1.
    if (id > 0xFFFF)
        return std::nullopt;
    // Id 100 lies in block 100 / 16 + 1 = 7; the lambda carries the id along to pick the slot.
    return ReadCurrent(kTypeString, StringBlockName(id),
                       [id](std::span<const std::uint8_t> block) { return ReadStringFromBlock(block, id); });
}

std::optional<MenuTemplate> LoadMenu(std::uint16_t id) { return ReadCurrent(kTypeMenu, id, ReadMenuTemplate); }

std::optional<std::vector<Accelerator>> LoadAccelerators(std::uint16_t id)
{
    return ReadCurrent(kTypeAccelerator, id, ReadAcceleratorTable);
}

std::optional<ToolbarResource> LoadToolbar(std::uint16_t id) { return ReadCurrent(kTypeToolbar, id, ReadToolbar); }

std::optional<DialogTemplate> LoadDialog(std::uint16_t id) { return ReadCurrent(kTypeDialog, id, ReadDialogTemplate); }

std::optional<DibHeader> LoadBitmapHeader(std::uint16_t id) { return ReadCurrent(kTypeBitmap, id, ReadDibHeader); }

std::optional<DecodedImage> LoadBitmap(std::uint16_t id) { return ReadCurrent(kTypeBitmap, id, DecodeDib); }

std::optional<std::vector<IconGroupEntry>> LoadIconGroup(std::uint16_t groupId)
{
    return ReadCurrent(kTypeGroupIcon, groupId, ReadIconGroup);
}

std::optional<DecodedImage> LoadIconImage(std::uint16_t iconId)
{
    return ReadCurrent(kTypeIcon, iconId, DecodeIconImage);
}

std::optional<std::vector<DecodedImage>> LoadIconImages(std::uint16_t groupId)
{
    // The group only lists its images; the pixels are in icon resources of their own, found by
    // each entry's iconId.
    std::optional<std::vector<IconGroupEntry>> group = LoadIconGroup(groupId);
    if (!group)
        return std::nullopt;
    std::vector<DecodedImage> images;
    for (const IconGroupEntry& entry : *group) {
        std::optional<DecodedImage> image = LoadIconImage(entry.iconId);
        // One unreadable image discards those already decoded, so a caller never gets a partial
        // set.
        if (!image)
            return std::nullopt;
        images.push_back(std::move(*image));
    }
    return images;
}

std::optional<VersionInfo> LoadVersionInfo(std::uint16_t id) { return ReadCurrent(kTypeVersion, id, ReadVersionInfo); }

}  // namespace platform::res
