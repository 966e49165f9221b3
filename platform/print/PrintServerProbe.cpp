#include "platform/print/PrintServerProbe.h"

#include <sys/socket.h>

#include <cups/cups.h>
#include <memory>

namespace platform::print {

namespace {

// Long enough for a server on the network that answers at all; short enough
// that the user is not kept waiting by one that does not.
constexpr int kConnectMilliseconds = 2000;
constexpr double kAnswerSeconds = 2.0;

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};

struct AnswerDelete {
    void operator()(ipp_t* answer) const { ippDelete(answer); }
};

}  // namespace

std::string PrintServerLocation::Address() const
{
    const bool localSocket = !host.empty() && host.front() == '/';
    return localSocket ? host : host + ":" + std::to_string(port);
}

PrintServerAnswer ProbePrintServer(const PrintServerLocation& server)
{
    if (server.host.empty())
        return PrintServerAnswer::CannotBeReached;
    const std::unique_ptr<http_t, ConnectionClose>
        connection(httpConnect2(server.host.c_str(), server.port, nullptr, AF_UNSPEC,
                                static_cast<http_encryption_t>(server.encryption), 1, kConnectMilliseconds, nullptr));
    if (!connection)
        return PrintServerAnswer::CannotBeReached;
    // Without a timeout of its own the connection waits a minute for each
    // read; with no callback a read that times out fails at once.
    httpSetTimeout(connection.get(), kAnswerSeconds, nullptr, nullptr);
    const std::unique_ptr<ipp_t, AnswerDelete> answer(cupsDoRequest(connection.get(),
                                                                    ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (answer)
        return PrintServerAnswer::Answers;
    // These two are the client's own: it got no answer at all. Any other
    // status (not authorised, forbidden, not found) came from the server.
    const ipp_status_t status = cupsLastError();
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL
               ? PrintServerAnswer::DoesNotAnswer
               : PrintServerAnswer::Answers;
}

}  // namespace platform::print
