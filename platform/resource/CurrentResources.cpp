#include "platform/resource/CurrentResources.h"

namespace platform::res {
namespace {

// Only the user-interface thread loads resources, so no lock guards this.
ResourceFile& Current()
{
    static ResourceFile current;
    return current;
}

}  // namespace

const ResourceFile& CurrentResources() { return Current(); }

bool SetCurrentResources(std::span<const std::uint8_t> bytes)
{
    std::optional<ResourceFile> parsed = ResourceFile::Parse(bytes);
    Current() = parsed ? std::move(*parsed) : ResourceFile();
    return parsed.has_value();
}

}  // namespace platform::res
