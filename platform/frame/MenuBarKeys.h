// The keys that select the frame's menu bar without opening a menu: F10, and
// a bare Alt (the menu style's part). The first title is then highlighted;
// Left and Right move along the bar, Down or Enter opens the menu, Escape
// (or F10 again) leaves the bar.
#pragma once

class QMainWindow;
class QMenuBar;

namespace platform::frame {

// Gives the window its F10 key.
void AddMenuBarKey(QMainWindow* window);

// Selects the menu bar, or leaves it when it is selected, as a bare Alt does.
void ToggleMenuBarSelection(QMenuBar* bar);

}  // namespace platform::frame
