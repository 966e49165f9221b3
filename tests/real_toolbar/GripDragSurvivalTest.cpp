// The program itself, started as a person starts it, has its toolbar pulled
// off by the grip into the view again and again, in one jump or in steps,
// and docked again by a double click: the bar floats every time and the
// program never dies. It runs as a child, so that a fault kills the program
// and not the suite, and the failure tells on which drag it died.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

using GripDragSurvival = ToolbarFixture;

// What a command prints, once it has ended (it is not the program under test).
QString OutputOf(const QString& program, const QStringList& arguments, int milliseconds = 10000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first visible window whose name matches, or empty. One look: a search
// that meets a window going away as it looks fails as a whole, so callers
// look again until their bound.
QString VisibleWindow(const QString& name)
{
    return OutputOf("timeout", {"10", "xdotool", "search", "--onlyvisible", "--name", name}).section('\n', 0, 0);
}

// Where a window's inside (its client area) is on the screen.
QPoint ClientOrigin(const QString& window)
{
    const QString info = OutputOf("xwininfo", {"-id", window});
    const QRegularExpressionMatch x = QRegularExpression(R"(Absolute upper-left X:\s+(-?\d+))").match(info);
    const QRegularExpressionMatch y = QRegularExpression(R"(Absolute upper-left Y:\s+(-?\d+))").match(info);
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt()) : QPoint();
}

// True once the window is the active one and the window manager has framed it.
bool TakenIn(const QString& window)
{
    return OutputOf("xdotool", {"getactivewindow"}) == window &&
           OutputOf("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).contains('=');
}

QString Ending(const QProcess& program)
{
    if (program.state() != QProcess::NotRunning)
        return "still running";
    if (program.exitStatus() == QProcess::CrashExit)
        return QString("died by signal %1").arg(program.exitCode());
    return QString("ended with status %1").arg(program.exitCode());
}

TEST_F(GripDragSurvival, TheProgramLivesThroughEveryDragOfTheGrip)
{
    // Where a person finds the grip, the middle of the view and a gap of the
    // floating window: measured on the same program in this process, whose
    // frame the same window manager lays out the same way. Measured only:
    // the bar is floated by its call here, so that whatever a drag does
    // happens to the child.
    const QPoint frameOrigin = OnScreen(Window(), QPoint(0, 0));
    const QPoint grip = Grip() - frameOrigin;
    const QPoint view = ViewCentre() - frameOrigin;
    Floating()->Float(ViewCentre());
    ASSERT_TRUE(WaitUntil([this] { return Floating()->isVisible(); }));
    ASSERT_TRUE(FloatingPlaced());
    const QPoint ground = FloatingGround() - FloatingInside().topLeft();
    EndApp();

    constexpr int kStarts = 6;
    constexpr int kDragsEach = 4;
    const int stepCounts[] = {1, 2, 5, 12};
    int drag = 0;
    for (int start = 1; start <= kStarts; ++start) {
        QTemporaryDir settings;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", settings.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QUELMAR_BINARY_DIR "/quelmar", {});
        ASSERT_TRUE(program.waitForStarted(10000));
        QString frame;
        WaitUntil(
            [&] {
                frame = VisibleWindow("^Untitled - Quelmar$");
                return !frame.isEmpty() || program.state() != QProcess::Running;
            },
            20000);
        ASSERT_FALSE(frame.isEmpty()) << "start " << start << ": no frame; " << program.readAll().toStdString();
        ASSERT_TRUE(WaitUntil([&frame] { return TakenIn(frame); }, 20000))
            << "start " << start << ": the frame never had the focus in the window manager's frame";
        // Where it stays: the same place at two looks in a row.
        QPoint origin = ClientOrigin(frame);
        ASSERT_TRUE(WaitUntil([&] {
            const QPoint before = origin;
            origin = ClientOrigin(frame);
            return origin == before && !origin.isNull();
        }));

        for (int each = 0; each < kDragsEach; ++each, ++drag) {
            const int steps = stepCounts[drag % std::size(stepCounts)];
            SCOPED_TRACE(QString("start %1, drag %2, %3 steps").arg(start).arg(each + 1).arg(steps).toStdString());
            ASSERT_TRUE(Drag(origin + grip, origin + view, steps));
            QString floating;
            WaitUntil(
                [&] {
                    floating = VisibleWindow("^Toolbar$");
                    return !floating.isEmpty() || program.state() != QProcess::Running;
                },
                3000);
            ASSERT_EQ(program.state(), QProcess::Running)
                << Ending(program).toStdString() << "; " << program.readAll().toStdString();
            if (floating.isEmpty())
                Shot("survival-not-floating");
            ASSERT_FALSE(floating.isEmpty()) << "the bar did not float";

            ASSERT_TRUE(DoubleClick(ClientOrigin(floating) + ground));
            bool docked = false;
            WaitUntil(
                [&] {
                    docked = VisibleWindow("^Toolbar$").isEmpty();
                    return docked || program.state() != QProcess::Running;
                },
                3000);
            ASSERT_EQ(program.state(), QProcess::Running)
                << Ending(program).toStdString() << "; " << program.readAll().toStdString();
            if (!docked)
                Shot("survival-not-docked");
            ASSERT_TRUE(docked) << "the bar did not dock again";
        }

        // File › Exit ends it as a person ends it.
        ASSERT_TRUE(Key("alt+f"));
        ASSERT_TRUE(Key("x"));
        // It may have ended while the keys were being handed over; waiting on
        // a program that has ended already reports no ending.
        if (program.state() != QProcess::NotRunning && !program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(2000);
            FAIL() << "start " << start << ": File > Exit did not end the program";
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << Ending(program).toStdString();
        EXPECT_EQ(program.exitCode(), 0);
    }
}

}  // namespace
}  // namespace app_test
