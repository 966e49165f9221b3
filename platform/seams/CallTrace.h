// A record of framework calls in the order they happen, kept while a trace
// lives: start-up's order and a paint's sequence can then be checked against
// what the program is meant to do.
#pragma once

#include <string>
#include <vector>

#include "platform/seams/Seam.h"

namespace platform::seams {

using CallRecord = std::vector<std::string>;

struct CallTraces {
    using Value = CallRecord*;
};

class ScopedCallTrace {
public:
    ScopedCallTrace() : guard_(&calls_) {}

    // The calls recorded since the trace began or was last taken; taking
    // empties the record.
    CallRecord Take();

private:
    CallRecord calls_;
    ScopedSeam<CallTraces> guard_;
};

// Called by the layer at each call a trace records.
bool CallTraceEnabled();
void TraceCall(std::string call);

}  // namespace platform::seams
