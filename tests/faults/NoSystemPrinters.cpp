// The suite sees no printer at all: the CUPS client asks a socket that does
// not exist. Set before anything in the process asks CUPS, which remembers
// its server from the first question on.
#include <cstdlib>

namespace {

const bool kNoSystemPrinters = [] {
    setenv("CUPS_SERVER", "/nonexistent/quelmar-fault-tests/cups.sock", 1);
    return true;
}();

}  // namespace
