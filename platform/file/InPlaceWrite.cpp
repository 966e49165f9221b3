#include "platform/file/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/file/Temporary.h"
#include "platform/seams/CannotReserveRoom.h"

namespace platform::file {
namespace {

constexpr std::size_t kCopyChunk = 1 << 20;
constexpr off_t kBlockUnit = 512;  // the unit of st_blocks
constexpr mode_t kScratchMode = 0600;

// The errors of a file system that has no way to reserve room.
bool CannotReserve(int error) { return error == EOPNOTSUPP || error == ENOSYS; }

// Errors that a write reports before it changes anything: the file is as it
// was. After any other error (EIO, say) part of the write may have landed.
bool RefusedWhole(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

int PutAt(int fd, const char* bytes, std::size_t count, off_t offset, bool& changed)
{
    while (count > 0) {
        const ssize_t put = ::pwrite(fd, bytes, count, offset);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0) {
            changed = changed || !RefusedWhole(errno);
            return errno;
        }
        if (put == 0)
            return ENOSPC;
        changed = true;
        bytes += put;
        count -= static_cast<std::size_t>(put);
        offset += put;
    }
    return 0;
}

// The disk shows that it holds `growth` bytes more: a scratch file of that
// many bytes is written beside the target and removed again, which leaves
// that room free for the target.
int ShowRoomFor(off_t growth, int folder, const TemporaryName& names)
{
    Temporary scratch;
    if (const int error = scratch.Create(folder, names, kScratchMode))
        return error;
    const std::vector<char> zeros(kCopyChunk, 0);
    bool unused = false;
    for (off_t offset = 0; offset < growth;) {
        const auto count = static_cast<std::size_t>(std::min<off_t>(growth - offset, static_cast<off_t>(kCopyChunk)));
        if (const int error = PutAt(scratch.Fd(), zeros.data(), count, offset, unused))
            return error;
        offset += static_cast<off_t>(count);
    }
    const int error = ::fsync(scratch.Fd()) == 0 ? 0 : errno;
    scratch.Remove();
    return error;
}

// Makes sure that `newSize` bytes fit in the target without changing what
// it holds. 0, or the error that writing would have met. (The process's
// file-size limit needs no test here: the new contents were written under
// it already, and are no longer than it allows.)
int Reserve(int target, off_t newSize, int folder, const TemporaryName& names)
{
    if (newSize == 0)
        return 0;
    if (!seams::InForce<seams::CannotReserveRoom>()) {
        // Blocks beyond the end are held for the file without changing its
        // length, so a reader sees the old contents until they are written over.
        int result = 0;
        do {
            result = ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, newSize);
        } while (result != 0 && errno == EINTR);
        if (result == 0)
            return 0;
        if (!CannotReserve(errno))
            return errno;
    }
    // Old bytes are written over where they lie: only what the file grows
    // by needs new room.
    struct stat info {};
    if (::fstat(target, &info) != 0)
        return errno;
    const off_t held = static_cast<off_t>(info.st_blocks) * kBlockUnit;
    return newSize > held ? ShowRoomFor(newSize - held, folder, names) : 0;
}

int CopyOver(int source, int target, off_t size, bool& changed)
{
    std::vector<char> buffer(kCopyChunk);
    for (off_t offset = 0; offset < size;) {
        const ssize_t got = ::pread(source, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return EIO;  // the new contents ended early
        if (const int error = PutAt(target, buffer.data(), static_cast<std::size_t>(got), offset, changed))
            return error;
        offset += got;
    }
    return 0;
}

}  // namespace

InPlaceWrite WriteOver(int target, int source, int folder, const TemporaryName& names)
{
    InPlaceWrite outcome;
    struct stat sourceInfo {};
    struct stat targetInfo {};
    if (::fstat(source, &sourceInfo) != 0 || ::fstat(target, &targetInfo) != 0) {
        outcome.error = errno;
        return outcome;
    }
    const off_t newSize = sourceInfo.st_size;
    outcome.error = Reserve(target, newSize, folder, names);
    if (!outcome.error)
        outcome.error = CopyOver(source, target, newSize, outcome.overwritten);
    // The old length goes only behind the new bytes; a failure before them
    // gives back the room reserved beyond the old end.
    if (!outcome.error && ::ftruncate(target, newSize) != 0)
        outcome.error = errno;
    else if (outcome.error && !outcome.overwritten)
        ::ftruncate(target, targetInfo.st_size);
    if (!outcome.error && ::fsync(target) != 0) {
        outcome.error = errno;
        outcome.overwritten = true;
    }
    return outcome;
}

}  // namespace platform::file
