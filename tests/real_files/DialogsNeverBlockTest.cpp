// The Open and Save dialogs of the program itself (a child process), opened
// by their keys on folders whose entries cannot be read without waiting for
// ever (/proc/kmsg, FIFOs, devices): each dialog answers at once and closes
// on Escape, and the program then quits normally, leaving nothing in the
// settings folder but its own settings file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFileInfo>
#include <QDir>

#include "tests/real_files/ChildProgram.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"

namespace real_files {
namespace {

using real_input::Key;
using real_input::Settle;
using real_input::Type;

struct Dialog {
    const char* keys;
    const char* title;
};
constexpr Dialog kDialogs[] = {{"ctrl+s", "Save DIB File"}, {"ctrl+o", "Open"}};

TEST(DialogsInAnyFolder, AnswerAtOnceAndTheSettingsFolderHoldsOnlyTheProgramsFile)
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
        {"/proc", ""},       {"/proc", "kmsg"},    {fifos.path(), ""},
        {fifos.path(), "p"}, {"/dev", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("in " + c.folder + ", typed '" + c.typed + "'").toStdString());
        const quelmar_test::ScratchFolder settingsFolder;
        const QDir settings(QString::fromStdString(settingsFolder.Path().string()));
        ChildProgram program(c.folder, settings.path());
        ASSERT_TRUE(program.Started());
        for (const Dialog& dialog : kDialogs) {
            SCOPED_TRACE(dialog.title);
            ASSERT_TRUE(Key(dialog.keys));
            ASSERT_TRUE(program.Shows(dialog.title));
            if (!c.typed.isEmpty())
                ASSERT_TRUE(Type(c.typed));
            // Time for the folder to be listed and each entry's type found:
            // where that reads an entry, the program stops here.
            Settle(1500);
            ASSERT_TRUE(program.ClosesOnEscape(dialog.title)) << "the dialog stopped answering";
            ASSERT_TRUE(program.Activate());
        }
        ASSERT_TRUE(program.Quits());
        for (const QString& file : FilesBelow(settings.path()))
            EXPECT_EQ(QFileInfo(file).fileName().toStdString(), "Quelmar.ini") << file.toStdString();
    }
}

TEST(SettingsFolder, HoldsOnlyTheProgramsOwnFileAfterTheDialogsWereUsed)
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
