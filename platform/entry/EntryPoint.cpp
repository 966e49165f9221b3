// The process entry point: installs the executable's own resources and hands
// over to the framework.
#include "platform/framework/App.h"
#include "platform/resource/CurrentResources.h"
#include "res/EmbeddedResources.h"

int main(int argc, char** argv)
{
    platform::res::SetCurrentResources(QuelmarEmbeddedResources());
    return AfxWinMain(argc, argv);
}
