// The file the PDF-file printer writes, chosen by the user in the framework's
// Save dialog: the same dialog as File > Save As, which tells what it lists by
// name alone (no folder shown can stop the program) and asks before a file is
// replaced.
#pragma once

#include <optional>
#include <string>

namespace platform::print {

// Opens the dialog on `current` (its folder, its name; the PDF-file
// printer's default file when empty) and gives the full path chosen, or
// nothing when the dialog was cancelled. The current directory stays as it is.
std::optional<std::string> ChoosePdfFile(const std::string& current);

}  // namespace platform::print
