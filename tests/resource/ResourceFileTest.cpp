/*
 * Tests the container format and the process-wide current set that the loaders read. Small files
 * are assembled byte by byte with AppendEmptyEntry and AppendEntry, then parsed whole, broken in
 * one place, or cut short. The embedded file is also parsed at each shorter length and checked for
 * its expected keys. The last tests replace the current set, so tests that use loaders install
 * what they need first instead of relying on an earlier one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceFile.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;
using resource_test::Blob;

// A 32-byte header with no data, type 0 and name 0. It has to open a file, as the "no leading
// empty entry" case shows, and is not counted among the parsed entries.
void AppendEmptyEntry(Blob& blob)
{
    blob.U32(0).U32(32).U16(0xFFFF).U16(0).U16(0xFFFF).U16(0).U32(0).U16(0).U16(0).U32(0).U32(0);
}

// One entry whose type and name are given by `writeKeys`.
template <typename WriteKeys>
void AppendEntry(Blob& blob, std::uint16_t language, std::span<const std::uint8_t> data, WriteKeys writeKeys)
{
    // Built apart from the file because its size is written before it. The 8 added below are the
    // two size fields themselves: with ordinal keys, 8 bytes of keys and 16 of fixed fields give a
    // header size of 32.
    Blob header;
    writeKeys(header);
    header.Align4();
    header.U32(0).U16(0x1030).U16(language).U32(0).U32(0);
    blob.U32(static_cast<std::uint32_t>(data.size())).U32(static_cast<std::uint32_t>(8 + header.Size()));
    // The padding after the data is not included in the data size written above.
    blob.Append(header).Append(data).Align4();
}

Blob TwoEntryFile()
{
    Blob file;
    AppendEmptyEntry(file);
    const std::uint8_t ordinalData[] = {1, 2, 3};
    AppendEntry(file, 0x0409, ordinalData, [](Blob& b) { b.U16(0xFFFF).U16(6).U16(0xFFFF).U16(7); });
    // Five bytes leave three of padding at the end of the file;
    // MissingPaddingAfterTheLastEntryIsAccepted cuts off exactly three, so the two must change
    // together.
    const std::uint8_t namedData[] = {9, 8, 7, 6, 5};
    AppendEntry(file, 0x0407, namedData, [](Blob& b) { b.Text("PICTURE").Text("LOGO"); });
    return file;
}

TEST(ResourceFile, FindsOrdinalAndStringKeysInTheirLanguage)
{
    Blob bytes = TwoEntryFile();
    std::optional<ResourceFile> file = ResourceFile::Parse(bytes);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Entries().size(), 2u);

    auto ordinal = file->Find(6, 7);
    ASSERT_TRUE(ordinal);
    EXPECT_EQ(std::vector<std::uint8_t>(ordinal->begin(), ordinal->end()), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(file->Entries()[0].memoryFlags, 0x1030);

    // String keys match without regard to case. This entry is found only when its language is
    // given, as the lookup without one below fails.
    auto named = file->Find("picture", "Logo", 0x0407);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->size(), 5u);

    EXPECT_FALSE(file->Find("PICTURE", "LOGO"));  // other language
    EXPECT_FALSE(file->Find(6, 8));
    EXPECT_FALSE(file->Find(7, 7));
    EXPECT_FALSE(file->Find("6", 7));  // a string never matches an ordinal
}

TEST(ResourceFile, MissingPaddingAfterTheLastEntryIsAccepted)
{
    Blob bytes = TwoEntryFile();
    std::vector<std::uint8_t> unpadded(bytes.Bytes().begin(), bytes.Bytes().end() - 3);
    std::optional<ResourceFile> file = ResourceFile::Parse(unpadded);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Entries().size(), 2u);
}

struct BrokenFile {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

std::vector<BrokenFile> BrokenFiles()
{
    std::vector<BrokenFile> cases;
    cases.push_back({"empty", {}});
    Blob noEmptyEntry;
    const std::uint8_t data[] = {1};
    AppendEntry(noEmptyEntry, 0x0409, data, [](Blob& b) { b.U16(0xFFFF).U16(6).U16(0xFFFF).U16(7); });
    cases.push_back({"no leading empty entry", noEmptyEntry.Bytes()});

    Blob dataPastEnd;
    AppendEmptyEntry(dataPastEnd);
    // The header is a valid 32 bytes; only the data size reaches past the end.
    dataPastEnd.U32(0x7FFFFFF0).U32(32).U16(0xFFFF).U16(6).U16(0xFFFF).U16(7).U32(0).U32(0).U32(0).U32(0);
    cases.push_back({"data size past the end", dataPastEnd.Bytes()});

    Blob headerPastEnd;
    AppendEmptyEntry(headerPastEnd);
    // Added to the entry's offset of 32 in 32-bit arithmetic, this size wraps round to 16 and
    // would look as if it fitted.
    headerPastEnd.U32(0).U32(0xFFFFFFF0).U16(0xFFFF).U16(6).U16(0xFFFF).U16(7).U32(0).U32(0).U32(0).U32(0);
    cases.push_back({"header size past the end", headerPastEnd.Bytes()});

    Blob headerTooSmall;
    AppendEmptyEntry(headerTooSmall);
    // Enough bytes follow for a normal header, so the stated size of 8, which covers just the two
    // size fields, is what must be refused.
    headerTooSmall.U32(0).U32(8).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    cases.push_back({"header size below its fields", headerTooSmall.Bytes()});

    Blob unterminatedName;
    AppendEmptyEntry(unterminatedName);
    // Twelve characters take 24 bytes, which with the 8 before them fill the header exactly and
    // leave no room for a terminator.
    unterminatedName.U32(0).U32(32);
    for (int i = 0; i < 12; ++i)
        unterminatedName.U16('A');
    cases.push_back({"type name runs out of the header", unterminatedName.Bytes()});
    return cases;
}

TEST(ResourceFile, RejectsBrokenFiles)
{
    for (const BrokenFile& c : BrokenFiles()) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ResourceFile::Parse(c.bytes));
    }
}

// Cut between entries, a file is a shorter file; cut inside one, it is broken.
TEST(ResourceFile, EveryPrefixOfTheEmbeddedFileIsRejectedOrAnExactPrefix)
{
    auto whole = QuelmarEmbeddedResources();
    std::optional<ResourceFile> full = ResourceFile::Parse(whole);
    ASSERT_TRUE(full);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // A copy of exactly this length, so the parser is not handed the rest of the embedded
        // bytes.
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + length);
        std::optional<ResourceFile> parsed = ResourceFile::Parse(prefix);
        if (!parsed)
            continue;
        // Must come before the loop, which indexes the full file with the prefix's entry numbers.
        ASSERT_LE(parsed->Entries().size(), full->Entries().size()) << length;
        for (std::size_t i = 0; i < parsed->Entries().size(); ++i) {
            const auto& got = parsed->Entries()[i].data;
            const auto& want = full->Entries()[i].data;
            // The four-iterator form also compares lengths, so an entry with shortened data fails.
            ASSERT_TRUE(std::equal(got.begin(), got.end(), want.begin(), want.end())) << length;
        }
    }
}

TEST(EmbeddedResources, EveryEntryIsUsEnglishAndTheSetIsComplete)
{
    std::optional<ResourceFile> file = ResourceFile::Parse(QuelmarEmbeddedResources());
    ASSERT_TRUE(file);
    std::set<std::pair<std::uint16_t, std::uint16_t>> keys;
    for (const ResourceEntry& entry : file->Entries()) {
        EXPECT_EQ(entry.language, kLanguageUsEnglish);
        ASSERT_TRUE(entry.type.IsOrdinal() && entry.name.IsOrdinal());
        keys.insert({entry.type.Ordinal(), entry.name.Ordinal()});
    }
    // These keys must be present; others may be too, such as the string blocks, which
    // EmbeddedStrings counts.
    for (auto key : std::set<std::pair<std::uint16_t, std::uint16_t>>{{kTypeMenu, 128},
                                                                      {kTypeAccelerator, 128},
                                                                      {kTypeToolbar, 128},
                                                                      {kTypeBitmap, 128},
                                                                      {kTypeGroupIcon, 128},
                                                                      {kTypeGroupIcon, 129},
                                                                      {kTypeDialog, 100},
                                                                      {kTypeVersion, 1}}) {
        EXPECT_TRUE(keys.count(key)) << key.first << "/" << key.second;
    }
}

TEST(CurrentResources, WithNothingInstalledEveryLookupFails)
{
    // Empty input is not a valid file, so this clears whatever an earlier test left installed.
    SetCurrentResources({});
    EXPECT_TRUE(CurrentResources().Entries().empty());
    EXPECT_FALSE(LoadString(57344));
    EXPECT_FALSE(LoadMenu(128));
    EXPECT_FALSE(LoadVersionInfo());
}

TEST(CurrentResources, InstallingABrokenFileLeavesNoneCurrent)
{
    resource_test::InstalledResources embedded;
    // Shows that the string was available before, so that its absence at the end is due to the
    // failed install.
    ASSERT_TRUE(LoadString(57344));
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    // A failed install must also drop the previous set; the old resources do not stay as a
    // fallback.
    EXPECT_FALSE(SetCurrentResources(junk));
    EXPECT_FALSE(LoadString(57344));
}

TEST(CurrentResources, ASwappedInFileIsWhatLoadersRead)
{
    // A string block is 16 strings, each with its length in front. Slot 1 gets four characters and
    // the others a bare zero.
    Blob block;
    for (int i = 0; i < 16; ++i) {
        if (i == 1) {
            block.U16(4);
            for (char c : std::string("Here"))
                block.U16(static_cast<unsigned char>(c));
        } else {
            block.U16(0);
        }
    }
    Blob file;
    AppendEmptyEntry(file);
    // Block 3 starts at id (3 - 1) * 16 = 32, so slot 1 is string 33 and slot 0, of zero length,
    // is 32.
    AppendEntry(file, 0x0409, block, [](Blob& b) { b.U16(0xFFFF).U16(kTypeString).U16(0xFFFF).U16(3); });
    resource_test::InstalledResources installed(file);
    ASSERT_TRUE(installed.Installed());
    EXPECT_EQ(LoadString(33), "Here");
    EXPECT_FALSE(LoadString(32));
    // The embedded file has this id, so finding it here would mean that the two sets had been
    // merged.
    EXPECT_FALSE(LoadString(57344));
}

}  // namespace
