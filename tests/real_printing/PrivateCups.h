// A CUPS server of the suite's own (scripts/cups-test-server.sh): started
// once before the first test with one cups-pdf queue as its default, and
// this process's printing asks it from then on. Stopped after the last test.
#pragma once

#include <QString>
#include <optional>

namespace real_printing {

inline constexpr const char kQueue[] = "QuelmarPDF";

// Why the server could not run here (not root, no cupsd or cups-pdf); empty
// while it runs.
const QString& CupsSkipReason();

// The folder cups-pdf writes each printed job into.
QString CupsOutputFolder();

// The PDF file the queue printed for a job after the ones in `before`, once
// the queue is idle again; nothing when none came in time.
std::optional<QString> NextPrintedFile(const QStringList& before);

// The files the queue has printed so far.
QStringList PrintedFiles();

}  // namespace real_printing
