/*
 * Creates the private server only when wanted; without one, Address() gives the path nowhere_.
 */
#include "tests/real_burst/PrintServer.h"

namespace burst {

PrintServer::PrintServer(const std::string& folder, bool wanted) : nowhere_(folder + "/no-print-server")
{
    if (wanted)
        server_.emplace(folder);
}

}  // namespace burst
