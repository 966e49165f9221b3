// One question to a CUPS server, bounded in time: can a connection be made,
// and does the server answer a request on it. A server may take connections
// and never answer (hung, or a proxy that forwards nowhere), and the CUPS
// client would wait a minute for each of its questions to such a server; this
// one waits a few seconds at most, and blocks its thread meanwhile, so it is
// asked from a thread of its own.
#pragma once

#include <string>

namespace platform::print {

// Where the CUPS client finds its server: a host and port, or a local
// socket's path as the host.
struct PrintServerLocation {
    std::string host;
    int port = 0;
    int encryption = 0;  // the client's http_encryption_t

    // As the user knows it: the socket's path, or the host with its port.
    std::string Address() const;
    bool operator==(const PrintServerLocation&) const = default;
};

enum class PrintServerAnswer {
    Answers,
    CannotBeReached,  // no connection: nothing listens there, or no route
    DoesNotAnswer,    // connected, but no answer in time
};

// Asks the server for its default queue, waiting at most a few seconds for
// the connection and as long again for the answer. Any answer counts, a
// refusal too: the server is there and talks.
PrintServerAnswer ProbePrintServer(const PrintServerLocation& server);

}  // namespace platform::print
