// A private CUPS server (scripts/cups-test-server.sh: a cupsd of its own on a
// socket in `folder`, whose cups-pdf queue prints into folder/pdf), started
// when made and stopped when it ends.
#pragma once

#include <string>

namespace quelmar_test {

class CupsTestServer {
public:
    // What the server offers: its queue as its default, its queue with no
    // default destination, or no queue at all.
    enum class Queues { Default, NoDefault, None };

    // `queue`, when named, is the queue's name.
    explicit CupsTestServer(const std::string& folder, const std::string& queue = {}, Queues queues = Queues::Default);
    ~CupsTestServer();
    CupsTestServer(const CupsTestServer&) = delete;
    CupsTestServer& operator=(const CupsTestServer&) = delete;

    bool Runs() const { return runs_; }
    // The value for CUPS_SERVER while it runs.
    const std::string& Address() const { return address_; }
    // Why it does not run: what the script said (it cannot run here: not
    // root, no cupsd or cups-pdf), or that it failed and how.
    const std::string& Absence() const { return absence_; }

private:
    std::string folder_;
    std::string address_;
    std::string absence_;
    bool runs_ = false;
};

}  // namespace quelmar_test
