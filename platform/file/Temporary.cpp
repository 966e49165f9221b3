#include "platform/file/Temporary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/seams/NamedTemporaries.h"

namespace platform::file {
namespace {

// How many random names are tried before a folder full of them is given up.
constexpr int kNameAttempts = 100;

// The errors of a file system, or a kernel, that has no unnamed files.
bool HasNoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

std::string ProcPathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file is linked in through its entry in /proc, which needs no
// privilege; without /proc a temporary must be named from the start.
bool CanBeLinkedIn(int fd) { return ::access(ProcPathOf(fd).c_str(), F_OK) == 0; }

// Held until the temporary is closed; a later save finds it taken while this
// save lives. A file system without locks merely leaves the temporary unlocked.
void Lock(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

}  // namespace

int Temporary::Create(int folder, const TemporaryName& names, mode_t mode)
{
    Remove();
    folder_ = folder;
    names_.emplace(names);
    if (!seams::InForce<seams::NamedTemporariesOnly>()) {
        UniqueFd unnamed(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (unnamed.IsOpen() && CanBeLinkedIn(unnamed.Get())) {
            Lock(unnamed.Get());
            fd_ = std::move(unnamed);
            return 0;
        }
        if (!unnamed.IsOpen() && !HasNoUnnamedFiles(errno))
            return errno;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = names.With(TemporaryName::RandomPart());
        UniqueFd named(::openat(folder, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode));
        if (named.IsOpen()) {
            Lock(named.Get());
            fd_ = std::move(named);
            name_ = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int Temporary::Name()
{
    if (!name_.empty())
        return 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = names_->With(TemporaryName::RandomPart());
        if (::linkat(AT_FDCWD, ProcPathOf(fd_.Get()).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void Temporary::Remove()
{
    // The name goes while the lock is still held, so no other save takes
    // the temporary for an abandoned one meanwhile.
    if (!name_.empty() && ::unlinkat(folder_, name_.c_str(), 0) != 0 && errno == EPERM && fd_.IsOpen()) {
        // In a sticky folder only a file's owner removes it, and the
        // temporary may have been given the target's owner: it is taken back.
        if (::fchown(fd_.Get(), ::geteuid(), static_cast<gid_t>(-1)) == 0)
            ::unlinkat(folder_, name_.c_str(), 0);
    }
    name_.clear();
    fd_.Reset();
}

}  // namespace platform::file
