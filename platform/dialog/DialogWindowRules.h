// What the window manager may do with a dialog: move and close it, nothing
// else. A dialog that is minimised leaves its program modal and out of
// sight (some managers take the owner down with it), and one maximised
// covers the window it asks about; neither is something a dialog offers.
#pragma once

namespace platform::dialog {

// From now on, every dialog and message box of the program asks the window
// manager for moving and closing only, and takes itself (and its owner) back
// when a manager minimises or maximises it anyway. Where the program draws
// its windows' title bars itself (OwnTitleBar.h), each dialog has a bar of
// its own, with Close alone.
void InstallDialogWindowRules();

}  // namespace platform::dialog
