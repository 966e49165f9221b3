// The file dialogs of the program itself (a child process): Open and Save,
// opened by their keys, and the one that chooses the PDF-file printer's file,
// from Print Setup's Browse and from the print dialog's button beside its
// file field; and the print dialog's file field, whose completion lists the
// folder typed into it. Each is opened on a folder whose entries cannot be read
// without waiting for ever (/proc/kmsg, FIFOs, devices), answers at once and
// closes on Escape, and the program then quits normally, leaving nothing in
// the settings folder but its own settings file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <chrono>

#include "tests/real_files/ChildProgram.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"
#include "tests/support/TestBound.h"

namespace real_files {
namespace {

using real_input::Key;
using real_input::Type;

// Where the PDF-file printer's file is typed: a file in the folder, so that
// the dialog that chooses it opens there.
QString PdfFileIn(const QString& folder) { return folder + QStringLiteral("/printed.pdf"); }

bool OpenSave(ChildProgram& program, const QString&) { return Key("ctrl+s") && program.HasFocus("Save DIB File"); }

bool OpenOpen(ChildProgram& program, const QString&) { return Key("ctrl+o") && program.HasFocus("Open"); }

// File > Print Setup by its keys, and the PDF-file printer's file typed
// into its field (Alt+F).
bool TypeFileInPrintSetup(ChildProgram& program, const QString& folder)
{
    return Key("alt+f") && Key("r") && program.HasFocus("Print Setup") && Key("alt+f") && Key("ctrl+a") &&
           Type(PdfFileIn(folder));
}

// Print Setup's Browse (Alt+B), on the file typed.
bool OpenPrintSetupBrowse(ChildProgram& program, const QString& folder)
{
    return TypeFileInPrintSetup(program, folder) && Key("alt+b") && program.HasFocus("Print to File");
}

// The file chosen in Print Setup, then Ctrl+P: the print dialog opens on it,
// and the button beside its file field (the next after the field, Alt+F)
// opens on it too.
bool OpenPrintDialogBrowse(ChildProgram& program, const QString& folder)
{
    return TypeFileInPrintSetup(program, folder) && Key("Return") && program.Activate() && Key("ctrl+p") &&
           program.HasFocus("Print") && Key("alt+f") && Key("Tab") && Key("space") && program.HasFocus("Print to File");
}

// The file chosen in Print Setup, then Ctrl+P: the folder typed into the
// print dialog's own file field (Alt+F), whose completion lists it.
bool TypeFolderInPrintDialog(ChildProgram& program, const QString& folder)
{
    return TypeFileInPrintSetup(program, folder) && Key("Return") && program.Activate() && Key("ctrl+p") &&
           program.HasFocus("Print") && Key("alt+f") && Key("ctrl+a") && Type(folder + QStringLiteral("/"));
}

struct Dialog {
    const char* title;
    // Opens the dialog on the folder, with the focus in it.
    bool (*open)(ChildProgram& program, const QString& folder);
    // The dialog it was opened from, closed after it.
    const char* openedFrom;
};
constexpr Dialog kDialogs[] = {
    {"Save DIB File", OpenSave, nullptr},
    {"Open", OpenOpen, nullptr},
    {"Print to File", OpenPrintSetupBrowse, "Print Setup"},
    {"Print to File", OpenPrintDialogBrowse, "Print"},
    {"Print", TypeFolderInPrintDialog, nullptr},
};

// No print server: the PDF-file printer is the only printer, whatever the
// machine's own CUPS offers.
std::vector<std::pair<QString, QString>> WithoutPrintServer(const QString& scratch)
{
    return {{QStringLiteral("CUPS_SERVER"), scratch + QStringLiteral("/no-print-server")}};
}

// The program runs as a child here: its dialogs are its own, and each wait on
// it has a limit; the bound ends a test that would run on all the same.
class SettingsFolder : public ::testing::Test {
    real_input::TestBound bound_;
};
// Twenty-five dialogs opened on folders one after the other: a bound of its own.
class DialogsInAnyFolder : public ::testing::Test {
    real_input::TestBound bound_{std::chrono::seconds(300)};
};

TEST_F(DialogsInAnyFolder, AnswerAtOnceAndTheSettingsFolderHoldsOnlyTheProgramsFile)
{
    ASSERT_TRUE(real_input::WindowManagerRuns());
    const quelmar_test::ScratchFolder fifosFolder;
    const QDir fifos(QString::fromStdString(fifosFolder.Path().string()));
    for (const char* name : {"pipe", "pipe.bmp", "pipe.txt"})
        ASSERT_EQ(::mkfifo(fifos.filePath(name).toLocal8Bit().constData(), 0600), 0) << name;

    struct Case {
        QString folder;
        QString typed;  // a name typed into the dialog's name field
    };
    const Case cases[] = {
        {"/proc", ""}, {"/proc", "kmsg"}, {fifos.path(), ""}, {fifos.path(), "p"}, {"/dev", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("in " + c.folder + ", typed '" + c.typed + "'").toStdString());
        const quelmar_test::ScratchFolder settingsFolder;
        const QDir settings(QString::fromStdString(settingsFolder.Path().string()));
        ChildProgram program(c.folder, settings.path(), WithoutPrintServer(settings.path()));
        ASSERT_TRUE(program.Started());
        for (const Dialog& dialog : kDialogs) {
            SCOPED_TRACE(std::string(dialog.title) + (dialog.openedFrom ? " from " : "") +
                         (dialog.openedFrom ? dialog.openedFrom : ""));
            ASSERT_TRUE(dialog.open(program, c.folder));
            if (!c.typed.isEmpty()) {
                ASSERT_TRUE(Type(c.typed));
            }
            // The folder listed and each entry's type found: where that
            // reads an entry, the program never comes to rest.
            QString busy;
            ASSERT_TRUE(program.Rests(busy)) << "the program does not come to rest: " << busy.toStdString();
            ASSERT_TRUE(program.ClosesOnEscape(dialog.title)) << "the dialog stopped answering";
            if (dialog.openedFrom) {
                ASSERT_TRUE(program.ClosesOnEscape(dialog.openedFrom));
            }
            ASSERT_TRUE(program.Activate());
        }
        ASSERT_TRUE(program.Quits());
        for (const QString& file : FilesBelow(settings.path()))
            EXPECT_EQ(QFileInfo(file).fileName().toStdString(), "Quelmar.ini") << file.toStdString();
    }
}

TEST_F(SettingsFolder, HoldsOnlyTheProgramsOwnFileAfterTheDialogsWereUsed)
{
    ASSERT_TRUE(real_input::WindowManagerRuns());
    const quelmar_test::ScratchFolder folderFolder;
    const QDir folder(QString::fromStdString(folderFolder.Path().string()));
    const quelmar_test::ScratchFolder settingsFolder;
    const QDir settings(QString::fromStdString(settingsFolder.Path().string()));
    {
        ChildProgram program(folder.path(), settings.path());
        ASSERT_TRUE(program.Started());
        // Saved through the Save dialog, then opened through the Open dialog,
        // which puts it on the recent-file list that the settings keep.
        ASSERT_TRUE(Key("ctrl+s"));
        ASSERT_TRUE(program.Shows("Save DIB File"));
        ASSERT_TRUE(Type("saved"));
        ASSERT_TRUE(Key("Return"));
        ASSERT_TRUE(program.Shows("Quelmar"));  // create it?
        ASSERT_TRUE(Key("Return"));
        ASSERT_TRUE(real_input::WaitUntil([&folder] { return QFileInfo::exists(folder.filePath("saved.bmp")); }));
        ASSERT_TRUE(program.Activate());
        ASSERT_TRUE(Key("ctrl+o"));
        ASSERT_TRUE(program.Shows("Open"));
        ASSERT_TRUE(Type("saved.bmp"));
        ASSERT_TRUE(Key("Return"));
        ASSERT_TRUE(program.Shows("saved.bmp - Quelmar"));
        ASSERT_TRUE(program.Quits());
    }
    const QStringList files = FilesBelow(settings.path());
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    EXPECT_EQ(QFileInfo(files.first()).fileName().toStdString(), "Quelmar.ini");
}

}  // namespace
}  // namespace real_files
