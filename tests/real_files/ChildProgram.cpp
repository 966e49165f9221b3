#include "tests/real_files/ChildProgram.h"

#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <csignal>

#include "tests/support/RealInput.h"

namespace real_files {
namespace {

// xdotool with a limit of its own; true when it ended with status 0.
bool XdotoolWithin(const QStringList& arguments, int milliseconds)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    if (!real_input::WaitUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, milliseconds)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return false;
    }
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QString ExactTitle(const QString& title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

}  // namespace

ChildProgram::ChildProgram(const QString& folder, const QString& settingsFolder,
                           const std::vector<std::pair<QString, QString>>& variables, const QStringList& arguments,
                           unsigned long long fileSizeLimit)
{
    if (fileSizeLimit != 0) {
        process_.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"), arguments);
}

ChildProgram::~ChildProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// One search at a time, again until the limit: a search fails outright when
// a window it looks at goes away meanwhile (a dialog closing, say).
bool ChildProgram::FindWindow(const QString& title, bool wait, int milliseconds)
{
    const QStringList search{QStringLiteral("search"),
                             QStringLiteral("--all"),
                             QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"),
                             QString::number(process_.processId()),
                             QStringLiteral("--name"),
                             ExactTitle(title)};
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (XdotoolWithin(search, 2000))
            return true;
        if (!wait || timer.elapsed() > milliseconds)
            return false;
        real_input::Settle(100);
    }
}

bool ChildProgram::Started() { return process_.waitForStarted(5000) && Activate(); }

bool ChildProgram::Activate()
{
    const QStringList activate{QStringLiteral("search"),
                               QStringLiteral("--all"),
                               QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"),
                               QString::number(process_.processId()),
                               QStringLiteral("--name"),
                               QStringLiteral(" - Quelmar$"),
                               QStringLiteral("windowactivate"),
                               QStringLiteral("--sync")};
    QElapsedTimer timer;
    timer.start();
    while (!XdotoolWithin(activate, 5000)) {
        if (timer.elapsed() > 20000)
            return false;
        real_input::Settle(100);
    }
    return true;
}

bool ChildProgram::Shows(const QString& title, int milliseconds) { return FindWindow(title, true, milliseconds); }

bool ChildProgram::HasFocus(const QString& title, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
        if (xdotool.waitForFinished(2000) && xdotool.exitCode() == 0 &&
            QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed() == title)
            return true;
        if (xdotool.state() != QProcess::NotRunning) {
            xdotool.kill();
            xdotool.waitForFinished(1000);
        }
        if (timer.elapsed() > milliseconds)
            return false;
        real_input::Settle(100);
    }
}

bool ChildProgram::ClosesOnEscape(const QString& title, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (!real_input::Key(QStringLiteral("Escape")))
            return false;
        real_input::Settle(300);
        if (!FindWindow(title, false, 2000))
            return true;
    }
    return false;
}

bool ChildProgram::Quits(int milliseconds)
{
    if (!real_input::Key(QStringLiteral("alt+F4")))
        return false;
    if (!real_input::WaitUntil([this] { return process_.state() == QProcess::NotRunning; }, milliseconds))
        return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    const QDir base(folder);
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << base.relativeFilePath(entries.next());
    files.sort();
    return files;
}

}  // namespace real_files
