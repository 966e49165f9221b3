// The names of a save's temporaries: always within the folder's limit,
// whatever the target's name and whatever the limit, and recognised as the
// temporaries of that target only.
#include <gtest/gtest.h>

#include <string>

#include "platform/file/TemporaryName.h"

namespace {

using platform::file::TemporaryName;

TEST(TemporaryName, FitsTheFoldersLimitAndBelongsToItsTargetAlone)
{
    // 255 bytes on most file systems; 143 where names are stored encrypted.
    for (const std::size_t nameMax : {255u, 143u}) {
        for (std::size_t length = 1; length <= nameMax; ++length) {
            for (const char letter : {'n', '\xc3'}) {  // one byte, or the start of two
                std::string target(length, letter);
                if (letter != 'n') {
                    for (std::size_t i = 1; i < length; i += 2)
                        target[i] = '\xa9';  // "é" after "é"
                }
                const TemporaryName names(target, nameMax);
                const std::string name = names.With(TemporaryName::RandomPart());
                EXPECT_LE(name.size(), nameMax) << length;
                EXPECT_TRUE(names.Matches(name)) << length;
                EXPECT_NE(name, target);
                EXPECT_EQ(name.front(), '.') << "hidden";
                // A shortened name keeps whole characters.
                for (std::size_t i = 0; i < name.size(); ++i) {
                    if (length % 2 == 0 && name[i] == '\xc3') {
                        EXPECT_EQ(name[i + 1], '\xa9') << length;
                    }
                }
                // Another target's temporaries, even one that shares all but
                // the last byte, are not this one's.
                std::string other = target;
                other.back() = other.back() == 'n' ? 'm' : '\xa8';
                EXPECT_FALSE(names.Matches(TemporaryName(other, nameMax).With(TemporaryName::RandomPart()))) << length;
                EXPECT_FALSE(names.Matches(target));
            }
        }
    }
}

TEST(TemporaryName, MatchesOnlyNamesWithARandomPartOfLettersAndDigits)
{
    const TemporaryName names("picture.bmp", 255);
    EXPECT_TRUE(names.Matches(names.With("Ab3xY9")));
    EXPECT_FALSE(names.Matches(names.With("Ab3-Y9")));
    EXPECT_FALSE(names.Matches(names.With("Ab3xY")));
    EXPECT_FALSE(names.Matches(".picture.bmp.backup"));
    EXPECT_FALSE(names.Matches(".picture.bmp.Ab3xY9"));
}

}  // namespace
