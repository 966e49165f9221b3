/*
 * Registers the makers of the main window's and the floating toolbar's peers with their factories;
 * no peer is made here.
 */
#include "platform/frame/FramePeers.h"

#include "platform/frame/FloatingToolbarPeer.h"
#include "platform/frame/MainWindowPeer.h"
#include "platform/framework/FloatingBarPeer.h"
#include "platform/framework/FrameWindowPeer.h"

void platform::frame::RegisterFramePeers()
{
    FrameWindowPeerFactory::Register(&MakeMainWindowPeer);
    FloatingBarPeerFactory::Register(&MakeFloatingToolbarPeer);
}
