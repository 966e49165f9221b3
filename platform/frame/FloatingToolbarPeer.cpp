#include "platform/frame/FloatingToolbarPeer.h"

#include "platform/frame/FramePeers.h"
#include "platform/framework/ToolBar.h"

namespace platform::frame {

FloatingToolbarPeer::FloatingToolbarPeer(QMainWindow* mainWindow, QToolBar* toolbar)
    : window_(new FloatingToolbar(mainWindow, toolbar))
{
}

FloatingToolbarPeer::~FloatingToolbarPeer()
{
    // The window may be inside one of its own events (a drag, a close): it
    // goes once that event is over.
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
}

bool FloatingToolbarPeer::IsBarVisible() const { return window_ && window_->IsBarVisible(); }

void FloatingToolbarPeer::SetBarVisible(bool visible)
{
    if (window_)
        window_->SetBarVisible(visible);
}

std::unique_ptr<FloatingBarPeer> MakeFloatingToolbarPeer(CToolBar&, QToolBar* toolbar, QMainWindow* mainWindow)
{
    return std::make_unique<FloatingToolbarPeer>(mainWindow, toolbar);
}

FloatingToolbar* FloatingWindowOf(const CToolBar& bar)
{
    const auto* peer = dynamic_cast<const FloatingToolbarPeer*>(bar.GetFloatingPeer());
    return peer ? peer->Window() : nullptr;
}

}  // namespace platform::frame
