/*
 * Runs a shell script through bash to start a print server and again to stop it, so that the
 * server lives as long as the object. The constructor blocks until the script ends, then either
 * takes the address from its output and sets runs_, or leaves runs_ false with a reason in
 * absence_. The destructor stops a server only where runs_ is set, naming it to the script by its
 * folder.
 */
#include "tests/support/CupsTestServer.h"

#include <QProcess>
#include <QStringList>

namespace quelmar_test {
namespace {

const char kScript[] = QUELMAR_SOURCE_DIR "/scripts/cups-test-server.sh";
// A loaded machine may take a while to start cupsd and make the queue.
constexpr int kScriptMilliseconds = 60000;
// The script's status when the server cannot run here at all.
constexpr int kCannotRun = 77;

}  // namespace

CupsTestServer::CupsTestServer(const std::string& folder, const std::string& queue, Queues queues) : folder_(folder)
{
    QStringList arguments{kScript, "start", QString::fromStdString(folder), QString::fromStdString(queue)};
    // The script's owner, left to it: this process.
    arguments << QString();
    switch (queues) {
    case Queues::Default: arguments << "default"; break;
    case Queues::NoDefault: arguments << "plain"; break;
    case Queues::None: arguments << "none"; break;
    }
    QProcess start;
    start.start("bash", arguments);
    const bool ended = start.waitForFinished(kScriptMilliseconds);
    const QString said = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    const std::string errors = QString::fromUtf8(start.readAllStandardError()).trimmed().toStdString();
    if (!ended || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0 ||
        !said.startsWith("CUPS_SERVER=")) {
        // After a timeout the script is still running: it is killed and waited for, so that start
        // is not destroyed with a live process.
        start.kill();
        start.waitForFinished();
        if (!ended)
            absence_ = "cups server did not start in time";
        else if (start.exitCode() == kCannotRun)
            absence_ = errors;
        else
            absence_ = "cups server failed: " + errors;
        // Only the kCannotRun case can leave this empty, when the script wrote nothing to its
        // error output.
        if (absence_.empty())
            absence_ = "cups server did not start";
        return;
    }
    // Cuts at the first '=' only: CUPS_SERVER=/a=b/sock gives /a=b/sock.
    address_ = said.section('=', 1).toStdString();
    runs_ = true;
}

CupsTestServer::~CupsTestServer()
{
    if (!runs_)
        return;
    QProcess stop;
    stop.start("bash", {kScript, "stop", QString::fromStdString(folder_)});
    stop.waitForFinished(kScriptMilliseconds);
}

}  // namespace quelmar_test
