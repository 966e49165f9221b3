#include "platform/dialog/FilePrompts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/dialog/MessageBox.h"
#include "platform/dialog/OpenFileName.h"

namespace platform::dialog {

std::string FilterExtension(const std::string& patterns)
{
    if (patterns.size() < 3 || patterns.compare(0, 2, "*.") != 0)
        return std::string();
    std::string extension = patterns.substr(2);
    if (extension.find_first_of("*?[;. ") != std::string::npos)
        return std::string();
    return extension;
}

bool ConfirmChosenFile(const std::string& path, DWORD flags, bool openFile, const std::string& filterExtension)
{
    // "pic" typed under "*.bmp" is saved as pic.bmp: the questions are about
    // that file. An existing pic.bmp is left to the replace question of the
    // one who adds the extension; no other question comes first.
    if (!openFile && !filterExtension.empty() && !std::filesystem::path(path).has_extension()) {
        const std::string written = path + "." + filterExtension;
        struct stat st {};
        if (::stat(written.c_str(), &st) == 0)
            return true;
        return ConfirmChosenFile(written, flags, openFile);
    }
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    const int lookupError = exists ? 0 : errno;
    const std::string name = std::filesystem::path(path).filename().string();
    // A name that cannot even be looked up (a loop of symbolic links, a
    // folder on the way that is not one or cannot be searched) is not a
    // file to create: asking whether to create it would only lead to the error.
    if (!exists && lookupError != ENOENT && (flags & OFN_CREATEPROMPT)) {
        const std::string text = name + " cannot be used: " + std::strerror(lookupError) + ".\nChoose another name.";
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Only a file (a regular one, or a device, which is written directly)
    // is replaced; a FIFO or a socket under the chosen name is met by the
    // file's own error when it is opened.
    const bool replaceable = S_ISREG(st.st_mode) || S_ISCHR(st.st_mode);
    if (exists && replaceable && !openFile && (flags & OFN_OVERWRITEPROMPT)) {
        const std::string text = name + " exists already.\nDo you want to replace it?";
        return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
    }
    if (!exists && openFile && (flags & OFN_FILEMUSTEXIST)) {
        const std::string text = name + "\nThere is no such file. Check the name and try again.";
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!exists && (flags & OFN_CREATEPROMPT)) {
        const std::string text = name + " does not exist yet.\nDo you want to create it?";
        return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    return true;
}

bool EnterChosenFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) == 0)
        return true;
    const std::string text = "The folder " + folder + " cannot be opened: " + std::strerror(errno) +
                             ".\nChoose another folder.";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace platform::dialog
