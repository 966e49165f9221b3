#include "platform/file/SafeReplacement.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/file/FileAttributes.h"
#include "platform/file/InPlaceWrite.h"
#include "platform/file/OpenWithoutBlocking.h"
#include "platform/file/StaleTemporaries.h"
#include "platform/file/TemporaryName.h"

namespace platform::file {
namespace {

constexpr mode_t kNewFileMode = 0666;         // less the umask or the folder's default ACL
constexpr mode_t kPrivateMode = 0600;         // until the target's attributes are given
constexpr std::size_t kDefaultNameMax = 255;  // where the file system does not say

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string ResolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::size_t NameMaxOf(int folder)
{
    const long nameMax = ::fpathconf(folder, _PC_NAME_MAX);
    return nameMax > 0 ? static_cast<std::size_t>(nameMax) : kDefaultNameMax;
}

// The folder refuses a new file beside the target, or a rename over it (a
// sticky folder, for a file of another user); writing the target itself
// may still be allowed.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM; }

void SyncFolder(int folder)
{
    const UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.IsOpen())
        ::fsync(readable.Get());
}

}  // namespace

CreatedFile::~CreatedFile() { Discard(); }

int CreatedFile::Open(const std::string& path, bool readBack, CreatedFile& created)
{
    created.Discard();
    created.hadEarlier_ = false;
    created.overwritten_ = false;
    const int access = readBack ? O_RDWR : O_WRONLY;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT)
            return errno;
        struct stat link {};
        // A dangling symbolic link: the file it names is created in place.
        if (::lstat(path.c_str(), &link) == 0)
            return created.OpenInPlace(path, access, true);
        return created.OpenBeside(path, nullptr, access);
    }
    if (!S_ISREG(target.st_mode))
        return created.OpenInPlace(path, access, false);
    // The replacement needs the right to write the file itself, as writing in place would.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    return created.OpenBeside(ResolvedPath(path), &target, access);
}

int CreatedFile::OpenBeside(const std::string& path, const struct stat* existing, int access)
{
    folder_.Reset(::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.IsOpen())
        return errno;
    targetPath_ = path;
    targetName_ = NameOf(path);
    const TemporaryName names(targetName_, NameMaxOf(folder_.Get()));
    RemoveStaleTemporaries(folder_.Get(), names);

    const bool create = existing == nullptr;
    hadEarlier_ = existing != nullptr;
    if (existing && existing->st_nlink > 1)
        return OpenInPlace(path, access, create);  // a replacement would part the names
    FileAttributes attributes;
    if (existing && !FileAttributes::OfPath(path, attributes))
        return OpenInPlace(path, access, create);  // what it must carry is not known

    const int error = temporary_.Create(folder_.Get(), names, existing ? kPrivateMode : kNewFileMode);
    if (FolderRefuses(error))
        return OpenInPlace(path, access, create);
    if (error)
        return error;  // no room even for an empty file, say: the target stays as it is
    if (existing && !attributes.GiveTo(temporary_.Fd()))
        return OpenInPlace(path, access, create);
    return 0;
}

int CreatedFile::OpenInPlace(const std::string& path, int access, bool create)
{
    temporary_.Remove();
    // An existing file is opened without O_CREAT, which a sticky folder may
    // refuse for a file of another user where writing it is allowed.
    struct stat info {};
    const int flags = access | (create ? O_CREAT : 0);
    const int error = OpenWithoutBlocking(path.c_str(), flags, FileKinds::FilesAndDevices, inPlace_, info);
    if (error != 0)
        return error;
    // A new file, or a device, has no old contents to keep: it is written directly.
    if (create || !S_ISREG(info.st_mode)) {
        hadEarlier_ = false;
        return 0;
    }
    // The old contents stay whole until the new ones are: those are held in
    // memory, and only Commit, once it knows their length, writes them over.
    hadEarlier_ = true;
    const auto fail = [this](int failure) {
        Discard();
        return failure;
    };
    if (!folder_.IsOpen()) {
        const std::string resolved = ResolvedPath(path);
        folder_.Reset(::open(FolderOf(resolved).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.IsOpen())
            return fail(errno);
        targetPath_ = resolved;
        targetName_ = NameOf(resolved);
    }
    staged_.Reset(::memfd_create("quelmar-save", MFD_CLOEXEC));
    if (!staged_.IsOpen())
        return fail(errno);
    return 0;
}

int CreatedFile::Commit()
{
    if (!IsReplacement()) {
        const int error = staged_.IsOpen() ? WriteOverTarget(inPlace_.Get(), staged_.Get()) : 0;
        staged_.Reset();
        folder_.Reset();
        const int closeError = inPlace_.Close();
        // Behind a close that fails, the new bytes may stand in the file.
        overwritten_ = overwritten_ || (!error && closeError);
        return error ? error : closeError;
    }
    int error = ::fsync(temporary_.Fd()) == 0 ? 0 : errno;
    if (!error)
        error = temporary_.Name();
    if (!error) {
        if (::renameat(folder_.Get(), temporary_.NameInFolder().c_str(), folder_.Get(), targetName_.c_str()) == 0) {
            temporary_.Renamed();
            SyncFolder(folder_.Get());  // the rename reaches the disk with the folder's entry
        } else if (FolderRefuses(errno)) {
            error = CopyIntoTarget();
        } else {
            error = errno;
        }
    }
    // Every byte is on disk before the rename: closing can lose nothing.
    temporary_.Remove();
    folder_.Reset();
    return error;
}

// The folder lets the target be written but not replaced: its bytes go into
// the target itself, which keeps everything it carries.
int CreatedFile::CopyIntoTarget()
{
    struct stat info {};
    UniqueFd target;
    int error = OpenWithoutBlocking(targetPath_.c_str(), O_WRONLY, FileKinds::FilesAndDevices, target, info);
    // Only a regular file was replaced; anything else under the name now
    // came meanwhile, and is not written to.
    if (!error)
        error = S_ISREG(info.st_mode) ? WriteOverTarget(target.Get(), temporary_.Fd()) : ENXIO;
    const int closeError = target.Close();
    overwritten_ = overwritten_ || (!error && closeError);
    return error ? error : closeError;
}

int CreatedFile::WriteOverTarget(int target, int source)
{
    const TemporaryName names(targetName_, NameMaxOf(folder_.Get()));
    const InPlaceWrite written = WriteOver(target, source, folder_.Get(), names);
    overwritten_ = written.overwritten;
    return written.error;
}

CreatedFile::Earlier CreatedFile::EarlierFile() const
{
    if (!hadEarlier_)
        return Earlier::None;
    return overwritten_ ? Earlier::PartlyOverwritten : Earlier::Kept;
}

void CreatedFile::Discard()
{
    temporary_.Remove();
    staged_.Reset();
    folder_.Reset();
    inPlace_.Reset();
}

}  // namespace platform::file
