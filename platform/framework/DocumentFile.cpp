#include "platform/framework/DocumentFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/file/OpenWithoutBlocking.h"

namespace platform {

int DocumentFile::OpenForReading(const char* path)
{
    if (!path || !*path)
        return ENOENT;
    // The document reads nothing it does not ask for, so a FIFO or a
    // device opens as well as a file does.
    struct stat info {};
    return file::OpenWithoutBlocking(path, O_RDONLY, file::FileKinds::AnyButDirectories, fd_, info);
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
