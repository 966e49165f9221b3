// A frame's main window as the framework holds it: the window widget, and
// the menus and keys built on it. The menus and keys end with the peer.
#pragma once

#include <memory>

#include "platform/frame/FrameAccelerators.h"
#include "platform/frame/FrameMenus.h"
#include "platform/framework/FrameWindowPeer.h"

namespace platform::frame {

class MainWindowPeer final : public FrameWindowPeer {
public:
    explicit MainWindowPeer(CFrameWnd& frame) : frame_(frame) {}

    QMainWindow* CreateMainWindow(HWND hwnd) override;
    void LoadMenusAndKeys(QMainWindow* window, const res::MenuTemplate& menu,
                          const std::vector<res::Accelerator>& keys) override;
    CString MenuItemName(UINT nID) const override;

    FrameMenus* Menus() const { return menus_.get(); }

private:
    CFrameWnd& frame_;
    // Declared in this order so that the keys end before the menus.
    std::unique_ptr<FrameMenus> menus_;
    std::unique_ptr<FrameAccelerators> accelerators_;
};

std::unique_ptr<FrameWindowPeer> MakeMainWindowPeer(CFrameWnd& frame);

}  // namespace platform::frame
