// The surroundings every test process runs in, made before anything in it
// reads its environment: a home, XDG folders, CUPS client settings and a
// temporary folder of its own in one scratch folder, no printer of the
// machine's (CUPS asks a socket that does not exist until a test starts its
// own server), and a fixed language. Nothing of the user who started the
// tests, nor of the machine's scheduler or its network printers, reaches a
// test: a default printer named in the user's lpoptions or set on the
// machine would otherwise take the place of the suites' own queues. The same
// list, for the shell-run checks, is tests/support/own-surroundings.sh.
#pragma once

#include <filesystem>

namespace quelmar_test {

class OwnSurroundings {
public:
    // Sets this process's environment up; throws when no scratch folder can
    // be made, since a test would then share the user's.
    OwnSurroundings();
    // Removes the scratch folder. A process that is killed instead leaves it
    // to a watcher, which removes it once the process is gone.
    ~OwnSurroundings();
    OwnSurroundings(const OwnSurroundings&) = delete;
    OwnSurroundings& operator=(const OwnSurroundings&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // CUPS_SERVER while no test has a server of its own: nothing listens there.
    std::filesystem::path NoPrintServer() const { return root_ / "no-print-server" / "cups.sock"; }

private:
    std::filesystem::path root_;
    int watcherPipe_ = -1;
};

}  // namespace quelmar_test
