#include "platform/framework/DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DocumentFile::~DocumentFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int DocumentFile::OpenForReading(const char* path)
{
    if (!path || !*path)
        return ENOENT;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    fd_ = fd;
    return 0;
}

std::string DocumentTitleForPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DescribeOpenFailure(const char* path, int error)
{
    return std::string("Cannot open the document \"") + (path ? path : "") + "\".\n" + std::strerror(error) + ".";
}

}  // namespace platform
