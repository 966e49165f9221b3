// The frame's own commands: View › Toolbar and View › Status Bar hide and
// show their bars with a check mark while shown; Help › About shows the box
// of dialog template 100; File › Exit ends the program.
#include <QLabel>
#include <QPushButton>

#include "platform/framework/Dialog.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"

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

TEST_F(FrameCommands, ExitClosesTheMainWindow)
{
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(Frame()->RunCommand(ID_APP_EXIT));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

}  // namespace
}  // namespace app_test
