// The suite sees no system printers unless a test starts its own server: the
// CUPS client asks a socket that does not exist. Set before anything in the
// process asks CUPS, which remembers its server from the first question on.
#include <cstdlib>

namespace {

const bool kNoSystemPrinters = [] {
    setenv("CUPS_SERVER", "/nonexistent/quelmar-print-tests/cups.sock", 1);
    return true;
}();

}  // namespace
