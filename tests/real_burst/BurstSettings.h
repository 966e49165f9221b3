// How one burst runs: defaults from the build, each one replaceable by an
// environment variable of the same meaning (the header of RealBurstTest.cpp
// lists them).
#pragma once

#include <cstdint>
#include <string>

namespace burst {

struct BurstSettings {
    std::uint64_t seed = 0;
    bool seedGiven = false;   // false: drawn for this run, printed so it can be replayed
    int seconds = 150;        // how long random input is sent
    int hangSeconds = 10;     // unanswered this long, the program counts as hung
    int startSeconds = 30;    // the main window must show within this
    bool keepGoing = false;   // after a fault, note it, start the program again and go on
    std::string user;         // the one user the program runs as; empty: nobody and root by turns as root
    bool printServer = true;  // a private CUPS queue beside the PDF-file printer
    std::string program;      // the quelmar executable
    std::string artifacts;    // where a failed run leaves its logs and screenshots
};

BurstSettings SettingsFromEnvironment();

}  // namespace burst
