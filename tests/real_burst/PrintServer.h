// A print server of the burst's own (scripts/cups-test-server.sh: a private
// cupsd whose one queue prints PDF files into the scratch folder), so that
// whatever the burst prints lands there and no system or network printer is
// ever reached. Where no private server can run (not root, CUPS missing),
// the program is pointed at a server that is not there and has only its
// PDF-file printer.
#pragma once

#include <string>

namespace burst {

class PrintServer {
public:
    explicit PrintServer(const std::string& folder, bool wanted);
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // The value for CUPS_SERVER.
    const std::string& Address() const { return address_; }
    bool Runs() const { return runs_; }
    // Why there is none, when there is none.
    const std::string& Absence() const { return absence_; }

private:
    std::string folder_;
    std::string address_;
    std::string absence_;
    bool runs_ = false;
};

}  // namespace burst
