#include "platform/framework/CommandLine.h"

#include <cctype>

#include "platform/framework/VersionText.h"

namespace platform {

namespace {

// The three forms of the command line, which --help and every refusal show.
std::string UsageLines(const std::string& programName)
{
    // One line of the text per source line, as it is printed.
    // clang-format off
    return "Usage: " + programName + " [FILE]\n"
           "       " + programName + " /p FILE\n"
           "       " + programName + " /pt FILE PRINTER\n";
    // clang-format on
}

// The framework's switches, which may be written with '/' as well as '-'.
bool IsFrameworkSwitch(const std::string& name) { return name == "p" || name == "pt"; }

// Switches are matched without their leading '/' or '-', case-insensitively,
// as the framework does.
std::string SwitchName(const std::string& argument)
{
    std::string name = argument.substr(argument.rfind("--", 0) == 0 ? 2 : 1);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A '-' argument is always a switch (known or not); a '/' argument only when
// it names one of the framework's switches, so that /etc or /picture.qlm, a
// file right under the root, is a path.
bool IsSwitch(const std::string& argument)
{
    if (argument.size() < 2)
        return false;
    if (argument[0] == '-')
        return true;
    return argument[0] == '/' && IsFrameworkSwitch(SwitchName(argument));
}

void Fail(CCommandLineInfo& info, CommandLineText& text, const std::string& programName, const std::string& why)
{
    info.m_nShellCommand = CCommandLineInfo::AppExit;
    info.m_nExitCode = 2;
    text.err += programName + ": " + why + "\n" + UsageLines(programName) + "Try '" + programName +
                " --help' for more information.\n";
}

}  // namespace

std::string UsageText(const std::string& programName)
{
    return UsageLines(programName) +
           "\n"
           "Shows the picture; opens FILE as its document when one is given.\n"
           "\n"
           "  /p FILE             print FILE's page on the chosen or default printer, then end\n"
           "  /pt FILE PRINTER    print FILE's page on PRINTER, then end\n"
           "  --help              show this help and end\n"
           "  --version           show the version and end\n"
           "  --                  every argument after it is a file\n"
           "\n"
           "PRINTER is a CUPS queue's name, or \"Print to File (PDF)\", the PDF-file\n"
           "printer, which writes ~/Quelmar.pdf. A print server that cannot be reached\n"
           "or does not answer within a few seconds ends the print with a message.\n"
           "\n"
           "/p and /pt may also be written -p and -pt, in any case. Any other argument\n"
           "that starts with '/' is a path (/etc, /picture.qlm), never a switch.\n"
           "Qt's own options (for example -platform NAME) are accepted too.\n";
}

CommandLineText ParseArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info)
{
    CommandLineText text;
    const std::string programName = arguments.empty() ? std::string("quelmar") : [&] {
        const std::string& path = arguments.front();
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }();

    std::vector<std::string> files;
    bool print = false;
    bool printTo = false;
    bool onlyFiles = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || !IsSwitch(argument)) {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        const std::string name = SwitchName(argument);
        if (name == "help" || name == "h" || name == "?") {
            info.m_nShellCommand = CCommandLineInfo::AppExit;
            info.m_nExitCode = 0;
            text.out = UsageText(programName);
            return text;
        }
        if (name == "version") {
            info.m_nShellCommand = CCommandLineInfo::AppExit;
            info.m_nExitCode = 0;
            text.out = programName + " " + VersionString() + "\n";
            return text;
        }
        if (name == "p") {
            print = true;
        } else if (name == "pt") {
            printTo = true;
        } else {
            Fail(info, text, programName, "unknown option '" + argument + "'");
            return text;
        }
    }

    // An empty argument names no file: it is not taken for the current folder.
    if (!files.empty() && files[0].empty()) {
        Fail(info, text, programName, "the file's name is empty");
        return text;
    }
    if (printTo) {
        if (files.size() != 2) {
            Fail(info, text, programName, "/pt needs a file and a printer");
            return text;
        }
        // An empty name names no printer: printing silently on the default
        // one instead would put the page where the user did not say.
        if (files[1].empty()) {
            Fail(info, text, programName, "/pt needs a printer's name; the name given is empty");
            return text;
        }
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        info.m_strFileName = files[0];
        info.m_strPrinterName = files[1];
        info.m_bShowSplash = FALSE;
        return text;
    }
    if (files.size() > 1) {
        Fail(info, text, programName, "only one file can be opened");
        return text;
    }
    if (print) {
        if (files.empty()) {
            Fail(info, text, programName, "/p needs a file");
            return text;
        }
        info.m_nShellCommand = CCommandLineInfo::FilePrint;
        info.m_strFileName = files[0];
        info.m_bShowSplash = FALSE;
        return text;
    }
    if (!files.empty()) {
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = files[0];
    }
    return text;
}

}  // namespace platform
