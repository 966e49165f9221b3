/*
 * Passes the addresses of both Make functions to the framework's factories, calling neither here.
 */
#include "platform/print/PrintPeers.h"

#include "platform/framework/PrintSetupPeer.h"
#include "platform/framework/ViewPrintingPeer.h"

void platform::print::RegisterPrintPeers()
{
    PrintSetupPeerFactory::Register(&MakePrintSetupPeer);
    ViewPrintingPeerFactory::Register(&MakeViewPrintingPeer);
}
