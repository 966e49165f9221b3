// Every reader of resource data, fed the same bytes: a resource file's index
// and each resource type's parser must refuse what is broken and never read
// past the end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resource/AcceleratorTable.h"
#include "platform/resource/DialogTemplate.h"
#include "platform/resource/DibImage.h"
#include "platform/resource/IconResource.h"
#include "platform/resource/MenuTemplate.h"
#include "platform/resource/ResourceFile.h"
#include "platform/resource/StringTable.h"
#include "platform/resource/ToolbarResource.h"
#include "platform/resource/VersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::res;
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto file = ResourceFile::Parse(bytes)) {
        for (const ResourceEntry& entry : file->Entries())
            (void)entry.data.size();
    }
    (void)ReadStringBlock(bytes);
    (void)ReadStringFromBlock(bytes, 57345);
    (void)ReadMenuTemplate(bytes);
    (void)ReadAcceleratorTable(bytes);
    (void)ReadToolbar(bytes);
    (void)ReadDialogTemplate(bytes);
    (void)ReadDibHeader(bytes);
    (void)DecodeDib(bytes);
    (void)ReadIconGroup(bytes);
    (void)DecodeIconImage(bytes);
    (void)ReadVersionInfo(bytes);
    return 0;
}
