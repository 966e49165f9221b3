/*
 * Checks version resource 1 in its three parts: the fixed numeric block, the string table and the
 * translation list. Each test installs the resources and loads the version anew, so none depends
 * on another. The parts repeat some facts, such as the version number and the language, and a
 * change to one has to be made in the others too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ResourceTestSupport.h"
#include "platform/resource/ResourceLoaders.h"

namespace {

using namespace platform::res;

TEST(EmbeddedVersion, FixedFields)
{
    resource_test::InstalledResources resources;
    std::optional<VersionInfo> version = LoadVersionInfo(1);
    ASSERT_TRUE(version);
    const FixedFileInfo& fixed = version->fixed;
    EXPECT_EQ(fixed.signature, kFixedFileInfoSignature);
    EXPECT_EQ(fixed.fileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.fileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed.productVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.productVersionLS, 0x00000001u);
    EXPECT_EQ(fixed.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.fileFlags, 0u);
    EXPECT_EQ(fixed.fileOS, 4u);
    EXPECT_EQ(fixed.fileType, 1u);
    EXPECT_EQ(fixed.fileSubtype, 0u);
    EXPECT_EQ(fixed.fileDateMS, 0u);
    EXPECT_EQ(fixed.fileDateLS, 0u);
}

TEST(EmbeddedVersion, OneUsEnglishUnicodeStringTableWithEveryString)
{
    resource_test::InstalledResources resources;
    std::optional<VersionInfo> version = LoadVersionInfo(1);
    ASSERT_TRUE(version);
    ASSERT_EQ(version->stringTables.size(), 1u);
    const VersionStringTable& table = version->stringTables[0];
    // The key is language 0x0409 followed by code page 0x04B0, which is 1200 (UTF-16), both in
    // hexadecimal.
    EXPECT_EQ(table.key, "040904B0");
    std::map<std::string, std::string> strings = table.strings;
    ASSERT_TRUE(strings.count("LegalCopyright"));
    EXPECT_EQ(strings["LegalCopyright"].rfind("Copyright", 0), 0u);
    strings.erase("LegalCopyright");  // wording of our own
    const std::map<std::string, std::string> expected = {
        {"CompanyName", ""},
        {"FileDescription", "Quelmar MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Quelmar"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Quelmar.EXE"},
        {"ProductName", "Quelmar Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    EXPECT_EQ(strings, expected);
    EXPECT_EQ(version->String("ProductName"), "Quelmar Application");
    // A key the table lacks must give no value.
    EXPECT_FALSE(version->String("Comments"));
}

TEST(EmbeddedVersion, TranslationIsUsEnglishUnicode)
{
    resource_test::InstalledResources resources;
    std::optional<VersionInfo> version = LoadVersionInfo(1);
    ASSERT_TRUE(version);
    // The same language and code page as in the table key, here as two numbers: 1200 is 0x04B0.
    EXPECT_EQ(version->translations, (std::vector<VersionTranslation>{{0x0409, 1200}}));
}

}  // namespace
