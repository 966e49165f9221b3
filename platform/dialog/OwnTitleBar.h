// A dialog's title bar of its own where the program decorates its windows
// itself (a Wayland compositor that leaves the decoration to its clients, as
// weston does). Qt's decoration there draws Minimise and Maximise on every
// window, whatever the window's flags, and a dialog minimised there is
// hidden for good: a program cannot bring its window back from minimised on
// Wayland, and the dialog leaves its program modal behind it. A dialog there
// goes without Qt's decoration and shows, in a bar of its own, its caption
// and a Close button; dragging the bar moves it. Where the compositor draws
// the decoration, it decides the buttons, and the dialog keeps its own.
#pragma once

class QDialog;

namespace platform::dialog {

// Whether the program draws the decoration of its windows itself: the
// compositor places the windows, and a window of the program already shown
// has Qt's frame around it. Before any window has shown, nothing says so.
bool ProgramDecoratesWindows();

// Gives `dialog` its title bar in place of Qt's decoration, once; called as
// it is about to show for the first time. Its contents move down to make room.
void GiveOwnTitleBar(QDialog& dialog);

}  // namespace platform::dialog
