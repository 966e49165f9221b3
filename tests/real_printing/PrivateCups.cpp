/*
 * Runs one CUPS server for the whole test process, as a GoogleTest global environment, and finds
 * the PDF files its queue has written. SetUp either points this process's CUPS client settings at
 * the server or keeps a reason to skip, which CupsSkipReason passes on. A test takes PrintedFiles
 * before it prints and hands that list to NextPrintedFile afterwards, which polls the folder and
 * the queue.
 */
#include "tests/real_printing/PrivateCups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cups/cups.h>

#include "tests/support/CupsTestServer.h"
#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

constexpr int kServerMilliseconds = 60000;
constexpr int kJobMilliseconds = 90000;

class PrivateCupsServer final : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        server_.emplace(dir_->path().toStdString(), kQueue);
        if (!server_->Runs()) {
            skipReason_ = QString::fromStdString(server_->Absence());
            return;
        }
        // From here on this process prints through the private server, with
        // the client settings of its folder.
        setenv("CUPS_SERVER", server_->Address().c_str(), 1);
        setenv("CUPS_SERVERROOT", dir_->path().toUtf8().constData(), 1);
        // Must follow the two settings above: it drops the server name libcups holds, so the
        // default is worked out from them again.
        cupsSetServer(nullptr);
    }

    void TearDown() override { server_.reset(); }

    const QString& SkipReason() const { return skipReason_; }
    QString OutputFolder() const { return dir_ ? dir_->filePath(QStringLiteral("pdf")) : QString(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::optional<quelmar_test::CupsTestServer> server_;
    QString skipReason_;
};

PrivateCupsServer* const theServer =
    static_cast<PrivateCupsServer*>(::testing::AddGlobalTestEnvironment(new PrivateCupsServer));

// Idle means lpstat lists no jobs for the queue; if lpstat cannot be started or crashes, the queue
// counts as busy.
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
                // A new file may show up while its job is still being written, so it is taken only
                // once the queue is idle.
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
