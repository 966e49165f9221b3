// For tests: saves behave as on a file system without unnamed files, which
// names every temporary from the start.
#pragma once

namespace platform::file {

void UseNamedTemporariesOnly(bool namedOnly);

}  // namespace platform::file
