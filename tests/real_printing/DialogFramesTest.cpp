// Every dialog the program shows asks the window manager for the frame of a
// dialog: a caption with its title and a close button, nothing to minimise
// or maximise. Each dialog is opened as a person opens it, through the X
// server, and what its window asks for (its Motif hints) is read back from
// the server, with what the window manager then allows beside it. Openbox
// lets no hint take the minimise and maximise buttons off a window typed as
// a dialog, so what is checked is the request, not what openbox draws.
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/core/CommandIds.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_printing/PrintingDesktop.h"
#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

using namespace real_input;

// The Motif window manager hints, as the Motif documentation numbers them.
constexpr unsigned kHintsFunctions = 1u << 0;
constexpr unsigned kHintsDecorations = 1u << 1;
constexpr unsigned kFunctionAll = 1u << 0;
constexpr unsigned kFunctionMinimize = 1u << 3;
constexpr unsigned kFunctionMaximize = 1u << 4;
constexpr unsigned kFunctionClose = 1u << 5;
constexpr unsigned kDecorationAll = 1u << 0;
constexpr unsigned kDecorationTitle = 1u << 3;
constexpr unsigned kDecorationMinimize = 1u << 5;
constexpr unsigned kDecorationMaximize = 1u << 6;

QString WindowProperty(const QString& window, const QString& property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// What a window asks of the window manager, and what it is allowed.
struct Frame {
    QString hintsText;
    QString allowed;
    unsigned flags = 0;
    unsigned functions = 0;
    unsigned decorations = 0;
};

Frame FrameOf(const QString& window)
{
    Frame frame;
    // The window manager publishes what it allows once it has taken the
    // window in.
    WaitUntil([&] {
        return (frame.allowed = WindowProperty(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")))
            .contains(QStringLiteral("_NET_WM_ACTION_CLOSE"));
    });
    frame.hintsText = WindowProperty(window, QStringLiteral("_MOTIF_WM_HINTS"));
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x26, 0x1e, 0x0, 0x0"
    const QStringList fields = frame.hintsText.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (fields.size() >= 3) {
        frame.flags = fields[0].trimmed().toUInt(nullptr, 0);
        frame.functions = fields[1].trimmed().toUInt(nullptr, 0);
        frame.decorations = fields[2].trimmed().toUInt(nullptr, 0);
    }
    return frame;
}

void ExpectDialogFrame(const QString& window)
{
    const Frame frame = FrameOf(window);
    SCOPED_TRACE(frame.hintsText.toStdString() + "\n" + frame.allowed.toStdString());
    ASSERT_TRUE(frame.flags & kHintsFunctions) << "the window leaves its functions to the window manager";
    ASSERT_TRUE(frame.flags & kHintsDecorations) << "the window leaves its frame to the window manager";
    EXPECT_FALSE(frame.functions & kFunctionAll);
    EXPECT_TRUE(frame.functions & kFunctionClose);
    EXPECT_FALSE(frame.functions & kFunctionMinimize);
    EXPECT_FALSE(frame.functions & kFunctionMaximize);
    EXPECT_FALSE(frame.decorations & kDecorationAll);
    EXPECT_TRUE(frame.decorations & kDecorationTitle);
    EXPECT_FALSE(frame.decorations & kDecorationMinimize);
    EXPECT_FALSE(frame.decorations & kDecorationMaximize);
}

using DialogFrames = PrintingDesktop;

struct DialogCase {
    const char* name;
    // Opens the dialog as a person does; returns once it has closed.
    std::function<bool(QWidget* window)> open;
    const char* title;
};

TEST_F(DialogFrames, EveryDialogAsksForATitleAndACloseButtonOnly)
{
    const DialogCase cases[] = {
        {"about", [](QWidget* w) { return ChooseMenuItem(w, QStringLiteral("&Help"), ID_APP_ABOUT); }, "About Quelmar"},
        {"open", [](QWidget*) { return Key(QStringLiteral("ctrl+o")); }, "Open"},
        {"save", [](QWidget*) { return Key(QStringLiteral("ctrl+s")); }, "Save DIB File"},
        {"print_setup", [](QWidget* w) { return ChooseMenuItem(w, QStringLiteral("&File"), ID_FILE_PRINT_SETUP); },
         "Print Setup"},
        {"print", [](QWidget*) { return Key(QStringLiteral("ctrl+p")); }, "Print"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModalAnswer answer([&](QDialog& dialog) {
            Screenshot(ScreenshotPath(QStringLiteral("dialog-frame-%1").arg(QLatin1String(c.name))));
            ExpectDialogFrame(QString::number(dialog.winId()));
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
            WaitUntil([&dialog] { return !dialog.isVisible(); });
        });
        ASSERT_TRUE(c.open(Window()));
        ASSERT_TRUE(WaitUntil([&] { return answer.Answered(); }));
        EXPECT_EQ(answer.Title(), QLatin1String(c.title));
        // The frame has the keyboard again for the next dialog's keys.
        ASSERT_TRUE(WaitUntil([this] { return !QApplication::activeModalWidget() && Window()->isActiveWindow(); }));
    }
}

TEST_F(DialogFrames, AMessageBoxAsksForTheFrameOfADialog)
{
    // A Save to a name that is not there yet: the file dialog asks in a
    // message box whether to create it, and Escape answers No.
    std::unique_ptr<ModalAnswer> box;
    ModalAnswer save([&](QDialog&) {
        box = std::make_unique<ModalAnswer>([](QDialog& message) {
            Screenshot(ScreenshotPath(QStringLiteral("dialog-frame-message-box")));
            ExpectDialogFrame(QString::number(message.winId()));
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
        });
        ASSERT_TRUE(Key(QStringLiteral("ctrl+a")) && Type(QStringLiteral("/proc/quelmar-frame.bmp")) &&
                    Key(QStringLiteral("Return")));
        // Answered No, the question leaves the Save dialog open.
        ASSERT_TRUE(Key(QStringLiteral("Escape")));
    });
    ASSERT_TRUE(Key(QStringLiteral("ctrl+s")));
    ASSERT_TRUE(WaitUntil([&] { return box && box->Answered(); }, 10000));
}

TEST_F(DialogFrames, AMessageBoxWithNoMainWindowAsksForTheFrameOfADialog)
{
    // Printing from the command line a file that is not there: the program
    // says so in a message box before it has any window of its own.
    QProcess program;
    program.start(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"),
                  {QStringLiteral("/p"), QStringLiteral("/nonexistent/quelmar-frame.bmp")});
    ASSERT_TRUE(program.waitForStarted(5000));
    QString window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(program.processId()), QStringLiteral("--name"),
                          QStringLiteral("^Quelmar$")});
            search.waitForFinished(5000);
            window = QString::fromUtf8(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
            return !window.isEmpty();
        },
        20000))
        << "no message box showed";
    // Its type says it is a dialog, and nothing else of the program shows.
    EXPECT_TRUE(WindowProperty(window, QStringLiteral("_NET_WM_WINDOW_TYPE")).contains("_NET_WM_WINDOW_TYPE_DIALOG"));
    // Once the window manager has taken it in (which ExpectDialogFrame waits for).
    ExpectDialogFrame(window);
    Screenshot(ScreenshotPath(QStringLiteral("dialog-frame-message-box-alone")));
    program.kill();
    program.waitForFinished(5000);
}

}  // namespace
}  // namespace real_printing
