#include "platform/frame/FramePeers.h"

#include "platform/frame/FloatingToolbarPeer.h"
#include "platform/framework/FloatingBarPeer.h"

void platform::frame::RegisterFramePeers() { FloatingBarPeerFactory::Register(&MakeFloatingToolbarPeer); }
