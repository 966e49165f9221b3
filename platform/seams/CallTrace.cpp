#include "platform/seams/CallTrace.h"

namespace platform {

namespace {

struct Trace {
    bool enabled = false;
    std::vector<std::string> calls;
};

Trace& TheTrace()
{
    static Trace trace;
    return trace;
}

}  // namespace

void EnableCallTrace(bool enabled)
{
    TheTrace().enabled = enabled;
    TheTrace().calls.clear();
}

bool CallTraceEnabled() { return TheTrace().enabled; }

void TraceCall(std::string call)
{
    if (TheTrace().enabled)
        TheTrace().calls.push_back(std::move(call));
}

std::vector<std::string> TakeCallTrace()
{
    std::vector<std::string> calls;
    calls.swap(TheTrace().calls);
    return calls;
}

}  // namespace platform
