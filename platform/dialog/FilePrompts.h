// The questions a file dialog asks about the name the user chose before it
// accepts it.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::dialog {

// Asks, by the dialog's flags, to replace an existing file, to create a
// missing one, or says that a file that must exist does not. True when the
// name may be accepted.
bool ConfirmChosenFile(const std::string& path, DWORD flags, bool openFile);

}  // namespace platform::dialog
