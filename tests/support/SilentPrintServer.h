// A print server that is there and never answers, as a hung cupsd or a proxy
// that forwards nowhere is: a port on loopback that takes every connection
// and never writes a byte back. It stops when the object ends, and by itself
// once its time is up, so that a test that loses it leaves nothing behind
// that a later client could wait on.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/file/UniqueFd.h"

namespace quelmar_test {

class SilentPrintServer {
public:
    explicit SilentPrintServer(std::chrono::seconds lifetime = std::chrono::seconds(180));
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool Runs() const { return thread_.joinable(); }
    // The value for CUPS_SERVER: 127.0.0.1 and the port it took.
    const std::string& Address() const { return address_; }
    // Why it does not run.
    const std::string& Failure() const { return failure_; }
    // How many connections it has taken so far: a client that never came
    // was never kept waiting.
    int Connections() const { return connections_.load(); }

private:
    void Serve(std::chrono::steady_clock::time_point end);

    platform::file::UniqueFd listener_;
    // Written to stop the serving thread before its time is up.
    platform::file::UniqueFd stopRead_;
    platform::file::UniqueFd stopWrite_;
    std::string address_;
    std::string failure_;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace quelmar_test
