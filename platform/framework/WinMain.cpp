#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/String.h"
#include "platform/dialog/DialogWindowRules.h"
#include "platform/dialog/ListNames.h"
#include "platform/dialog/Unattended.h"
#include "platform/file/FileSizeLimit.h"
#include "platform/framework/App.h"
#include "platform/framework/CommandLine.h"
#include "platform/framework/QtWidgetState.h"
#include "platform/framework/Wnd.h"

namespace {

// How long a thread of Qt's global pool waits for more work before it ends.
constexpr int kPooledThreadLifetimeMs = 2000;

bool ArgumentsChoosePlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // The length 10 covers "-platform=" with its equals sign, so any value may follow it.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    }
    return false;
}

bool HasDisplay(int argc, char** argv)
{
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY") || ArgumentsChoosePlatform(argc, argv);
}

}  // namespace

int AfxWinMain(int argc, char** argv)
{
    platform::file::FailWritesBeyondTheSizeLimit();
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fputs("quelmar: the program has no application object.\n", stderr);
        return 1;
    }

    if (!HasDisplay(argc, argv)) {
        // Answer --help and --version without a display; anything else needs one.
        CCommandLineInfo info;
        const platform::CommandLineText text = platform::ParseArguments(std::vector<std::string>(argv, argv + argc),
                                                                        info);
        if (info.m_nShellCommand == CCommandLineInfo::AppExit) {
            std::fputs(text.out.c_str(), stdout);
            std::fputs(text.err.c_str(), stderr);
            return info.m_nExitCode;
        }
        const std::string program = argc > 0 && argv[0] ? argv[0] : "quelmar";
        const std::string message =
            "quelmar: no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
            "Run it from a desktop session, under a virtual X server (xvfb-run -a " +
            program +
            "),\n"
            "or without any display with QT_QPA_PLATFORM=offscreen.\n";
        std::fputs(message.c_str(), stderr);
        return 1;
    }

    QApplication qtApp(argc, argv);
    // Qt's painting of large areas (the toolbar, the frame) borrows threads
    // from its global pool, which by default keeps them for half a minute
    // after each paint; a window that is not being redrawn needs none.
    QThreadPool::globalInstance()->setExpiryTimeout(kPooledThreadLifetimeMs);
    platform::KeepQtWidgetStateOutOfSettings();
    // Before any window is read by a screen reader.
    platform::dialog::ReadListsByTheirLabels();
    // On a platform with no screen nobody can answer a window: the program
    // must end its commands by itself.
    platform::dialog::SetNoOneCanAnswer(platform::dialog::PlatformHasNoScreen());
    // Also before any frame: a message box may come first.
    platform::dialog::InstallDialogWindowRules();
    // Qt has taken its own options out of the arguments.
    for (const QString& argument : QCoreApplication::arguments())
        app->m_arguments.push_back(argument.toStdString());

    app->ResolveAppName();
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        const int exitCode = app->ExitInstance();
        app->DeleteDocTemplates();
        return exitCode;
    }
    return app->Run();
}
