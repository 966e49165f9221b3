// The process entry point: installs the executable's own resources,
// connects the lower layers to the upper ones that serve them (the string
// table, the message box, the frame and print layers' peers of the
// framework's classes), and hands over to the framework.
#include "platform/dialog/ExceptionReports.h"
#include "platform/frame/FramePeers.h"
#include "platform/framework/App.h"
#include "platform/print/PrintPeers.h"
#include "platform/resource/CurrentResources.h"
#include "platform/resource/StringTableSource.h"
#include "res/EmbeddedResources.h"

int main(int argc, char** argv)
{
    platform::res::SetCurrentResources(QuelmarEmbeddedResources());
    platform::frame::RegisterFramePeers();
    platform::print::RegisterPrintPeers();
    platform::res::RegisterStringTable();
    platform::dialog::RegisterMessageBoxReports();
    return AfxWinMain(argc, argv);
}
