// The program's version as its version block states it.
#pragma once

#include <string>

namespace platform {

// "1.0.0.1" from version block 1's file version; "unknown" without one.
std::string VersionString();

}  // namespace platform
