// A test stands in for the user in the framework's file dialog: while a
// responder is in force, DoModal asks it instead of showing the dialog, then
// prompts (through AfxMessageBox) and changes directory as for a name chosen
// on screen. A prompt answered no asks the responder again.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CommandIds.h"
#include "platform/core/Types.h"
#include "platform/seams/Seam.h"

namespace platform::seams {

struct FileDialogRequest {
    bool openFile = false;
    std::string title;
    std::string initialName;
    std::string initialFolder;
    std::vector<std::pair<std::string, std::string>> filters;  // shown name, patterns
    DWORD flags = 0;
    std::string defaultExtension;
};

struct FileDialogAnswer {
    int result = IDCANCEL;
    std::string path;  // relative names are taken from the current directory
};

using FileDialogResponder = std::function<FileDialogAnswer(const FileDialogRequest&)>;

struct FileDialogAnswers {
    using Value = FileDialogResponder;
};

using ScopedFileDialogResponder = ScopedSeam<FileDialogAnswers>;

}  // namespace platform::seams
