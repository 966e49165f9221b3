// The CUPS server that the system's print queues live on: where it is, and
// whether it answers. A queue that cannot be found is either missing or on a
// server that cannot be reached, and the user needs to know which.
#pragma once

#include <string>

namespace platform::print {

// The server's address as the CUPS client uses it: a local socket's path, or
// a host with its port.
std::string PrintServerAddress();

// True when a connection to the server can be made within a few seconds.
bool PrintServerAnswers();

// Why the queue `name` cannot be had, in words for the user.
std::string NoSuchPrinterMessage(const std::string& name);

// Why no default queue can be had, in words for the user.
std::string NoDefaultPrinterMessage();

}  // namespace platform::print
