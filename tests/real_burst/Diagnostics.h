// What a fault leaves for whoever reads the burst's report: the program's
// backtrace (gdb, attached to a program that hangs, or on the core of one
// that crashed), a sanitizer's report from its output, the output's end.
#pragma once

#include <sys/types.h>

#include <string>

namespace burst {

// The user-interface thread's backtrace, then every thread's, of a running
// process; empty without gdb.
std::string BacktraceOfRunning(pid_t pid);
// The backtrace in the core a crashed program left in `folder` or below it
// (the core is then removed); empty when there is none (its working folder
// was read-only) or no gdb.
std::string BacktraceOfCore(const std::string& program, const std::string& folder);
// The first report of AddressSanitizer, LeakSanitizer or
// UndefinedBehaviorSanitizer in a log; empty when there is none.
std::string SanitizerReport(const std::string& log);
// The last lines of a log.
std::string Tail(const std::string& log, int lines);
// Only the first `lines` lines of a text.
std::string Head(const std::string& text, int lines);

}  // namespace burst
