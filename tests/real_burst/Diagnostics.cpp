/*
 * Gathers what is known about a fault as plain text: backtraces made by running gdb on a live
 * process or a core file, and excerpts from logs. Both kinds of backtrace go through one helper
 * that runs gdb without interaction and filters its output. An empty string means that nothing was
 * found or that gdb is not installed.
 */
#include "tests/real_burst/Diagnostics.h"

#include <QProcess>
#include <QStandardPaths>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace burst {
namespace {

namespace fs = std::filesystem;

std::string Gdb(const QStringList& arguments)
{
    const QString gdb = QStandardPaths::findExecutable("gdb");
    if (gdb.isEmpty())
        return {};
    QProcess process;
    // Error output is merged in, so gdb's own complaint, for instance about a refused attach,
    // shows up in the returned text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList quiet = {"-q", "-batch", "-nx", "-ex", "set pagination off", "-ex", "set width 0"};
    process.start(gdb, quiet + arguments);
    // After two minutes gdb is killed, but what it had printed by then is still read and returned.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Without the lines about each thread and file gdb meets on its way.
    std::istringstream in(process.readAll().toStdString());
    std::string line, kept;
    while (std::getline(in, line)) {
        // A search with rfind limited to position 0 tests whether the line starts with the text.
        if (line.rfind("[New LWP", 0) == 0 || line.rfind("[Thread debugging", 0) == 0 ||
            line.rfind("Using host libthread_db", 0) == 0 || line.rfind("warning: ", 0) == 0 || line.empty())
            continue;
        kept += line + "\n";
    }
    return kept;
}

// The plain backtrace comes first because it shows the selected thread, which in a core is the one
// that took the signal.
const QStringList kBacktraces = {"-ex", "bt", "-ex", "echo \\n--- every thread ---\\n", "-ex", "thread apply all bt"};

}  // namespace

// The process stands still while gdb is attached and runs on once gdb detaches at the end of its
// batch.
std::string BacktraceOfRunning(pid_t pid) { return Gdb(QStringList{"-p", QString::number(pid)} + kBacktraces); }

std::string BacktraceOfCore(const std::string& program, const std::string& folder)
{
    // The core lands in the program's working folder, which its file
    // dialogs may have moved to a subfolder.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // Takes "core" as well as names such as "core.1234".
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || (name != "core" && name.rfind("core.", 0) != 0))
            continue;
        const std::string backtrace = Gdb(kBacktraces + QStringList{QString::fromStdString(program),
                                                                    QString::fromStdString(entry.path())});
        // The core is removed so that a later call can't mistake it for that of a new crash. Only
        // the first core found is handled.
        fs::remove(entry.path(), error);
        return backtrace;
    }
    return {};
}

// The report begins at the first line with a marker and takes in up to 80 lines after it, so it
// has 81 at most.
std::string SanitizerReport(const std::string& log)
{
    static const char* const kMarkers[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                           "AddressSanitizer:DEADLYSIGNAL",
                                           "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer"};
    std::ifstream in(log);
    std::string line, report;
    int kept = 0;
    while (std::getline(in, line)) {
        if (report.empty()) {
            for (const char* marker : kMarkers) {
                if (line.find(marker) != std::string::npos) {
                    report = line + "\n";
                    break;
                }
            }
            continue;
        }
        if (++kept > 80)
            break;
        report += line + "\n";
    }
    return report;
}

std::string Tail(const std::string& log, int lines)
{
    std::ifstream in(log);
    std::deque<std::string> last;
    std::string line;
    while (std::getline(in, line)) {
        last.push_back(line);
        // Dropping the oldest line while reading keeps memory small however long the log is.
        if (static_cast<int>(last.size()) > lines)
            last.pop_front();
    }
    std::string text;
    for (const auto& kept : last)
        text += kept + "\n";
    return text;
}

std::string Head(const std::string& text, int lines)
{
    std::istringstream in(text);
    std::string line, head;
    for (int i = 0; i < lines && std::getline(in, line); ++i)
        head += line + "\n";
    return head;
}

}  // namespace burst
