// The program itself, built/quelmar, run as a script would run it, with no
// screen (Qt's offscreen platform): it must end by itself, and what it said
// on its error stream and its exit status come back.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace command_line_test {

// Far more than any of these needs; a run that reaches it is waiting for an
// answer that never comes.
constexpr int kHangMilliseconds = 30000;

struct Ended {
    bool ended = false;  // by itself, with an exit status
    int status = -1;
    QString errors;
    qint64 milliseconds = 0;  // from its start to its end
};

struct Surroundings {
    QString configFolder;
    QString printServer;
    QString folder;                 // its working folder; the test's own when empty
    QString runtimeFolder;          // XDG_RUNTIME_DIR; the test's own when empty
    std::function<void()> inChild;  // run in the child before the program starts
};

inline Ended RunProgram(const QStringList& arguments, const Surroundings& surroundings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("EGL_PLATFORM"), QStringLiteral("surfaceless"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), surroundings.configFolder);
    environment.insert(QStringLiteral("CUPS_SERVER"), surroundings.printServer);
    if (!surroundings.runtimeFolder.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), surroundings.runtimeFolder);
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!surroundings.folder.isEmpty())
        process.setWorkingDirectory(surroundings.folder);
    if (surroundings.inChild)
        process.setChildProcessModifier(surroundings.inChild);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"), arguments);
    Ended run;
    run.ended = process.waitForStarted() && process.waitForFinished(kHangMilliseconds) &&
                process.exitStatus() == QProcess::NormalExit;
    run.milliseconds = timer.elapsed();
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace command_line_test
