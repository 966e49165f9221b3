/*
 * Makes a frame's window and, in a separate call, the menus and keys on it; MenusOf finds those
 * menus from the frame.
 */
#include "platform/frame/MainWindowPeer.h"

#include "platform/frame/FramePeers.h"
#include "platform/frame/FrameWidget.h"
#include "platform/framework/Frame.h"

namespace platform::frame {

QMainWindow* MainWindowPeer::CreateMainWindow(HWND hwnd) { return new FrameWidget(hwnd); }

void MainWindowPeer::LoadMenusAndKeys(QMainWindow* window, const res::MenuTemplate& menu,
                                      const std::vector<res::Accelerator>& keys)
{
    menus_ = std::make_unique<FrameMenus>(window, menu, &frame_);
    accelerators_ = std::make_unique<FrameAccelerators>(window, keys, &frame_);
}

CString MainWindowPeer::MenuItemName(UINT nID) const
{
    // Empty until the menus are loaded, as for a command no item has.
    return menus_ ? CString(menus_->ItemName(nID).toUtf8().toStdString()) : CString();
}

std::unique_ptr<FrameWindowPeer> MakeMainWindowPeer(CFrameWnd& frame)
{
    return std::make_unique<MainWindowPeer>(frame);
}

FrameMenus* MenusOf(const CFrameWnd& frame)
{
    // The cast gives null for a frame with no peer as well as for a peer of another class.
    const auto* peer = dynamic_cast<const MainWindowPeer*>(frame.GetWindowPeer());
    return peer ? peer->Menus() : nullptr;
}

}  // namespace platform::frame
