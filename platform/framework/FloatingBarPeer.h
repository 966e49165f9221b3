// The window a toolbar that sizes itself floats in, which the frame layer
// makes: in it the bar's buttons re-flow into rows, and from it the bar
// docks again. Ending the peer ends the window.
#pragma once

#include "platform/framework/PeerFactory.h"

class CToolBar;
class QMainWindow;
class QToolBar;

namespace platform {

class FloatingBarPeer {
public:
    static constexpr const char* kName = "window a toolbar floats in";

    virtual ~FloatingBarPeer() = default;
    // Whether the bar shows, wherever it is, docked or floating.
    virtual bool IsBarVisible() const = 0;
    virtual void SetBarVisible(bool visible) = 0;
};

// Made for a bar whose widget is docked in a frame's main window.
using FloatingBarPeerFactory = PeerFactory<FloatingBarPeer, CToolBar&, QToolBar*, QMainWindow*>;

}  // namespace platform
