// What a CUPS queue says of its own resolution. Qt's printer reports only the
// page's unit (72 dpi) for every queue, so the queue's default is asked of
// its CUPS server directly.
#pragma once

#include <string>

namespace platform::print {

// The resolution, in dots per inch, that the CUPS queue `queue` prints at by
// default ("printer-resolution-default"); 0 when there is no such queue or
// its server does not say.
int CupsQueueDefaultResolution(const std::string& queue);

}  // namespace platform::print
