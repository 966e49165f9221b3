/*
 * Sets SIGXFSZ to ignored for the whole process, without keeping the earlier setting.
 */
#include "platform/file/FileSizeLimit.h"

#include <csignal>

namespace platform::file {

void FailWritesBeyondTheSizeLimit()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace platform::file
