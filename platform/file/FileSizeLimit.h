// A process started under a file-size limit (ulimit -f, prlimit --fsize) is
// killed by SIGXFSZ when a write goes beyond it, and everything open in its
// window goes with it. The program ignores that signal from its start, so
// such a write fails with EFBIG instead, which a save reports like any other
// write error, keeping the old file.
#pragma once

namespace platform::file {

// Called once, at the process's start, before anything is written.
void FailWritesBeyondTheSizeLimit();

}  // namespace platform::file
