#include "tests/real_burst/PrintServer.h"

#include <QProcess>

namespace burst {
namespace {

const char kScript[] = QUELMAR_SOURCE_DIR "/scripts/cups-test-server.sh";

}  // namespace

PrintServer::PrintServer(const std::string& folder, bool wanted) : folder_(folder)
{
    // A socket path in the scratch folder that nothing listens on.
    address_ = folder + "/no-print-server";
    if (!wanted) {
        absence_ = "not asked for";
        return;
    }
    QProcess start;
    start.start("bash", {kScript, "start", QString::fromStdString(folder)});
    if (!start.waitForFinished(60000)) {
        start.kill();
        start.waitForFinished(5000);
        absence_ = "cups-test-server.sh did not end";
        return;
    }
    const QString said = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0 || !said.startsWith("CUPS_SERVER=")) {
        absence_ = QString::fromUtf8(start.readAllStandardError()).trimmed().toStdString();
        return;
    }
    address_ = said.mid(12).toStdString();
    runs_ = true;
}

PrintServer::~PrintServer()
{
    if (!runs_)
        return;
    QProcess stop;
    stop.start("bash", {kScript, "stop", QString::fromStdString(folder_)});
    stop.waitForFinished(30000);
}

}  // namespace burst
