// Whether the CUPS server answers, asked before anything in the program or in
// Qt's printer support asks it for its queues. Those questions go out on the
// user-interface thread and would wait a minute each, and again, on a server
// that takes connections and never answers. So the server is asked first,
// on a thread of its own and within a few seconds; while it does not answer,
// the user-interface thread's CUPS client is pointed at no server at all, so
// that every later question fails at once and the printers offered are the
// program's own PDF-file printer alone. The answer is kept a little while:
// one command asks once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/print/PrintServerProbe.h"

namespace platform::print {

// The server the CUPS client is set to use (its environment and client
// settings), also while this thread's client is pointed at none.
PrintServerLocation ConfiguredPrintServer();

// The answer of that server, when it was asked a moment ago.
std::optional<PrintServerAnswer> RecentPrintServerAnswer();

// Asks the server, unless it answered a moment ago, and waits for the answer
// at most `patienceMilliseconds`. Nothing when the answer is not in by then:
// the question goes on in the background, and `then` runs on this thread,
// from its event loop, once the answer is in or the time for one is up.
std::optional<PrintServerAnswer> AskPrintServer(int patienceMilliseconds, std::function<void()> then);

// Asks the server, unless it answered a moment ago, and waits for the answer
// or for the time for one to be up (a few seconds), blocking this thread.
// For a print with no window shown, and before anything asks CUPS.
PrintServerAnswer AwaitPrintServerAnswer();

}  // namespace platform::print
