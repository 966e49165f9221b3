// The command line: a file opens, /p and /pt print, --help and --version
// answer and end, anything else is refused with status 2.
#include <gtest/gtest.h>

#include "platform/framework/CommandLine.h"
#include "tests/support/ResourceEditing.h"

namespace {

// Each test hands a list of arguments to Parse, which puts a program path in front and passes the
// whole line to platform::ParseArguments. Two results come back together: the command info, which
// says what the application is to do, and the text meant for the output and error streams. The
// tables check both sides, so an accepted command must leave err empty and a refusal must leave
// out empty. Every case starts from a fresh Parsed, so no row depends on the one before it.
struct Parsed {
    CCommandLineInfo info;
    platform::CommandLineText text;
};

Parsed Parse(std::vector<std::string> arguments)
{
    // The path stands where argv[0] would, so an empty list still reaches the parser as one
    // element. The list is taken by value, and the insertion leaves the caller's table alone.
    arguments.insert(arguments.begin(), "/usr/bin/quelmar");
    Parsed parsed;
    parsed.text = platform::ParseArguments(arguments, parsed.info);
    return parsed;
}

TEST(CommandLine, ShellCommands)
{
    struct Case {
        std::vector<std::string> arguments;
        int command;
        std::string file;
        std::string printer;
    };
    // P is matched in either case and with a slash or a dash. After "--" even a name that begins
    // with a dash is a file. What follows /p or /pt is an operand, so "/etc" there is a name too.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", ""},
        {{"picture.qlm"}, CCommandLineInfo::FileOpen, "picture.qlm", ""},
        {{"/tmp/a/b.qlm"}, CCommandLineInfo::FileOpen, "/tmp/a/b.qlm", ""},
        {{"/p", "page.qlm"}, CCommandLineInfo::FilePrint, "page.qlm", ""},
        {{"/P", "page.qlm"}, CCommandLineInfo::FilePrint, "page.qlm", ""},
        {{"-p", "page.qlm"}, CCommandLineInfo::FilePrint, "page.qlm", ""},
        {{"/pt", "page.qlm", "Office PDF"}, CCommandLineInfo::FilePrintTo, "page.qlm", "Office PDF"},
        {{"--", "-odd-name"}, CCommandLineInfo::FileOpen, "-odd-name", ""},
        {{"/PT", "page.qlm", "Office PDF"}, CCommandLineInfo::FilePrintTo, "page.qlm", "Office PDF"},
        // A slash argument that is not one of the framework's switches is a
        // path: a folder or a file right under the root.
        {{"/etc"}, CCommandLineInfo::FileOpen, "/etc", ""},
        {{"/picture.qlm"}, CCommandLineInfo::FileOpen, "/picture.qlm", ""},
        {{"/x"}, CCommandLineInfo::FileOpen, "/x", ""},
        {{"/help"}, CCommandLineInfo::FileOpen, "/help", ""},
        {{"/p", "/etc"}, CCommandLineInfo::FilePrint, "/etc", ""},
        {{"/pt", "/pictures", "/office"}, CCommandLineInfo::FilePrintTo, "/pictures", "/office"},
        {{"/"}, CCommandLineInfo::FileOpen, "/", ""},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.info.m_nShellCommand, c.command) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.info.m_strFileName.Str(), c.file);
        EXPECT_EQ(parsed.info.m_strPrinterName.Str(), c.printer);
        EXPECT_TRUE(parsed.text.err.empty()) << parsed.text.err;
    }
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd)
{
    test_support::ScopedResources resources;
    const Parsed help = Parse({"--help"});
    EXPECT_EQ(help.info.m_nShellCommand, CCommandLineInfo::AppExit);
    // A refusal also sets AppExit; only the exit code tells the two apart, 0 here and 2 there.
    EXPECT_EQ(help.info.m_nExitCode, 0);
    EXPECT_NE(help.text.out.find("Usage: quelmar"), std::string::npos);
    EXPECT_NE(help.text.out.find("/pt FILE PRINTER"), std::string::npos);

    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.info.m_nShellCommand, CCommandLineInfo::AppExit);
    EXPECT_EQ(version.info.m_nExitCode, 0);
    EXPECT_EQ(version.text.out, "quelmar 1.0.0.1\n");
}

TEST(CommandLine, UnusableLinesEndWithStatusTwo)
{
    // The rows cover unknown options, too few operands, too many, and empty ones. "/etc" and
    // "/tmp" both count as paths, so together they are one file too many; an empty file or printer
    // name is refused although the count is right.
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},
        {"-x"},
        {"/p"},
        {"/pt", "only-file"},
        {"a.qlm", "b.qlm"},
        {"/pt", "a", "b", "c"},
        {"/etc", "/tmp"},
        {"/pt", "page.qlm", ""},
        {"/pt", "", "Office PDF"},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed = Parse(arguments);
        EXPECT_EQ(parsed.info.m_nShellCommand, CCommandLineInfo::AppExit) << ::testing::PrintToString(arguments);
        EXPECT_EQ(parsed.info.m_nExitCode, 2);
        EXPECT_NE(parsed.text.err.find("quelmar: "), std::string::npos);
        EXPECT_NE(parsed.text.err.find("--help"), std::string::npos);
        // The refusal shows the usage, as --help begins.
        EXPECT_NE(parsed.text.err.find("Usage: quelmar [FILE]"), std::string::npos) << parsed.text.err;
        EXPECT_NE(parsed.text.err.find("/pt FILE PRINTER"), std::string::npos);
        EXPECT_TRUE(parsed.text.out.empty());
    }
}

}  // namespace
