#include "platform/print/PrintServer.h"

#include <sys/socket.h>

#include <cups/cups.h>
#include <memory>

namespace platform::print {

namespace {

// Long enough for a server on the network that answers at all; short enough
// that a command-line print on a machine without one ends promptly.
constexpr int kConnectMilliseconds = 3000;

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};

struct AnswerDelete {
    void operator()(ipp_t* answer) const { ippDelete(answer); }
};

bool IsLocalSocket(const std::string& server) { return !server.empty() && server.front() == '/'; }

std::string Unreachable() { return "the print server " + PrintServerAddress() + " cannot be reached"; }

}  // namespace

std::string PrintServerAddress()
{
    const char* server = cupsServer();
    const std::string host = server ? server : "";
    return IsLocalSocket(host) ? host : host + ":" + std::to_string(ippPort());
}

bool PrintServerAnswers()
{
    const char* server = cupsServer();
    if (!server || !*server)
        return false;
    const std::unique_ptr<http_t, ConnectionClose> connection(httpConnect2(server, ippPort(), nullptr, AF_UNSPEC,
                                                                           cupsEncryption(), 1, kConnectMilliseconds,
                                                                           nullptr));
    if (!connection)
        return false;
    // Something may take the connection that is no print server (a proxy, a
    // stale port): the server answers only when it answers a question.
    httpSetTimeout(connection.get(), kConnectMilliseconds / 1000.0, nullptr, nullptr);
    const std::unique_ptr<ipp_t, AnswerDelete> answer(cupsDoRequest(connection.get(),
                                                                    ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    return answer != nullptr && cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           cupsLastError() != IPP_STATUS_ERROR_INTERNAL;
}

std::string NoSuchPrinterMessage(const std::string& name)
{
    if (!PrintServerAnswers())
        return Unreachable() + ", so the printer \"" + name + "\" cannot be used";
    return "there is no printer named \"" + name + "\"";
}

std::string NoDefaultPrinterMessage()
{
    if (!PrintServerAnswers())
        return Unreachable() + ", so there is no default printer to print on";
    return "there is no default printer to print on, and no screen to choose one on";
}

}  // namespace platform::print
