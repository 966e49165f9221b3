// The command line as the framework reads it: a file to open, or to print,
// with the framework's switches and the ones Linux users expect.
#pragma once

#include <string>
#include <vector>

#include "platform/core/String.h"

class CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1,
        // Ours: the program answers on its standard streams and ends
        // (--help, --version, or a command line it cannot use).
        AppExit = -2
    } m_nShellCommand = FileNew;

    CString m_strFileName;
    CString m_strPrinterName;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    // With AppExit: the process's exit status.
    int m_nExitCode = 0;

    virtual ~CCommandLineInfo() = default;
};

namespace platform {

// What the command line says, from the arguments left after Qt took its own.
// Writes --help's and --version's answers to `out`, complaints to `err`.
struct CommandLineText {
    std::string out;
    std::string err;
};
CommandLineText ParseArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info);

// "Usage: quelmar [FILE] ..." for --help.
std::string UsageText(const std::string& programName);

}  // namespace platform
