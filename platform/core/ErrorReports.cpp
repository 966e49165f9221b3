/*
 * Passes a failure's text to the reporter held in one process-wide atomic pointer, or to stderr.
 */
#include "platform/core/ErrorReports.h"

#include <atomic>
#include <cstdio>

namespace platform::core {

namespace {

std::atomic<ErrorReporter> g_reporter{nullptr};

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) { return g_reporter.exchange(reporter); }

int ReportErrorText(const char* text, UINT type)
{
    // Loaded once, so a concurrent SetErrorReporter(nullptr) cannot clear it between test and
    // call.
    if (const ErrorReporter reporter = g_reporter.load())
        return reporter(text ? text : "", type);
    std::fprintf(stderr, "quelmar: %s\n", text ? text : "");
    std::fflush(stderr);
    return 0;
}

}  // namespace platform::core
