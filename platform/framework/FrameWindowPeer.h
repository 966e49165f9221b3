// A frame's main window as the frame layer makes it: the window widget, and
// the menu bar and keys built on it from the frame's resources. Ending the
// peer ends the menus and keys, which refer to the frame.
#pragma once

#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/framework/PeerFactory.h"

class CFrameWnd;
class QMainWindow;

namespace platform::res {
struct Accelerator;
struct MenuTemplate;
}  // namespace platform::res

namespace platform {

class FrameWindowPeer {
public:
    static constexpr const char* kName = "main window of a frame";

    virtual ~FrameWindowPeer() = default;
    // The main window of the frame's handle, which owns it from then on.
    virtual QMainWindow* CreateMainWindow(HWND hwnd) = 0;
    // The menu bar and the keys, on the main window made above.
    virtual void LoadMenusAndKeys(QMainWindow* window, const res::MenuTemplate& menu,
                                  const std::vector<res::Accelerator>& keys) = 0;
    // The text of command nID's menu item as a name: no mnemonic, no key;
    // empty when no item has the command.
    virtual CString MenuItemName(UINT nID) const = 0;
};

using FrameWindowPeerFactory = PeerFactory<FrameWindowPeer, CFrameWnd&>;

}  // namespace platform
