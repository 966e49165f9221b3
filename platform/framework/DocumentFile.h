// The framework's side of opening a document: a file opened for reading that
// never blocks (a FIFO without a writer, a device) and refuses what is not a
// file a document can be read from.
#pragma once

#include <string>

#include "platform/file/UniqueFd.h"

namespace platform {

class DocumentFile {
public:
    // 0 on success, else the system's error number.
    int OpenForReading(const char* path);

private:
    file::UniqueFd fd_;
};

// "Quelmar" for "/home/u/Quelmar": the name a document takes from its path.
std::string DocumentTitleForPath(const std::string& path);

// The message shown when a document cannot be opened.
std::string DescribeOpenFailure(const char* path, int error);

}  // namespace platform
