// The names a save gives the file that stands in for its target until the
// new contents are whole: hidden, beside the target, marked as a save in
// progress, and always short enough for the folder, however long the
// target's own name is. A long name keeps its start and gains a short hash
// of the whole, so two long names never share their temporaries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::file {

class TemporaryName {
public:
    // The random part of every temporary name has this many letters and digits.
    static constexpr std::size_t kRandomLength = 6;

    // `target` is the target's name in its folder; `nameMax` the longest
    // name the folder's file system takes, in bytes.
    TemporaryName(const std::string& target, std::size_t nameMax);

    // The temporary's name with the given random part (kRandomLength
    // letters and digits).
    std::string With(std::string_view random) const;
    // A name With would give for some random part: a temporary of a save of
    // this target.
    bool Matches(std::string_view name) const;

    // kRandomLength random letters and digits.
    static std::string RandomPart();

private:
    std::string prefix_;  // "." + the target's name, or its start and a hash, + "."
};

}  // namespace platform::file
