#include "tests/support/SilentPrintServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <vector>

namespace quelmar_test {

namespace {

// Enough for every client of a test to be kept waiting at once.
constexpr int kBacklog = 64;
constexpr int kPollMilliseconds = 200;

std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

SilentPrintServer::SilentPrintServer(std::chrono::seconds lifetime)
{
    listener_.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listener_.IsOpen()) {
        failure_ = SystemError("socket");
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    if (::bind(listener_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_.Get(), kBacklog) != 0 ||
        ::getsockname(listener_.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        failure_ = SystemError("listening on loopback");
        return;
    }
    int stop[2];
    if (::pipe2(stop, O_CLOEXEC) != 0) {
        failure_ = SystemError("pipe");
        return;
    }
    stopRead_.Reset(stop[0]);
    stopWrite_.Reset(stop[1]);
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const auto end = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this, end] { Serve(end); });
}

SilentPrintServer::~SilentPrintServer()
{
    if (!thread_.joinable())
        return;
    const char stop = 0;
    while (::write(stopWrite_.Get(), &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
}

void SilentPrintServer::Serve(std::chrono::steady_clock::time_point end)
{
    // Held open, unread and unanswered, until the server stops; closing them
    // then lets every client still waiting see the end of the connection.
    std::vector<platform::file::UniqueFd> taken;
    while (std::chrono::steady_clock::now() < end) {
        pollfd watched[2] = {{listener_.Get(), POLLIN, 0}, {stopRead_.Get(), POLLIN, 0}};
        if (::poll(watched, 2, kPollMilliseconds) < 0 && errno != EINTR)
            break;
        if (watched[1].revents != 0)
            break;
        if ((watched[0].revents & POLLIN) == 0)
            continue;
        platform::file::UniqueFd connection(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.IsOpen()) {
            taken.push_back(std::move(connection));
            ++connections_;
        }
    }
    // No new client is taken in once it has stopped.
    listener_.Reset();
}

}  // namespace quelmar_test
