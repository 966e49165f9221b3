// The application's Print Setup command; the print layer's peer runs it.
#include "platform/framework/App.h"
#include "platform/framework/PrintSetupPeer.h"

void CWinApp::OnFilePrintSetup()
{
    if (!m_printSetup)
        m_printSetup = platform::PrintSetupPeerFactory::Create(*this);
    m_printSetup->RunPrintSetup();
}
