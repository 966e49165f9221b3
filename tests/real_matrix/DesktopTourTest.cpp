// A person's first minutes with the program on one desktop, in one start:
// the frame stands whole on the screen with the scene and the status bar in
// sight, the menus open and close by keyboard, the toolbar floats out and
// docks back, a Save writes the view's picture, Print Preview opens and
// closes, and no dialog or message box (the Save dialog and its question,
// Print Setup, the print dialog, the About box) can be minimised or
// maximised. The
// same test runs under each window manager (QUELMAR_DESKTOP_WINDOW_MANAGER
// names it) and under none; every step leaves a screenshot beside it.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "platform/core/CommandIds.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowOnScreen.h"
#include "tests/real_files/ModalSteps.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_toolbar/ToolbarFixture.h"
#include "tests/support/InputSync.h"
#include "tests/support/ManagerSync.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

using namespace real_input;

QString WindowProperty(WId window, const char* property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QLatin1String(property)});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The numbers after "=" in xprop's answer ("NAME(TYPE) = 3, 36, 26").
std::vector<unsigned long> Numbers(const QString& answer)
{
    std::vector<unsigned long> numbers;
    if (!answer.contains(QLatin1Char('=')))
        return numbers;
    for (const QString& item : answer.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        numbers.push_back(item.trimmed().toULong(nullptr, 0));
    return numbers;
}

// Left, top, right, bottom, as the window manager announces them; none
// without a manager.
QMargins FrameExtents(WId window)
{
    const std::vector<unsigned long> e = Numbers(WindowProperty(window, "_NET_FRAME_EXTENTS"));
    if (e.size() != 4)
        return QMargins();
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

// The whole frame, decoration included, where the X server shows it.
QRect OuterOnScreen(const QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    const QRect client(platform::WindowOriginOnScreen(window) * ratio, window->size() * ratio);
    return client.marginsAdded(FrameExtents(window->winId()));
}

WId TransientFor(WId window)
{
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x200007"
    return WindowProperty(window, "WM_TRANSIENT_FOR").section(QLatin1Char('#'), 1).trimmed().toULongLong(nullptr, 0);
}

bool Iconic(WId window) { return WindowProperty(window, "WM_STATE").contains(QLatin1String("Iconic")); }

class DesktopTour : public ToolbarFixture {
protected:
    QString Manager() const
    {
        return qEnvironmentVariable("QUELMAR_DESKTOP_WINDOW_MANAGER", QStringLiteral("openbox"));
    }
    bool Managed() const { return Manager() != QLatin1String("none"); }

    // A screenshot kept under the manager's name.
    QImage ShotOf(const QString& step)
    {
        Shot(Manager() + QLatin1Char('-') + step);
        const QString dir = qEnvironmentVariable("QUELMAR_SCREENSHOT_DIR");
        return dir.isEmpty() ? QImage() : QImage(dir + QLatin1Char('/') + Manager() + QLatin1Char('-') + step + ".png");
    }

    // Asked as a person's manager asks (its button, its window menu): a
    // dialog does not stay minimised or maximised, and its owner stays shown.
    void ExpectFixedDialog(QWidget& dialog)
    {
        SCOPED_TRACE(dialog.windowTitle().toStdString());
        const WId id = dialog.winId();
        QWidget* owner = Window();
        EXPECT_TRUE(WindowProperty(id, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"));
        EXPECT_EQ(TransientFor(id), dialog.parentWidget()->window()->winId());
        // flags (functions, decorations), functions: move and close only.
        const std::vector<unsigned long> hints = Numbers(WindowProperty(id, "_MOTIF_WM_HINTS"));
        ASSERT_GE(hints.size(), 3u);
        EXPECT_EQ(hints[0] & 3u, 3u);
        EXPECT_EQ(hints[1], (1u << 2) | (1u << 5));
        if (!Managed())
            return;
        // Taken in by the manager: it says what it allows. What it says is
        // not the test (openbox keeps Minimise for every dialog, fluxbox
        // Maximise for one that can be resized); what it does is.
        ASSERT_TRUE(WaitUntil([id] { return WindowProperty(id, "_NET_WM_ALLOWED_ACTIONS").contains("CLOSE"); }));
        const QRect before = dialog.geometry();

        ASSERT_TRUE(Xdotool({QStringLiteral("windowminimize"), QString::number(id)}));
        // Looked at once the manager has acted on the request: before, the
        // dialog is there only because the minimise is still to come, and it
        // would come while the next step types into the dialog.
        ASSERT_TRUE(ManagerSynced());
        // Taken by the manager or not, it is back (and so is its owner).
        EXPECT_TRUE(WaitUntil([&] { return !Iconic(id) && !Iconic(owner->winId()) && dialog.isVisible(); }))
            << "minimised: " << WindowProperty(id, "WM_STATE").toStdString();
        QProcess::execute(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(id), QStringLiteral("-b"),
                           QStringLiteral("add,maximized_vert,maximized_horz")});
        ASSERT_TRUE(ManagerSynced());
        EXPECT_TRUE(WaitUntil([&] {
            return Synced() && !WindowProperty(id, "_NET_WM_STATE").contains("MAXIMIZED") &&
                   dialog.size() == before.size();
        })) << "maximised: "
            << WindowProperty(id, "_NET_WM_STATE").toStdString();
        // Active once the manager has also done what the dialog asked in
        // coming back: until then Qt may still count it active from before.
        EXPECT_TRUE(WaitUntil([&] { return ManagerSynced() && dialog.isActiveWindow(); }));
    }

    // Once a dialog has closed, the keyboard is the frame's again when the
    // window manager has given it back: keys sent before then go nowhere.
    ::testing::AssertionResult KeyboardBackToFrame()
    {
        if (WaitUntil([this] { return ManagerSynced() && Window()->isActiveWindow(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the frame did not get the keyboard back; shown: " << ShownWindows();
    }
};

TEST_F(DesktopTour, StartMenusToolbarSavePreviewAndDialogs)
{
    QWidget* window = Window();
    const QRect screen(QPoint(), window->screen()->size() * window->devicePixelRatioF());

    // The frame whole on the screen, the scene inside it, its status bar in sight.
    if (Managed()) {
        ASSERT_TRUE(WaitUntil([&] { return !FrameExtents(window->winId()).isNull(); }));
    }
    const QRect outer = OuterOnScreen(window);
    EXPECT_TRUE(screen.contains(outer)) << "frame at " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                        << outer.height();
    auto* status = window->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    const QRect statusRow(OnScreen(status, QPoint()), status->size() * status->devicePixelRatioF());
    EXPECT_TRUE(screen.contains(statusRow));
    const QImage start = ShotOf(QStringLiteral("start"));
    if (!start.isNull()) {
        QWidget* view = platform::WidgetOf(View());
        const QRect scene(OnScreen(view, QPoint()), view->size() * view->devicePixelRatioF());
        int red = 0, green = 0, blue = 0;
        for (int y = scene.top(); y <= scene.bottom(); y += 2) {
            for (int x = scene.left(); x <= scene.right(); x += 2) {
                const QColor c = start.pixelColor(x, y);
                red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
                green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
                blue += c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
            }
        }
        EXPECT_GT(red, 50);
        EXPECT_GT(green, 50);
        EXPECT_GT(blue, 50);
        // The status bar's own ground, not the desktop behind the frame.
        EXPECT_EQ(start.pixelColor(statusRow.center()), status->grab().toImage().pixelColor(status->rect().center()));
    }

    // The File menu by keyboard, and Escape closes it.
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* file = bar->actions().value(0) ? bar->actions().value(0)->menu() : nullptr;
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(Key(QStringLiteral("alt+f")));
    ASSERT_TRUE(WaitUntil([file] { return file->isVisible(); }));
    ShotOf(QStringLiteral("file-menu"));
    ASSERT_TRUE(Key(QStringLiteral("Escape")));
    ASSERT_TRUE(WaitUntil([file] { return !file->isVisible(); }));
    ASSERT_TRUE(Key(QStringLiteral("Escape")));  // out of the menu bar too

    // The toolbar floated by its grip, with one caption (its own), docked
    // again by a double click.
    ASSERT_TRUE(FloatIntoView());
    // A manager that captions the window anyway leaves its caption alone.
    const QWidget* ownCaption = Floating()->findChild<QWidget*>(QStringLiteral("caption"));
    ASSERT_NE(ownCaption, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return (FloatingFrameExtents().top() > 0) != ownCaption->isVisible(); }))
        << "the manager's caption " << FloatingFrameExtents().top() << " high, the toolbar's own shown "
        << ownCaption->isVisible();
    ShotOf(QStringLiteral("toolbar-floating"));
    ASSERT_TRUE(DoubleClick(FloatingGround()));
    ASSERT_TRUE(WaitUntil([this] { return DockedArea() == Qt::TopToolBarArea && ShowsAllButtons(); }));

    // A Save into a scratch folder: the picture is the view's device pixels.
    const quelmar_test::ScratchFolder folder;
    const std::string saved = folder / "tour";
    {
        real_files::ModalSteps steps({
            [&](QWidget& files) {
                ExpectFixedDialog(files);
                ShotOf(QStringLiteral("save-dialog"));
                ASSERT_TRUE(Type(QString::fromStdString(saved)));
                ASSERT_TRUE(Key(QStringLiteral("Return")));
            },
            [&](QWidget& box) {  // "tour.bmp does not exist yet ..." Yes
                ExpectFixedDialog(box);
                ShotOf(QStringLiteral("message-box"));
                ASSERT_TRUE(Key(QStringLiteral("Return")));
            },
        });
        ASSERT_TRUE(Key(QStringLiteral("ctrl+s")));
        ASSERT_TRUE(WaitUntil([&steps] { return steps.Done(); }, 15000));
    }
    ASSERT_TRUE(KeyboardBackToFrame());
    QFile bmp(QString::fromStdString(saved + ".bmp"));
    ASSERT_TRUE(WaitUntil([&] { return bmp.exists() && bmp.size() > 54; }));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray header = bmp.read(26);
    auto field = [&header](int at) {
        return qint32(quint8(header[at]) | quint8(header[at + 1]) << 8 | quint8(header[at + 2]) << 16 |
                      quint8(header[at + 3]) << 24);
    };
    EXPECT_EQ(field(18), View()->m_hWnd->clientWidth);
    EXPECT_EQ(std::abs(field(22)), View()->m_hWnd->clientHeight);

    // Print Preview opens (on the PDF-file printer, the one there is), and
    // Escape leaves it.
    ASSERT_TRUE(real_printing::ChooseMenuItem(window, QStringLiteral("&File"), ID_FILE_PRINT_PREVIEW));
    ASSERT_TRUE(WaitUntil([this] { return Frame()->IsInPreviewMode() != FALSE; }, 15000));
    ShotOf(QStringLiteral("print-preview"));
    ASSERT_TRUE(Key(QStringLiteral("Escape")));
    ASSERT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));

    // Print Setup, and the print dialog, each cancelled.
    {
        real_files::ModalSteps steps({[&](QWidget& setup) {
            ExpectFixedDialog(setup);
            ShotOf(QStringLiteral("print-setup"));
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
        }});
        ASSERT_TRUE(real_printing::ChooseMenuItem(window, QStringLiteral("&File"), ID_FILE_PRINT_SETUP));
        ASSERT_TRUE(WaitUntil([&steps] { return steps.Done(); }, 15000));
    }
    ASSERT_TRUE(KeyboardBackToFrame());
    {
        real_files::ModalSteps steps({[&](QWidget& print) {
            ExpectFixedDialog(print);
            ShotOf(QStringLiteral("print-dialog"));
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
        }});
        ASSERT_TRUE(Key(QStringLiteral("ctrl+p")));
        ASSERT_TRUE(WaitUntil([&steps] { return steps.Done(); }, 15000));
    }
    ASSERT_TRUE(KeyboardBackToFrame());

    // The About box.
    {
        real_files::ModalSteps steps({[&](QWidget& about) {
            ExpectFixedDialog(about);
            ShotOf(QStringLiteral("about"));
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
        }});
        ASSERT_TRUE(Key(QStringLiteral("alt+h")));
        ASSERT_TRUE(Key(QStringLiteral("a")));
        ASSERT_TRUE(WaitUntil([&steps] { return steps.Done(); }, 15000));
    }
    EXPECT_FALSE(Iconic(window->winId()));
    EXPECT_TRUE(window->isVisible() && !window->isMinimized());
}

}  // namespace
}  // namespace app_test
