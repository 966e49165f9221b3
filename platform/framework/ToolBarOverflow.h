// The toolbar's overflow button (">>"), shown when the window is too narrow
// for every button: it drops down a menu of the buttons that do not fit,
// below the bar, which Escape or a click elsewhere closes. Qt's own button
// would instead stretch the bar in place, over the menu bar when the window
// is small, and only a pointer leaving it would fold it back.
#pragma once

class QToolBar;

namespace platform {

void ListOverflowInMenu(QToolBar& bar);

}  // namespace platform
