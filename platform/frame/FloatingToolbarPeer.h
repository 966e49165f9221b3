// A toolbar's floating window as the framework holds it: the frame's main
// window owns the window as a child, and ending the peer ends the window.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/frame/FloatingToolbar.h"
#include "platform/framework/FloatingBarPeer.h"

namespace platform::frame {

class FloatingToolbarPeer final : public FloatingBarPeer {
public:
    FloatingToolbarPeer(QMainWindow* mainWindow, QToolBar* toolbar);
    ~FloatingToolbarPeer() override;
    FloatingToolbarPeer(const FloatingToolbarPeer&) = delete;
    FloatingToolbarPeer& operator=(const FloatingToolbarPeer&) = delete;

    bool IsBarVisible() const override;
    void SetBarVisible(bool visible) override;

    FloatingToolbar* Window() const { return window_; }

private:
    // Null once the main window, and the window with it, has gone.
    QPointer<FloatingToolbar> window_;
};

std::unique_ptr<FloatingBarPeer> MakeFloatingToolbarPeer(CToolBar& bar, QToolBar* toolbar, QMainWindow* mainWindow);

}  // namespace platform::frame
