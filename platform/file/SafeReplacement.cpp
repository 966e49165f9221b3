#include "platform/file/SafeReplacement.h"

#include "platform/file/OpenWithoutBlocking.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform::file {
namespace {

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Opens an existing or new file in place, never blocking on a FIFO, and
// refuses what is neither a regular file nor a character device.
int OpenInPlace(const std::string& path, int flags, UniqueFd& fd)
{
    struct stat info {};
    const int error = OpenWithoutBlocking(path.c_str(), flags | O_CREAT, FileKinds::FilesAndDevices, fd, info);
    if (error != 0)
        return error;
    if (S_ISREG(info.st_mode) && ::ftruncate(fd.Get(), 0) != 0)
        return errno;
    return 0;
}

// A new, empty temporary file in `folder`; -1 (errno set) when none can be made.
int MakeTemporary(const std::string& folder, const std::string& name, std::string& temporaryPath)
{
    std::string pattern = folder + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd >= 0)
        temporaryPath.assign(buffer.data());
    return fd;
}

std::string ResolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

CreatedFile& CreatedFile::operator=(CreatedFile&& other) noexcept
{
    if (this != &other) {
        Discard();
        fd_ = std::move(other.fd_);
        temporaryPath_ = std::move(other.temporaryPath_);
        targetPath_ = std::move(other.targetPath_);
        other.temporaryPath_.clear();
    }
    return *this;
}

CreatedFile::~CreatedFile() { Discard(); }

int CreatedFile::Open(const std::string& path, bool readBack, CreatedFile& created)
{
    created.Discard();
    const int access = readBack ? O_RDWR : O_WRONLY;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT)
            return errno;
        struct stat link {};
        // A dangling symbolic link: the file it names is created in place.
        if (::lstat(path.c_str(), &link) == 0)
            return OpenInPlace(path, access, created.fd_);
        const std::string name = std::filesystem::path(path).filename().string();
        const int fd = MakeTemporary(FolderOf(path), name, created.temporaryPath_);
        if (fd < 0)
            return OpenInPlace(path, access, created.fd_);  // reports why the name cannot be created
        created.fd_.Reset(fd);
        created.targetPath_ = path;
        ::fchmod(fd, 0666 & ~CurrentUmask());
        return 0;
    }

    if (S_ISCHR(target.st_mode) || !S_ISREG(target.st_mode) || target.st_nlink > 1)
        return OpenInPlace(path, access, created.fd_);
    // The replacement needs the right to write the file itself, as writing in place would.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;

    const std::string resolved = ResolvedPath(path);
    const std::string name = std::filesystem::path(resolved).filename().string();
    const int fd = MakeTemporary(FolderOf(resolved), name, created.temporaryPath_);
    if (fd < 0)
        return OpenInPlace(path, access, created.fd_);
    created.fd_.Reset(fd);
    created.targetPath_ = resolved;
    ::fchmod(fd, target.st_mode & 07777);
    // Keeping the owner needs privileges the process may lack; without them
    // the new file is the process's own.
    [[maybe_unused]] const int ignored = ::fchown(fd, target.st_uid, target.st_gid);
    ::fchmod(fd, target.st_mode & 07777);  // a change of owner may clear set-id bits
    return 0;
}

int CreatedFile::Commit()
{
    if (!IsReplacement())
        return fd_.Close();
    int error = ::fsync(fd_.Get()) == 0 ? 0 : errno;
    const int closeError = fd_.Close();
    if (!error)
        error = closeError;
    if (!error && ::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporaryPath_.c_str());
    } else {
        // The rename itself reaches the disk with the folder's entry.
        UniqueFd folder(::open(FolderOf(targetPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.IsOpen())
            ::fsync(folder.Get());
    }
    temporaryPath_.clear();
    return error;
}

void CreatedFile::Discard()
{
    fd_.Reset();
    if (IsReplacement())
        ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

}  // namespace platform::file
