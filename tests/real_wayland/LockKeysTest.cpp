// Caps Lock and Num Lock light their panes on a Wayland desktop, where the
// compositor keeps the keyboard's lamps and the program learns of the locks
// from its key events: each press of a lock key through the compositor turns
// its pane on, the next one off, and the status bar on the screen shows it.
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>

#include "app/Quelmar.h"
#include "platform/framework/StatusBar.h"
#include "tests/real_wayland/WestonDesktop.h"
#include "tests/support/RealInput.h"

namespace real_wayland {
namespace {

using real_input::WaitUntil;
using real_input::Xdotool;

// Whether the X server's lamp of a lock is lit, as `xset q` reports it.
bool LampOn(const QString& lamp)
{
    QProcess xset;
    xset.start(QStringLiteral("xset"), {QStringLiteral("q")});
    if (!xset.waitForFinished(5000))
        return false;
    const QString said = QString::fromLocal8Bit(xset.readAllStandardOutput());
    const qsizetype at = said.indexOf(lamp + QLatin1Char(':'));
    return at >= 0 && said.mid(at + lamp.size() + 1).trimmed().startsWith(QLatin1String("on"));
}

class LockKeys : public WestonDesktop {
protected:
    void TearDown() override
    {
        // The X server outlives the test: no lock stays on for the next one.
        for (const char* lamp : {"Caps Lock", "Num Lock"}) {
            if (LampOn(QString::fromLatin1(lamp)))
                Xdotool({QStringLiteral("key"), QString::fromLatin1(lamp).replace(' ', '_')});
        }
        WestonDesktop::TearDown();
    }
};

TEST_F(LockKeys, EachLockKeyTurnsItsPaneOnAndOff)
{
    ASSERT_TRUE(StartApp());
    auto* statusBar = dynamic_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(statusBar, nullptr);
    QStatusBar* shown = qobject_cast<QMainWindow*>(Window())->statusBar();
    const struct {
        const char* key;
        int pane;
        const char* text;
    } locks[] = {{"Caps_Lock", 1, "CAP"}, {"Num_Lock", 2, "NUM"}};
    for (const auto& lock : locks) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(lock.key) + (on ? " on" : " off"));
            // Without --clearmodifiers, which would press the locks itself.
            ASSERT_TRUE(Xdotool({QStringLiteral("key"), QString::fromLatin1(lock.key)}));
            const std::string expected = on ? lock.text : "";
            // The panes follow the keys at idle moments, the program's loop's
            // and here the test's.
            EXPECT_TRUE(WaitUntil([&] {
                theApp.OnIdle(0);
                return statusBar->GetPaneText(lock.pane).Str() == expected;
            })) << "the pane says \""
                << statusBar->GetPaneText(lock.pane).Str() << "\"";
            // The other lock's pane is not touched.
            EXPECT_EQ(statusBar->GetPaneText(3 - lock.pane).Str(), "");
            // The status bar on the screen is the one drawn, lamp and all.
            EXPECT_TRUE(OnScreen(shown).has_value()) << "the status bar does not show as drawn";
            if (on && lock.pane == 1)
                SaveScreen(Screen(), QStringLiteral("caps-lock.png"));
        }
    }
}

}  // namespace
}  // namespace real_wayland
