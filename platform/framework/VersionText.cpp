/*
 * Formats the file version from the program's version block as dotted text.
 */
#include "platform/framework/VersionText.h"

#include "platform/resource/ResourceLoaders.h"

namespace platform {

std::string VersionString()
{
    const std::optional<res::VersionInfo> info = res::LoadVersionInfo(1);
    if (!info)
        return "unknown";
    // Each 32-bit half packs two numbers, the higher first: 0x00010002 gives "1.2".
    const res::FixedFileInfo& f = info->fixed;
    return std::to_string(f.fileVersionMS >> 16) + "." + std::to_string(f.fileVersionMS & 0xFFFF) + "." +
           std::to_string(f.fileVersionLS >> 16) + "." + std::to_string(f.fileVersionLS & 0xFFFF);
}

}  // namespace platform
