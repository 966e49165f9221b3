// The recent-file list in the File menu: "Recent File" stays grayed while the
// list is empty; opened files show newest first and open when chosen; the
// list survives a restart; a file that is gone leaves it when chosen;
// saving the picture adds nothing.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <cstdio>
#include <fstream>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/WndWidget.h"
#include "platform/seams/FileDialogAnswers.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

class RecentFiles : public AppFixture {
protected:
    void SetUp() override
    {
        // Cleared before the start, because the list is kept in these settings between runs and an
        // earlier case's files would otherwise appear in this one.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications", "Quelmar")
            .clear();
        ASSERT_TRUE(StartApp());
    }

    // The File menu's items as it shows them once opened.
    std::vector<QAction*> FileMenuItems() const
    {
        // The menu is never really opened. Emitting aboutToShow by hand runs the same update that
        // opening it would, so the texts and states read afterwards are current. Hidden items are
        // returned too, and callers that care must check isVisible.
        auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(Frame()));
        QMenu* file = window->menuBar()->actions().front()->menu();
        emit file->aboutToShow();
        std::vector<QAction*> items;
        for (QAction* action : file->actions()) {
            // Each action carries its command id as data. An action without data reads as 0 and
            // falls outside the range.
            const UINT id = action->data().toUInt();
            if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16)
                items.push_back(action);
        }
        return items;
    }

    // The file is empty but has to exist, since the tests open it by this path.
    std::string MakeFile(const char* name)
    {
        const std::string path = folder_ / name;
        std::ofstream(path).close();
        return path;
    }

    quelmar_test::ScratchFolder folder_;
};

TEST_F(RecentFiles, AnEmptyListShowsRecentFileGrayed)
{
    const std::vector<QAction*> items = FileMenuItems();
    // With nothing listed, a single item in the recent-file range remains, and it carries the
    // placeholder text.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->text(), "Recent File");
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[0]->isEnabled());
}

// The second name contains an ampersand because menu text uses a single one to mark the access
// key. "second & more.qlm" must appear as "second && more.qlm", while the "&1 " in front keeps its
// single one.
TEST_F(RecentFiles, OpenedFilesShowNewestFirstAndOpenWhenChosen)
{
    const std::string first = MakeFile("first.qlm");
    const std::string second = MakeFile("second & more.qlm");
    ASSERT_NE(theApp.OpenDocumentFile(first.c_str()), nullptr);
    ASSERT_NE(theApp.OpenDocumentFile(second.c_str()), nullptr);

    std::vector<QAction*> visible;
    // Hidden items are left out, so the count below is of what the user would see.
    for (QAction* action : FileMenuItems()) {
        if (action->isVisible())
            visible.push_back(action);
    }
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0]->text().toStdString(), "&1 " + (folder_ / "second && more.qlm"));
    EXPECT_EQ(visible[1]->text().toStdString(), "&2 " + first);
    EXPECT_TRUE(visible[0]->isEnabled());
    EXPECT_TRUE(visible[1]->isEnabled());

    // The older file is chosen, so opening it must also move it from second place to the front.
    visible[1]->trigger();
    EXPECT_EQ(Frame()->GetWindowText().Str(), "first.qlm - Quelmar");
    EXPECT_EQ(theApp.GetRecentFiles().front(), first);
}

// The file is deleted only after it has been opened, so the list still names it. It was opened
// last and is therefore the first item.
TEST_F(RecentFiles, AFileThatIsGoneLeavesTheListWhenChosen)
{
    const std::string kept = MakeFile("kept.qlm");
    const std::string gone = MakeFile("gone.qlm");
    ASSERT_NE(theApp.OpenDocumentFile(kept.c_str()), nullptr);
    ASSERT_NE(theApp.OpenDocumentFile(gone.c_str()), nullptr);
    ASSERT_EQ(std::remove(gone.c_str()), 0);
    {
        // Answers the message box for this block only and records it, so the count covers just the
        // failed opening.
        const quelmar_test::MessageBoxAnswers boxes(IDOK);
        FileMenuItems().front()->trigger();
        EXPECT_EQ(boxes.shown.size(), 1u) << "the user is told";
    }
    EXPECT_EQ(theApp.GetRecentFiles(), std::vector<std::string>{kept});
    // The restart shows that the removal was stored too, and not just made in the running
    // program's list.
    EndApp();
    ASSERT_TRUE(StartApp());
    EXPECT_EQ(theApp.GetRecentFiles(), std::vector<std::string>{kept});
}

// EndApp and StartApp run within one process, so the list has to come back from the settings.
TEST_F(RecentFiles, TheListSurvivesARestart)
{
    const std::string file = MakeFile("kept.qlm");
    ASSERT_NE(theApp.OpenDocumentFile(file.c_str()), nullptr);
    EndApp();
    ASSERT_TRUE(StartApp());
    EXPECT_EQ(theApp.GetRecentFiles(), std::vector<std::string>{file});
}

// The target is given without an extension, and the file is looked for as "picture.bmp". Both
// commands save to that same name. The title staying "Untitled" shows that the document did not
// take the picture's path as its own.
TEST_F(RecentFiles, SavingThePictureAddsNothing)
{
    const std::string target = folder_ / "picture";
    {
        const platform::seams::ScopedFileDialogResponder dialog([&](const platform::seams::FileDialogRequest&) {
            return platform::seams::FileDialogAnswer{IDOK, target};
        });
        // Yes to whatever the two saves ask, so that neither stops at a question.
        const quelmar_test::MessageBoxAnswers boxes(IDYES);
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    }
    EXPECT_TRUE(std::ifstream(target + ".bmp").good());
    EXPECT_TRUE(theApp.GetRecentFiles().empty());
    EXPECT_EQ(Frame()->GetWindowText().Str(), "Untitled - Quelmar");
}

}  // namespace
}  // namespace app_test
