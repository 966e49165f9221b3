// The CUPS server that the system's print queues live on, in words for the
// user: a queue that cannot be had is missing, or on a server that cannot be
// reached or does not answer, and the user needs to know which.
#pragma once

#include <string>

namespace platform::print {

// The server's address as the CUPS client uses it: a local socket's path, or
// a host with its port.
std::string PrintServerAddress();

// True when the server was found to take connections and not answer them.
bool PrintServerIsSilent();

// Why the queue `name` cannot be had.
std::string NoSuchPrinterMessage(const std::string& name);

// Why no default queue can be had.
std::string NoDefaultPrinterMessage();

// For a command that offers the server's queues while it does not answer.
std::string QueuesLeftOutMessage();

}  // namespace platform::print
