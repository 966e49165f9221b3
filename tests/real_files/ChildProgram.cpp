/*
 * Starts the program as a child process, drives it with real key presses and watches it from
 * outside. Windows are found and focused by running xdotool, a fresh process per question, while
 * idleness is read from /proc. The constructor launches the child, so Started must succeed before
 * keys are sent; after that, the waits poll a condition until it holds or a limit passes. Keys go
 * to whichever window has the focus, so Activate or HasFocus has to come before them.
 */
#include "tests/real_files/ChildProgram.h"

#include <sys/resource.h>
#include <sys/syscall.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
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

// xdotool matches names as regular expressions, unanchored. Without the anchors a search for
// "Print" would also find "Print Setup" and "Print to File"; the escaping keeps the dot in
// "saved.bmp" literal.
QString ExactTitle(const QString& title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

// The system calls a thread with nothing to do waits in.
bool WaitsForWork(long call)
{
    // A blocked read or open is not listed, so a thread stuck on a FIFO counts as busy.
    switch (call) {
#ifdef SYS_poll
    // Some architectures, arm64 among them, lack these older calls; the one guard stands for all
    // three.
    case SYS_poll:
    case SYS_select:
    case SYS_epoll_wait:
#endif
    case SYS_ppoll:
    case SYS_pselect6:
    case SYS_epoll_pwait:
    case SYS_futex:
    case SYS_nanosleep:
    case SYS_clock_nanosleep: return true;
    default: return false;
    }
}

// True when every thread of the process waits for work; else `busy` names
// the first that does not and what it does.
bool EveryThreadWaits(qint64 pid, QString& busy)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty()) {
        busy = QStringLiteral("the program has no threads to look at");
        return false;
    }
    for (const QString& thread : threads) {
        QFile call(tasks.filePath(thread + QStringLiteral("/syscall")));
        QFile name(tasks.filePath(thread + QStringLiteral("/comm")));
        // "202 0x... ..." while in a system call, "running" while it runs.
        const QByteArray now = call.open(QIODevice::ReadOnly) ? call.readAll().trimmed() : QByteArray("unreadable");
        bool number = false;
        // "202 0x..." gives the number 202, to be looked up. "running", "unreadable" and an empty
        // text do not parse, so such a thread counts as busy.
        const long callNumber = now.split(' ').value(0).toLong(&number);
        if (!number || !WaitsForWork(callNumber)) {
            const QByteArray threadName = name.open(QIODevice::ReadOnly) ? name.readAll().trimmed() : QByteArray();
            busy = QStringLiteral("thread %1 (%2) is at \"%3\"")
                       .arg(thread, QString::fromUtf8(threadName), QString::fromUtf8(now.split(' ').value(0)));
            return false;
        }
    }
    return true;
}

// What xdotool prints, once it has ended within its limit; empty otherwise.
QString XdotoolSays(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Decided before the cleanup below, so that a killed xdotool yields an empty answer rather
    // than partial output.
    const bool ended = xdotool.waitForFinished(2000) && xdotool.exitCode() == 0;
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
    }
    return ended ? QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed() : QString();
}

QString ActiveWindow() { return XdotoolSays({QStringLiteral("getactivewindow")}); }

// The first command puts the window on xdotool's stack and the second prints that window's name.
QString ActiveTitle() { return XdotoolSays({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}); }

}  // namespace

ChildProgram::ChildProgram(const QString& folder, const QString& settingsFolder,
                           const std::vector<std::pair<QString, QString>>& variables, const QStringList& arguments,
                           unsigned long long fileSizeLimit)
{
    if (fileSizeLimit != 0) {
        // Runs in the child between fork and exec, so it may make only async-signal-safe calls,
        // and it must be set before start().
        process_.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limit are equal, so an unprivileged child cannot raise it again.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
    // Inserted last: a pair here replaces an inherited variable of the same name.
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
    // With --all a window must meet every condition; the process id keeps out windows of other
    // programs with the same title.
    const QStringList search{QStringLiteral("search"),
                             QStringLiteral("--all"),
                             QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"),
                             QString::number(process_.processId()),
                             QStringLiteral("--name"),
                             ExactTitle(title)};
    if (!wait)
        return XdotoolWithin(search, 2000);
    return real_input::WaitUntil([&search] { return XdotoolWithin(search, 2000); }, milliseconds);
}

bool ChildProgram::Started() { return process_.waitForStarted(5000) && Activate(); }

bool ChildProgram::Activate()
{
    // The pattern asks for " - Quelmar" at the end: "saved.bmp - Quelmar" matches, a message box
    // titled just "Quelmar" does not. With --sync, xdotool returns once the window is active.
    const QStringList activate{QStringLiteral("search"),
                               QStringLiteral("--all"),
                               QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"),
                               QString::number(process_.processId()),
                               QStringLiteral("--name"),
                               QStringLiteral(" - Quelmar$"),
                               QStringLiteral("windowactivate"),
                               QStringLiteral("--sync")};
    return real_input::WaitUntil([&activate] { return XdotoolWithin(activate, 5000); }, 20000);
}

bool ChildProgram::Shows(const QString& title, int milliseconds) { return FindWindow(title, true, milliseconds); }

bool ChildProgram::HasFocus(const QString& title, int milliseconds)
{
    return real_input::WaitUntil([&title] { return ActiveTitle() == title; }, milliseconds);
}

QString ChildProgram::FocusedWindow() { return ActiveWindow(); }

bool ChildProgram::NextHasFocus(const QString& before, const QString& title, int milliseconds)
{
    return real_input::WaitUntil(
        [&] {
            const QString now = ActiveWindow();
            // An empty answer means the query failed, which must not pass for a new window.
            return !now.isEmpty() && now != before && ActiveTitle() == title;
        },
        milliseconds);
}

bool ChildProgram::ClosesOnEscape(const QString& title, int milliseconds)
{
    // Each Escape is given a second to close the window before the next.
    constexpr int kEachEscapeMilliseconds = 1000;
    QElapsedTimer timer;
    timer.start();
    // The limit is checked between presses, so the last round may run past it.
    while (timer.elapsed() < milliseconds) {
        if (!real_input::Key(QStringLiteral("Escape")))
            return false;
        if (real_input::WaitUntil([this, &title] { return !FindWindow(title, false, 2000); }, kEachEscapeMilliseconds))
            return true;
    }
    return false;
}

bool ChildProgram::Rests(QString& busy, int milliseconds)
{
    // A thread between two pieces of work waits for a moment too: at rest,
    // every thread waits at several looks in a row.
    constexpr int kLooksInARow = 3;
    int inARow = 0;
    // Read once, since QProcess reports 0 after the child has ended.
    const qint64 pid = process_.processId();
    return real_input::WaitUntil(
        [&] {
            // One busy look starts the count again: wait, wait, busy, wait, wait, wait counts 1,
            // 2, 0, 1, 2, 3 and ends there. `busy` keeps the text of the last failed look, so it
            // means something only when the result is false.
            inARow = EveryThreadWaits(pid, busy) ? inARow + 1 : 0;
            return inARow >= kLooksInARow;
        },
        milliseconds);
}

bool ChildProgram::Quits(int milliseconds)
{
    if (!real_input::Key(QStringLiteral("alt+F4")))
        return false;
    if (!real_input::WaitUntil([this] { return process_.state() == QProcess::NotRunning; }, milliseconds))
        return false;
    // A child ended by a signal, as by SIGXFSZ, counts as a crash exit and gives false.
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    const QDir base(folder);
    // Hidden adds dot files, System adds FIFOs, sockets and broken links. Empty folders are not
    // reported.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << base.relativeFilePath(entries.next());
    files.sort();
    return files;
}

}  // namespace real_files
