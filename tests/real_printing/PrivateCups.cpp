#include "tests/real_printing/PrivateCups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cups/cups.h>

#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

constexpr int kServerMilliseconds = 60000;
constexpr int kJobMilliseconds = 90000;
constexpr int kCannotRun = 77;

QString ServerScript() { return QStringLiteral(QUELMAR_SOURCE_DIR "/scripts/cups-test-server.sh"); }

class PrivateCupsServer final : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QProcess start;
        start.start(QStringLiteral("bash"), {ServerScript(), QStringLiteral("start"), dir_->path(), kQueue});
        const bool ended = start.waitForFinished(kServerMilliseconds);
        const QString output = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
        const QString errors = QString::fromUtf8(start.readAllStandardError()).trimmed();
        if (!ended || start.exitCode() != 0) {
            start.kill();
            start.waitForFinished();
            skipReason_ = start.exitCode() == kCannotRun ? errors : QStringLiteral("cups server failed: ") + errors;
            if (skipReason_.isEmpty())
                skipReason_ = QStringLiteral("cups server did not start");
            return;
        }
        started_ = true;
        server_ = output.section(QLatin1Char('='), 1);
        // From here on this process prints through the private server, with
        // the client settings of its folder.
        setenv("CUPS_SERVER", server_.toUtf8().constData(), 1);
        setenv("CUPS_SERVERROOT", dir_->path().toUtf8().constData(), 1);
        cupsSetServer(nullptr);
    }

    void TearDown() override
    {
        if (!started_)
            return;
        QProcess stop;
        stop.start(QStringLiteral("bash"), {ServerScript(), QStringLiteral("stop"), dir_->path()});
        stop.waitForFinished(kServerMilliseconds);
        started_ = false;
    }

    const QString& SkipReason() const { return skipReason_; }
    QString OutputFolder() const { return dir_ ? dir_->filePath(QStringLiteral("pdf")) : QString(); }
    const QString& Server() const { return server_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString server_;
    QString skipReason_;
    bool started_ = false;
};

PrivateCupsServer* const theServer =
    static_cast<PrivateCupsServer*>(::testing::AddGlobalTestEnvironment(new PrivateCupsServer));

bool QueueIdle()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue});
    return lpstat.waitForFinished(kServerMilliseconds) && lpstat.exitStatus() == QProcess::NormalExit &&
           lpstat.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

const QString& CupsSkipReason() { return theServer->SkipReason(); }

QString CupsOutputFolder() { return theServer->OutputFolder(); }

QStringList PrintedFiles()
{
    return QDir(CupsOutputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

std::optional<QString> NextPrintedFile(const QStringList& before)
{
    std::optional<QString> printed;
    real_input::WaitUntil(
        [&] {
            for (const QString& file : PrintedFiles()) {
                if (!before.contains(file) && QueueIdle()) {
                    printed = QDir(CupsOutputFolder()).filePath(file);
                    return true;
                }
            }
            return false;
        },
        kJobMilliseconds);
    return printed;
}

}  // namespace real_printing
