// The process's current resource module: the resource file every loader by id
// reads. Start-up installs the executable's embedded resources; tests install
// blobs of their own. Until something is installed every lookup fails.
#pragma once

#include <cstdint>
#include <span>

#include "platform/resource/ResourceFile.h"

namespace platform::res {

const ResourceFile& CurrentResources();

// Parses `bytes` and makes them the current resources. The bytes are not
// copied: the caller keeps them alive and unchanged until they are replaced.
// Bytes that are not a well-formed resource file leave no resources current
// (an empty span does so deliberately). Returns whether the bytes were taken.
bool SetCurrentResources(std::span<const std::uint8_t> bytes);

}  // namespace platform::res
