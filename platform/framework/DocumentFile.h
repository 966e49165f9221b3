// The framework's side of opening a document: a file opened for reading that
// never blocks (a FIFO without a writer, a device) and refuses what is not a
// file a document can be read from.
#pragma once

#include <string>

namespace platform {

class DocumentFile {
public:
    DocumentFile() = default;
    ~DocumentFile();
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    // 0 on success, else the system's error number.
    int OpenForReading(const char* path);
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

// "Quelmar" for "/home/u/Quelmar": the name a document takes from its path.
std::string DocumentTitleForPath(const std::string& path);

// The message shown when a document cannot be opened.
std::string DescribeOpenFailure(const char* path, int error);

}  // namespace platform
