// What the application's Print Setup command needs of the print layer: the
// dialog over the print server's queues, whose choice the later prints and
// previews of the run use.
#pragma once

#include "platform/framework/PeerFactory.h"

class CWinApp;

namespace platform {

class PrintSetupPeer {
public:
    static constexpr const char* kName = "application's Print Setup";

    virtual ~PrintSetupPeer() = default;
    // Asks the user for the printer, over the application's main window.
    virtual void RunPrintSetup() = 0;
};

using PrintSetupPeerFactory = PeerFactory<PrintSetupPeer, CWinApp&>;

}  // namespace platform
