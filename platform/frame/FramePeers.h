// The frame layer's peers of the framework's classes, and the call that
// registers their factories; the entry point and the test suites' main make
// it before the application starts.
#pragma once

class CFrameWnd;
class CToolBar;

namespace platform::frame {

class FloatingToolbar;
class FrameMenus;

void RegisterFramePeers();

// The menu bar of a frame; null before the frame has loaded it.
FrameMenus* MenusOf(const CFrameWnd& frame);

// The window a toolbar floats in; null until the bar can float.
FloatingToolbar* FloatingWindowOf(const CToolBar& bar);

}  // namespace platform::frame
