/*
 * Appends calls to the trace in force, if there is one, and hands over what was collected.
 */
#include "platform/seams/CallTrace.h"

#include <utility>

namespace platform::seams {

// Empties calls_ in place, so the pointer given to guard_ stays valid and recording goes on.
CallRecord ScopedCallTrace::Take() { return std::exchange(calls_, {}); }

bool CallTraceEnabled() { return InForce<CallTraces>() != nullptr; }

void TraceCall(std::string call)
{
    if (CallRecord* calls = InForce<CallTraces>())
        calls->push_back(std::move(call));
}

}  // namespace platform::seams
