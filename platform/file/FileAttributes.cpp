#include "platform/file/FileAttributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

namespace platform::file {
namespace {

constexpr mode_t kModeBits = 07777;

// Calls `read` (which answers like listxattr and getxattr) with a buffer
// large enough for the answer. False on an error.
bool ReadGrowing(const std::function<ssize_t(char*, size_t)>& read, std::string& out)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        const ssize_t got = read(buffer.data(), buffer.size());
        if (got >= 0) {
            out.assign(buffer.data(), static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)  // grown meanwhile: ask again
            return false;
    }
    return false;
}

bool NoAttributesHere(int error) { return error == ENOTSUP; }

// Reads every extended attribute through `list` and `get` (by path or by
// descriptor).
bool ReadExtended(const std::function<ssize_t(char*, size_t)>& list,
                  const std::function<ssize_t(const char*, char*, size_t)>& get,
                  std::map<std::string, std::string>& extended)
{
    extended.clear();
    std::string names;
    if (!ReadGrowing(list, names))
        return NoAttributesHere(errno);
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        const std::string name = names.substr(start, end - start);
        start = end == std::string::npos ? names.size() : end + 1;
        if (name.empty())
            continue;
        std::string value;
        if (!ReadGrowing([&](char* buffer, size_t size) { return get(name.c_str(), buffer, size); }, value)) {
            if (errno == ENODATA)  // removed meanwhile
                continue;
            return false;
        }
        extended.emplace(name, std::move(value));
    }
    return true;
}

void Fill(const struct stat& info, FileAttributes& attributes)
{
    attributes.owner = info.st_uid;
    attributes.group = info.st_gid;
    attributes.mode = info.st_mode & kModeBits;
}

// Makes the file's extended attributes those wanted, as far as the process may.
void GiveExtended(int fd, const std::map<std::string, std::string>& wanted)
{
    FileAttributes current;
    if (!FileAttributes::OfOpenFile(fd, current))
        return;
    for (const auto& [name, value] : current.extended) {
        if (!wanted.contains(name))
            ::fremovexattr(fd, name.c_str());
    }
    for (const auto& [name, value] : wanted) {
        const auto found = current.extended.find(name);
        if (found == current.extended.end() || found->second != value)
            ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
    }
}

}  // namespace

bool FileAttributes::OfPath(const std::string& path, FileAttributes& attributes)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    Fill(info, attributes);
    const char* file = path.c_str();
    return ReadExtended([file](char* buffer, size_t size) { return ::listxattr(file, buffer, size); },
                        [file](const char* name, char* buffer, size_t size) {
                            return ::getxattr(file, name, buffer, size);
                        },
                        attributes.extended);
}

bool FileAttributes::OfOpenFile(int fd, FileAttributes& attributes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    Fill(info, attributes);
    return ReadExtended([fd](char* buffer, size_t size) { return ::flistxattr(fd, buffer, size); },
                        [fd](const char* name, char* buffer, size_t size) {
                            return ::fgetxattr(fd, name, buffer, size);
                        },
                        attributes.extended);
}

bool FileAttributes::GiveTo(int fd) const
{
    // The extended attributes first, while the file is still the process's
    // own; a POSIX ACL among them sets the group bits, which the mode then
    // puts right. A change of owner clears set-id bits and file
    // capabilities, so both are given again behind it.
    ::fchmod(fd, mode);
    GiveExtended(fd, extended);
    FileAttributes given;
    if (!OfOpenFile(fd, given))
        return false;
    if (given.owner != owner || given.group != group) {
        if (::fchown(fd, owner, group) != 0)
            return false;
        GiveExtended(fd, extended);
    }
    ::fchmod(fd, mode);
    return OfOpenFile(fd, given) && given == *this;
}

}  // namespace platform::file
