// Every reader of resource data, fed the same bytes: a resource file's index
// and each resource type's parser must refuse what is broken and never read
// past the end.
//
// The best starting points are the program's own resources. When the
// environment variable QUELMAR_FUZZ_SEED_FOLDER names a folder, start-up
// writes the whole embedded .res file and the data of each of its entries
// there, so that a run given that folder as a corpus begins from them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/resource/AcceleratorTable.h"
#include "platform/resource/DialogTemplate.h"
#include "platform/resource/DibDecoder.h"
#include "platform/resource/IconResource.h"
#include "platform/resource/MenuTemplate.h"
#include "platform/resource/ResourceFile.h"
#include "platform/resource/StringTable.h"
#include "platform/resource/ToolbarResource.h"
#include "platform/resource/VersionInfo.h"
#include "res/EmbeddedResources.h"

namespace {

std::string KeyText(const platform::res::ResourceKey& key)
{
    return key.IsOrdinal() ? std::to_string(key.Ordinal()) : key.Name();
}

void WriteSeed(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteEmbeddedSeeds(const std::filesystem::path& folder)
{
    const std::span<const std::uint8_t> whole = QuelmarEmbeddedResources();
    std::filesystem::create_directories(folder);
    WriteSeed(folder / "embedded.res", whole);
    const auto file = platform::res::ResourceFile::Parse(whole);
    if (!file)
        return;
    for (const platform::res::ResourceEntry& entry : file->Entries()) {
        const std::string name = "type" + KeyText(entry.type) + "-" + KeyText(entry.name) + "-lang" +
                                 std::to_string(entry.language);
        WriteSeed(folder / name, entry.data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* folder = std::getenv("QUELMAR_FUZZ_SEED_FOLDER"))
        WriteEmbeddedSeeds(folder);
    return 0;
}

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
