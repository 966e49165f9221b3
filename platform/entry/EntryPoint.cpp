// The process entry point: installs the executable's own resources and the
// upper layers' peers of the framework's classes, and hands over to the
// framework.
#include "platform/framework/App.h"
#include "platform/print/PrintPeers.h"
#include "platform/resource/CurrentResources.h"
#include "res/EmbeddedResources.h"

int main(int argc, char** argv)
{
    platform::res::SetCurrentResources(QuelmarEmbeddedResources());
    platform::print::RegisterPrintPeers();
    return AfxWinMain(argc, argv);
}
