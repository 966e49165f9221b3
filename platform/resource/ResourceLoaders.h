// Resources by id from the current resource module (CurrentResources()), in
// U.S. English. Each gives nothing when the resource is missing or malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/resource/AcceleratorTable.h"
#include "platform/resource/DialogTemplate.h"
#include "platform/resource/DibDecoder.h"
#include "platform/resource/IconResource.h"
#include "platform/resource/MenuTemplate.h"
#include "platform/resource/ResourceKey.h"
#include "platform/resource/ToolbarResource.h"
#include "platform/resource/VersionInfo.h"

namespace platform::res {

// The raw data of a resource; it lives as long as the current resources' bytes.
std::optional<std::span<const std::uint8_t>> FindCurrentResource(const ResourceKey& type, const ResourceKey& name);

std::optional<std::string> LoadString(std::uint32_t id);
std::optional<MenuTemplate> LoadMenu(std::uint16_t id);
std::optional<std::vector<Accelerator>> LoadAccelerators(std::uint16_t id);
std::optional<ToolbarResource> LoadToolbar(std::uint16_t id);
std::optional<DialogTemplate> LoadDialog(std::uint16_t id);
std::optional<DibHeader> LoadBitmapHeader(std::uint16_t id);
std::optional<DecodedImage> LoadBitmap(std::uint16_t id);
std::optional<std::vector<IconGroupEntry>> LoadIconGroup(std::uint16_t groupId);
// One image, by the id of its icon resource (an entry's iconId).
std::optional<DecodedImage> LoadIconImage(std::uint16_t iconId);
// Every size of an icon group, in the group's order; nothing if any is unreadable.
std::optional<std::vector<DecodedImage>> LoadIconImages(std::uint16_t groupId);
std::optional<VersionInfo> LoadVersionInfo(std::uint16_t id = 1);

}  // namespace platform::res
