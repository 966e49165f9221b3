// The print layer's peers of the framework's classes, and the call that
// registers their factories; the entry point and the test suites' main make
// it before the application starts.
#pragma once

#include <memory>

class CFrameWnd;
class CView;
class CWinApp;

namespace platform {
class PrintSetupPeer;
class ViewPrintingPeer;
}  // namespace platform

namespace platform::print {

class PreviewPane;

void RegisterPrintPeers();

// The preview a frame shows in its view's place; null when it shows none.
PreviewPane* PreviewPaneOf(const CFrameWnd& frame);

std::unique_ptr<PrintSetupPeer> MakePrintSetupPeer(CWinApp& app);
std::unique_ptr<ViewPrintingPeer> MakeViewPrintingPeer(CView& view);

}  // namespace platform::print
