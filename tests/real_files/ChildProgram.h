// The program itself, built/quelmar, as a child process on the test's
// desktop: for checks that it never stops answering, and of what it leaves
// behind once it has ended. Every wait has a limit, so a child that hangs
// fails the test instead of holding it; a child still running at the end is
// killed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace real_files {

class ChildProgram {
public:
    // Runs in `folder` with `settingsFolder` as its configuration folder,
    // these variables set besides, and these arguments; with a
    // `fileSizeLimit` (bytes, 0 for none) it starts as under
    // `prlimit --fsize`, SIGXFSZ at its default.
    ChildProgram(const QString& folder, const QString& settingsFolder,
                 const std::vector<std::pair<QString, QString>>& variables = {}, const QStringList& arguments = {},
                 unsigned long long fileSizeLimit = 0);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // True once the frame shows and has the focus.
    bool Started();
    // Gives the frame the focus, for the keys that follow.
    bool Activate();
    // True once a window of the child with exactly this title shows.
    bool Shows(const QString& title, int milliseconds = 10000);
    // True once the window with the focus has exactly this title: keys sent
    // from then on reach it.
    bool HasFocus(const QString& title, int milliseconds = 10000);
    // The same for a window other than `before` (from FocusedWindow): the
    // next of two windows with one title, a question, then a message.
    bool NextHasFocus(const QString& before, const QString& title, int milliseconds = 10000);
    // The window with the focus now, as the X server names it.
    static QString FocusedWindow();
    // Presses Escape until the window with this title has gone (a first
    // Escape may only close a completion list); false when it is still
    // there at the limit.
    bool ClosesOnEscape(const QString& title, int milliseconds = 10000);
    // Closes the frame as the window manager's close does, and waits for the
    // program to end; true when it ended by itself with status 0.
    bool Quits(int milliseconds = 10000);
    // Waits until the program has done all it had to do: every thread of it
    // waits for events, a lock or a timer, a few looks in a row. A thread
    // stuck reading an entry (a FIFO, /proc/kmsg, a device) never rests;
    // `busy` then says which thread is in which system call. The bound is
    // generous: on a machine of two cores running other suites beside this
    // one, the program's own threads may wait their turn for many seconds
    // (a thread waiting for a core reads as running).
    bool Rests(QString& busy, int milliseconds = 30000);

private:
    bool FindWindow(const QString& title, bool wait, int milliseconds);

    QProcess process_;
};

// Every file below a folder, as paths relative to it, sorted.
QStringList FilesBelow(const QString& folder);

}  // namespace real_files
