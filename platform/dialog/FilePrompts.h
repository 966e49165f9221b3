// The questions a file dialog asks about the name the user chose before it
// accepts it.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::dialog {

// Asks, by the dialog's flags, to replace an existing file, to create a
// missing one, or says that a file that must exist does not. A name that
// cannot be looked up at all (a loop of symbolic links, say) is not offered
// for creation: it is reported at once. True when the name may be accepted.
// filterExtension is the one extension the chosen filter lists ("bmp" for
// *.bmp), or empty: a name typed without an extension is then asked about as
// the file it stands for, the name with that extension, which is the file the
// program writes.
bool ConfirmChosenFile(const std::string& path, DWORD flags, bool openFile,
                       const std::string& filterExtension = std::string());

// The one extension a filter's patterns list ("*.bmp" gives "bmp"); empty for
// several patterns, a wildcard extension or none.
std::string FilterExtension(const std::string& patterns);

// Makes the chosen file's folder the current directory, where the program
// then finds the file by its bare name. A folder that cannot be entered
// (gone since it was shown, not a folder, no access) is reported and the
// current directory stays as it was: false, and the name must be chosen again.
bool EnterChosenFolder(const std::string& folder);

}  // namespace platform::dialog
