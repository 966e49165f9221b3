// A print server of the burst's own (scripts/cups-test-server.sh: a private
// cupsd whose one queue prints PDF files into the scratch folder), so that
// whatever the burst prints lands there and no system or network printer is
// ever reached. Where no private server can run (not root, CUPS missing),
// the program is pointed at a server that is not there and has only its
// PDF-file printer.
#pragma once

#include <optional>
#include <string>

#include "tests/support/CupsTestServer.h"

namespace burst {

class PrintServer {
public:
    explicit PrintServer(const std::string& folder, bool wanted);
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // The value for CUPS_SERVER.
    const std::string& Address() const { return Runs() ? server_->Address() : nowhere_; }
    bool Runs() const { return server_ && server_->Runs(); }
    // Why there is none, when there is none.
    const std::string& Absence() const { return server_ ? server_->Absence() : notAskedFor_; }

private:
    // A socket path in the scratch folder that nothing listens on.
    std::string nowhere_;
    std::string notAskedFor_ = "not asked for";
    std::optional<quelmar_test::CupsTestServer> server_;
};

}  // namespace burst
