#include "platform/file/StaleTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/file/UniqueFd.h"

namespace platform::file {
namespace {

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

std::vector<std::string> NamesMatching(int folder, const TemporaryName& names)
{
    std::vector<std::string> found;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return found;
    const std::unique_ptr<DIR, CloseListing> listing(::fdopendir(fd));
    if (!listing) {
        ::close(fd);
        return found;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (names.Matches(entry->d_name))
            found.emplace_back(entry->d_name);
    }
    return found;
}

// Opens the temporary without following a link or waiting on anything; a
// file the process may write but not read is opened for writing, which
// changes nothing in it.
UniqueFd OpenCandidate(int folder, const std::string& name)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    UniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | kFlags));
    if (!fd.IsOpen() && errno == EACCES)
        fd.Reset(::openat(folder, name.c_str(), O_WRONLY | kFlags));
    return fd;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

void RemoveStaleTemporaries(int folder, const TemporaryName& names)
{
    for (const std::string& name : NamesMatching(folder, names)) {
        const UniqueFd candidate = OpenCandidate(folder, name);
        struct stat opened {};
        if (!candidate.IsOpen() || ::fstat(candidate.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_nlink != 1)
            continue;
        // A live save holds the lock on its temporary until it is done.
        if (::flock(candidate.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat named {};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
            ::unlinkat(folder, name.c_str(), 0);
    }
}

}  // namespace platform::file
