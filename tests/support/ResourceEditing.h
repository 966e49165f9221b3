// Resource files for tests: the embedded one with entries taken out or
// replaced, so that a test can show what the program does when a resource it
// needs is missing or broken.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/resource/ResourceFile.h"

namespace test_support {

// Rebuilds a resource file from the embedded one. `edit` sees each entry and
// returns the data to keep for it (its own, or other bytes), or nothing to
// drop it.
std::vector<std::uint8_t> EditEmbeddedResources(
    const std::function<std::optional<std::vector<std::uint8_t>>(const platform::res::ResourceEntry&)>& edit);

// The embedded resources without the entry of this type and ordinal name.
std::vector<std::uint8_t> EmbeddedResourcesWithout(std::uint16_t type, std::uint16_t id);

// Installs resource bytes while it lives (the embedded ones by default) and
// the embedded ones again afterwards. The bytes are kept alive here.
class ScopedResources {
public:
    ScopedResources();
    explicit ScopedResources(std::vector<std::uint8_t> bytes);
    ~ScopedResources();
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    bool Installed() const { return installed_; }

private:
    std::vector<std::uint8_t> bytes_;
    bool installed_ = false;
};

}  // namespace test_support
