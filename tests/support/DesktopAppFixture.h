// The real application started on a desktop of its own (Xvfb with a window
// manager), for suites that drive it by real input: StartApp returns only
// once the frame is there for input, shown, decorated, active and placed
// where it stays, so the first click aimed at it lands where it is aimed.
// Each test has a bound, and a modal window it does not answer fails it
// within seconds instead of holding it.
#pragma once

#include <QGuiApplication>

#include "platform/framework/WndWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"
#include "tests/support/TestBound.h"

namespace app_test {

class DesktopAppFixture : public AppFixture {
protected:
    BOOL StartApp(std::vector<std::string> arguments = {})
    {
        // A desktop with no window manager at all is one the program meets
        // too; the session says so when it means it.
        const bool managerWanted = qEnvironmentVariable("QUELMAR_DESKTOP_WINDOW_MANAGER") != QLatin1String("none");
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            (managerWanted && !real_input::WindowManagerRuns())) {
            ADD_FAILURE() << "no X11 desktop with a window manager here (Qt's platform is "
                          << QGuiApplication::platformName().toStdString() << ")";
            return FALSE;
        }
        if (!AppFixture::StartApp(std::move(arguments)))
            return FALSE;
        QWidget* window = Frame() ? platform::WidgetOf(Frame()) : nullptr;
        if (!window) {
            ADD_FAILURE() << "the program started without a frame";
            return FALSE;
        }
        // With no manager to give it the keyboard, the window takes it, as
        // a person's click would give it.
        if (!managerWanted)
            window->activateWindow();
        const ::testing::AssertionResult placed = real_input::AwaitPlaced(window);
        EXPECT_TRUE(placed);
        return placed ? TRUE : FALSE;
    }

private:
    // Declared first, so that the bound covers the watch's own end too.
    real_input::TestBound bound_;
    real_input::ModalWatch modals_;
};

}  // namespace app_test
