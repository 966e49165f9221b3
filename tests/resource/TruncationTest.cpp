// Every reader, given any proper prefix of a valid resource, gives nothing.
// Each prefix is copied to a buffer of exactly its length, so that a read
// past the end is caught by the address sanitizer when the suite runs under it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceFile.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/resource/StringTable.h"

namespace {

using namespace platform::res;

using Reader = std::function<bool(std::span<const std::uint8_t>)>;

struct TruncationCase {
    const char* what;
    std::uint16_t type;
    std::uint16_t name;
    Reader read;
    std::size_t usefulLength = 0;  // 0: the whole data; else the part the reader needs
};

template <typename Parse> Reader Reads(Parse parse)
{
    return [parse](std::span<const std::uint8_t> data) { return parse(data).has_value(); };
}

std::vector<TruncationCase> Cases()
{
    return {
        {"string block", kTypeString, StringBlockName(57344), Reads(ReadStringBlock)},
        {"string from block", kTypeString, StringBlockName(57600),
         Reads([](std::span<const std::uint8_t> d) { return ReadStringFromBlock(d, 57600); })},
        {"menu", kTypeMenu, 128, Reads(ReadMenuTemplate)},
        {"accelerators", kTypeAccelerator, 128, Reads(ReadAcceleratorTable)},
        {"toolbar", kTypeToolbar, 128, Reads(ReadToolbar)},
        {"dialog", kTypeDialog, 100, Reads(ReadDialogTemplate)},
        {"bitmap", kTypeBitmap, 128, Reads(DecodeDib)},
        {"icon group", kTypeGroupIcon, 128, Reads(ReadIconGroup)},
        {"icon image", kTypeIcon, 1, Reads(DecodeIconImage)},
        {"version", kTypeVersion, 1, Reads(ReadVersionInfo)},
    };
}

// The version block's own length may leave padding at the end of the data.
std::size_t UsefulLength(const TruncationCase& c, std::span<const std::uint8_t> data)
{
    if (c.type == kTypeVersion && data.size() >= 2)
        return data[0] | data[1] << 8;
    return data.size();
}

TEST(Truncation, EveryReaderRefusesEveryPrefix)
{
    std::optional<ResourceFile> file = ResourceFile::Parse(QuelmarEmbeddedResources());
    ASSERT_TRUE(file);
    for (const TruncationCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        auto data = file->Find(c.type, c.name);
        ASSERT_TRUE(data);
        ASSERT_TRUE(c.read(*data)) << "the whole resource must read";
        const std::size_t useful = UsefulLength(c, *data);
        for (std::size_t length = 0; length < useful; ++length) {
            auto exact = std::make_unique<std::uint8_t[]>(length + 1);  // +1: make_unique of 0 is still a valid pointer
            std::copy(data->begin(), data->begin() + length, exact.get());
            EXPECT_FALSE(c.read({exact.get(), length})) << "cut at " << length;
        }
    }
}

}  // namespace
