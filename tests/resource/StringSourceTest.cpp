// CString::LoadString reads the source that the resource layer registers at
// start: the current resources' string table. Without a source every string
// is missing, and a string of no characters counts as missing too.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ResourceTestSupport.h"
#include "platform/core/String.h"
#include "platform/core/StringSource.h"
#include "platform/resource/StringTableSource.h"
#include "res/resource.h"

namespace {

using platform::core::StringSource;

// Installs a source for its life, then puts back the one it replaced.
class ScopedStringSource {
public:
    explicit ScopedStringSource(StringSource source) : m_previous(platform::core::SetStringSource(source)) {}
    ~ScopedStringSource() { platform::core::SetStringSource(m_previous); }
    ScopedStringSource(const ScopedStringSource&) = delete;
    ScopedStringSource& operator=(const ScopedStringSource&) = delete;

private:
    StringSource m_previous;
};

// Holds 7 ("Seven") and 8 (no characters); nothing else.
std::optional<std::string> TwoStrings(std::uint32_t id)
{
    if (id == 7)
        return "Seven";
    if (id == 8)
        return "";
    return std::nullopt;
}

TEST(StringSource, WhatLoadStringFindsAndWhereItFindsNothing)
{
    struct Case {
        const char* what;
        StringSource source;
        UINT id;
        bool found;
        const char* text;  // the string afterwards
    };
    const Case cases[] = {
        {"a string the source holds", &TwoStrings, 7, true, "Seven"},
        {"a string of no characters", &TwoStrings, 8, false, "before"},
        {"a string the source does not hold", &TwoStrings, 9, false, "before"},
        {"any string, with no source registered", nullptr, 7, false, "before"},
    };
    for (const Case& c : cases) {
        const ScopedStringSource source(c.source);
        CString text("before");
        EXPECT_EQ(text.LoadString(c.id) != FALSE, c.found) << c.what;
        EXPECT_EQ(text.Str(), c.text) << c.what;
    }
}

TEST(StringSource, TheRegisteredStringTableIsTheCurrentResources)
{
    const ScopedStringSource none(nullptr);
    const resource_test::InstalledResources embedded;
    ASSERT_TRUE(embedded.Installed());
    CString title;
    EXPECT_FALSE(title.LoadString(AFX_IDS_APP_TITLE));
    platform::res::RegisterStringTable();
    ASSERT_TRUE(title.LoadString(AFX_IDS_APP_TITLE));
    EXPECT_EQ(title.Str(), "Quelmar");
}

}  // namespace
