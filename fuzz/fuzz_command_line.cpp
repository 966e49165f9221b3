// The command-line parser, fed arguments split at NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/CommandLine.h"

// Turns the input bytes into an argument list behind a fixed program name and parses it into a
// fresh CCommandLineInfo.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments{"quelmar"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // Pushed even when empty, so n NUL bytes give n + 1 arguments after the name.
    arguments.push_back(current);
    CCommandLineInfo info;
    (void)platform::ParseArguments(arguments, info);
    return 0;
}
