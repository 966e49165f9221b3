// The frame's own commands: View › Toolbar and View › Status Bar hide and
// show their bars with a check mark while shown; Help › About shows the box
// of dialog template 100; File › Exit ends the program.
#include <QLabel>
#include <QPushButton>

#include "app/Quelmar.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogAnswers.h"

namespace app_test {
namespace {

using FrameCommands = AppFixture;

TEST_F(FrameCommands, ViewMenuTogglesEachBarWithACheckMark)
{
    ASSERT_TRUE(StartApp());
    for (UINT id : {static_cast<UINT>(ID_VIEW_TOOLBAR), static_cast<UINT>(ID_VIEW_STATUS_BAR)}) {
        CControlBar* bar = Frame()->GetControlBar(id);
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_TRUE(bar->IsVisible());
        EXPECT_TRUE(Frame()->QueryCommandState(id).checked);
        ASSERT_TRUE(Frame()->RunCommand(id));
        EXPECT_FALSE(bar->IsVisible());
        EXPECT_TRUE(Frame()->QueryCommandState(id).enabled);
        EXPECT_FALSE(Frame()->QueryCommandState(id).checked);
        ASSERT_TRUE(Frame()->RunCommand(id));
        EXPECT_TRUE(bar->IsVisible());
        EXPECT_TRUE(Frame()->QueryCommandState(id).checked);
    }
}

TEST_F(FrameCommands, AboutShowsTheBoxOfTemplate100)
{
    ASSERT_TRUE(StartApp());
    bool seen = false;
    platform::dialog::SetModalDialogObserver([&](CDialog& dialog) {
        seen = true;
        QWidget* box = platform::WidgetOf(&dialog);
        EXPECT_EQ(dialog.GetTemplateID(), 100u);
        EXPECT_EQ(box->windowTitle(), "About Quelmar");
        auto* version = box->findChild<QLabel*>("control-1", Qt::FindDirectChildrenOnly);
        ASSERT_NE(version, nullptr);
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains("Quelmar Version 1.0")) << texts.join("|").toStdString();
        auto* ok = box->findChild<QPushButton*>("control1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        // Controls sit where the template puts them, in dialog units made pixels.
        EXPECT_GT(ok->x(), version->x());
        ok->click();
    });
    ASSERT_TRUE(Frame()->RunCommand(ID_APP_ABOUT));
    platform::dialog::SetModalDialogObserver(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
}

// The application's own command rows, in their order over the framework's
// application map: About, New, Open and Print Setup, and nothing the view
// handles. File › Open reaches the framework's Open dialog, not New.
TEST_F(FrameCommands, TheApplicationsCommandRowsAndOpenAsksForAFileToOpen)
{
    struct AppMap : CQuelmarApp {
        static const AFX_MSGMAP* Of() { return CQuelmarApp::GetThisMessageMap(); }
    };
    struct BaseMap : CWinApp {
        static const AFX_MSGMAP* Of() { return CWinApp::GetThisMessageMap(); }
    };
    const AFX_MSGMAP* map = AppMap::Of();
    std::vector<std::pair<UINT, UINT>> rows;
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
        rows.emplace_back(entry->nMessage, entry->nID);
    const std::vector<std::pair<UINT, UINT>> expected = {{WM_COMMAND, 57664},
                                                         {WM_COMMAND, 57600},
                                                         {WM_COMMAND, 57601},
                                                         {WM_COMMAND, 57606}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(map->pfnGetBaseMap(), BaseMap::Of());

    ASSERT_TRUE(StartApp());
    quelmar_test::FileDialogAnswers dialog({IDCANCEL, ""});
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_TRUE(dialog.requests[0].openFile);
}

TEST_F(FrameCommands, ExitClosesTheMainWindow)
{
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(Frame()->RunCommand(ID_APP_EXIT));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

}  // namespace
}  // namespace app_test
