// A record of framework calls in the order they happen, off unless a test
// turns it on: start-up's order and a paint's sequence can then be checked
// against what the program is meant to do.
#pragma once

#include <string>
#include <vector>

namespace platform {

void EnableCallTrace(bool enabled);
bool CallTraceEnabled();
void TraceCall(std::string call);
// The calls recorded since the last take, which empties the record.
std::vector<std::string> TakeCallTrace();

}  // namespace platform
