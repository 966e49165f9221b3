// Every toolbar button clicked through the X server, with the bar docked and
// floating, runs its command: New starts a new document, Open, Save, Print
// and About open their dialogs, and the disabled Cut, Copy and Paste do
// nothing. The program lives on after each.
#include <QApplication>

#include "platform/seams/CallTrace.h"
#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

class ToolbarButtons : public ToolbarFixture {
protected:
    // The button of a command: on the docked bar, or in the floating window.
    QWidget* ButtonFor(UINT id) const
    {
        for (QAction* action : Docked()->actions()) {
            if (action->data().toUInt() != id)
                continue;
            if (!Floating()->IsFloating())
                return Docked()->widgetForAction(action);
            for (QToolButton* button : FloatingButtons())
                if (button->defaultAction() == action)
                    return button;
        }
        return nullptr;
    }

    // Every modal window that opens is noted and closed again.
    real_input::AnswerEveryModal answer_;
};

TEST_F(ToolbarButtons, EveryButtonClickedRunsItsCommandOrNothingWhenDisabled)
{
    const struct {
        UINT id;
        const char* name;
        const char* dialog;  // the modal window the command opens, if any
        bool enabled;
    } buttons[] = {
        {ID_FILE_NEW, "New", nullptr, true},           {ID_FILE_OPEN, "Open", "Open", true},
        {ID_FILE_SAVE, "Save", "Save DIB File", true}, {ID_EDIT_CUT, "Cut", nullptr, false},
        {ID_EDIT_COPY, "Copy", nullptr, false},        {ID_EDIT_PASTE, "Paste", nullptr, false},
        {ID_FILE_PRINT, "Print", "Print", true},       {ID_APP_ABOUT, "About", "About Quelmar", true},
    };
    for (const bool floating : {false, true}) {
        if (floating) {
            ASSERT_TRUE(FloatIntoView());
        }
        for (const auto& button : buttons) {
            SCOPED_TRACE(std::string(button.name) + (floating ? ", floating" : ", docked"));
            theApp.OnIdle(0);
            QWidget* widget = ButtonFor(button.id);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->isEnabled(), button.enabled);
            answer_.ForgetTitles();
            platform::seams::ScopedCallTrace tracing;
            // A dialog the click opens runs inside the click: it has been
            // answered by the time Click returns, and none opens later.
            ASSERT_TRUE(Click(ScreenCentre(widget)));
            const std::vector<QString>& opened = answer_.Titles();
            if (button.dialog) {
                ASSERT_FALSE(opened.empty());
                EXPECT_EQ(opened.front(), button.dialog);
                ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
            } else {
                EXPECT_TRUE(opened.empty()) << opened.front().toStdString();
            }
            const std::vector<std::string> trace = tracing.Take();
            const bool ranNew = std::find(trace.begin(), trace.end(), "OnFileNew") != trace.end();
            EXPECT_EQ(ranNew, button.id == ID_FILE_NEW);
            ASSERT_NE(theApp.m_pMainWnd, nullptr);
            // The frame has the keyboard again, as after any dialog.
            EXPECT_TRUE(WaitUntil([this] { return platform::WidgetOf(Frame())->isActiveWindow(); }));
            EXPECT_EQ(FloatsOnScreen(), floating);
        }
    }
}

TEST_F(ToolbarButtons, ThePointerRestingOnAButtonShowsItsPromptDockedOrFloating)
{
    const struct {
        UINT id;
        const char* prompt;
    } buttons[] = {{ID_FILE_NEW, "Create a new document"},
                   {ID_FILE_SAVE, "Save the active document"},
                   {ID_APP_ABOUT, "Display program information, version number and copyright"}};
    for (const bool floating : {false, true}) {
        if (floating) {
            ASSERT_TRUE(FloatIntoView());
        }
        for (const auto& button : buttons) {
            SCOPED_TRACE(std::string(button.prompt) + (floating ? ", floating" : ", docked"));
            ASSERT_TRUE(MoveTo(ScreenCentre(ButtonFor(button.id))));
            EXPECT_TRUE(WaitUntil([&] { return Frame()->GetMessageText() == button.prompt; }))
                << Frame()->GetMessageText().Str();
        }
        // Off the buttons, the idle message again.
        ASSERT_TRUE(MoveTo(ViewCentre() + QPoint(0, 100)));
        EXPECT_TRUE(WaitUntil([&] { return Frame()->GetMessageText() == "Ready"; })) << Frame()->GetMessageText().Str();
    }
}

}  // namespace
}  // namespace app_test
