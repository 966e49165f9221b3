// The CUPS server this process asks, for as long as the guard lives: the
// server and client-settings folder are set in the environment and CUPS is
// told to read them again; at the end the ones there were come back, so a
// later test in the same process asks the server it asked before.
#pragma once

#include <cstdlib>
#include <cups/cups.h>
#include <optional>
#include <string>

namespace print_test {

class ScopedCupsServer {
public:
    ScopedCupsServer(const std::string& server, const std::string& serverRoot)
        : server_(Current("CUPS_SERVER")), serverRoot_(Current("CUPS_SERVERROOT"))
    {
        setenv("CUPS_SERVER", server.c_str(), 1);
        setenv("CUPS_SERVERROOT", serverRoot.c_str(), 1);
        // CUPS remembers the server it found first; this makes it look again.
        cupsSetServer(nullptr);
    }

    ~ScopedCupsServer()
    {
        Restore("CUPS_SERVER", server_);
        Restore("CUPS_SERVERROOT", serverRoot_);
        cupsSetServer(nullptr);
    }

    ScopedCupsServer(const ScopedCupsServer&) = delete;
    ScopedCupsServer& operator=(const ScopedCupsServer&) = delete;

private:
    static std::optional<std::string> Current(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> server_;
    std::optional<std::string> serverRoot_;
};

}  // namespace print_test
