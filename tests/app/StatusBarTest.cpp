// The message pane shows a command's prompt while its menu item is
// highlighted or the pointer rests on its button, and "Ready" otherwise.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

// Starts the program for each case. Both helpers go through Frame(), so they need a start that
// succeeded; when the assertion in SetUp fails, the case's body is not run.
class StatusBar : public AppFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartApp()); }
    std::string MessagePane() const { return Frame()->GetMessageText().Str(); }
    QMainWindow* Window() const { return qobject_cast<QMainWindow*>(platform::WidgetOf(Frame())); }
};

TEST_F(StatusBar, AHighlightedMenuItemShowsItsPrompt)
{
    EXPECT_EQ(MessagePane(), "Ready");
    QAction* fileTitle = Window()->menuBar()->actions().front();
    QMenu* file = fileTitle->menu();
    ASSERT_NE(file, nullptr);
    QAction* save = nullptr;
    for (QAction* action : file->actions()) {
        // An action carries its command id as data. One without data reads as 0 and cannot match.
        if (action->data().toUInt() == ID_FILE_SAVE)
            save = action;
    }
    ASSERT_NE(save, nullptr);
    // Opened from the menu bar, as the user opens it.
    Window()->menuBar()->setActiveAction(fileTitle);
    // Hiding a menu that never opened would do nothing, and the return to "Ready" below would not
    // be tested.
    ASSERT_TRUE(file->isVisible());
    file->setActiveAction(save);
    EXPECT_EQ(MessagePane(), "Save the active document");
    file->hide();
    // Lets events queued by the closing menu arrive before the pane is read.
    QApplication::processEvents();
    EXPECT_EQ(MessagePane(), "Ready");
}

TEST_F(StatusBar, TheButtonUnderThePointerShowsItsPromptAndTooltip)
{
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    // Buttons count from 0; the tooltip check confirms that index 2 is Save.
    QAction* save = platform::ButtonAction(*toolbar, 2);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), "Save");
    QWidget* button = platform::ToolBarWidget(*toolbar)->widgetForAction(save);
    ASSERT_NE(button, nullptr);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so the pane can be read at once and no real pointer is
    // needed.
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(MessagePane(), "Save the active document");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(MessagePane(), "Ready");
}

TEST_F(StatusBar, TheEditButtonsAreDisabledAndTheOthersEnabled)
{
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    // Button states are refreshed in idle time; no message loop runs here, so one idle round is
    // asked for by hand.
    theApp.OnIdle(0);
    for (int i = 0; i < toolbar->GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*toolbar, i);
        // Items with no action behind them have no state to check.
        if (!action)
            continue;
        const UINT id = toolbar->GetItemID(i);
        const bool edit = id == ID_EDIT_CUT || id == ID_EDIT_COPY || id == ID_EDIT_PASTE;
        // Checks both directions: Copy makes `edit` true and must be disabled, while Save makes it
        // false and must be enabled.
        EXPECT_EQ(action->isEnabled(), !edit) << id;
    }
}

}  // namespace
}  // namespace app_test
