// A print server that takes connections and never answers, under a user's
// hands: Print, Print Preview and Print Setup each say so, or show what
// they can without the server, within a few seconds, and the window goes on
// answering the user while the server is asked.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/core/CommandIds.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrintSetupDialog.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/ScopedPrinterChoice.h"
#include "tests/print/ScopedCupsServer.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/support/DesktopAppFixture.h"
#include "tests/support/InputSync.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"
#include "tests/support/SilentPrintServer.h"
#include "view/QuelmarView.h"

namespace real_printing {
namespace {

using namespace real_input;

// Each command shows its message, its dialog or its page within this.
constexpr qint64 kShownMilliseconds = 10000;
// The longest the window may stop turning its events while the server is
// asked: a person would see it hang.
constexpr qint64 kLongestStall = 1000;
// Long enough for every case; short enough that a program stuck on it is
// let go (and the case fails on its bound) well within the suite's time.
constexpr auto kServerLifetime = std::chrono::seconds(60);

// A modal window that showed, and how it was answered.
struct Shown {
    enum class Kind { Message, PrintDialog, PrintSetup, Other } kind;
    QString text;      // a message's text
    int printers = 0;  // the printers a dialog offered
    qint64 at = 0;     // milliseconds after the command
};

// Answers every modal window that shows, one after the other, as a person
// would: a message with Return, a dialog with Escape.
class ModalLog {
public:
    explicit ModalLog(const QElapsedTimer& clock) : clock_(clock)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(50);
    }

    const std::vector<Shown>& Windows() const { return shown_; }

private:
    void Poll()
    {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (answering_ || !modal || !modal->isVisible() || modal == last_)
            return;
        answering_ = true;
        last_ = modal;
        Shown shown{Shown::Kind::Other, {}, 0, clock_.elapsed()};
        QString key = QStringLiteral("Escape");
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            shown.kind = Shown::Kind::Message;
            shown.text = message->text();
            key = QStringLiteral("Return");
        } else if (auto* setup = dynamic_cast<platform::print::PrintSetupDialog*>(modal.data())) {
            shown.kind = Shown::Kind::PrintSetup;
            shown.printers = setup->PrinterBox()->count();
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
            shown.kind = Shown::Kind::PrintDialog;
            if (auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers")))
                shown.printers = printers->count();
        }
        shown_.push_back(shown);
        // Held while it is answered; one left open is closed at the hold's end.
        const ModalHold hold(modal);
        WaitUntil([&modal] { return !modal || modal->isActiveWindow(); }, 3000);
        Synced();
        Screenshot(ScreenshotPath(QStringLiteral("silent-server-%1").arg(shown_.size())));
        if (modal && !(Key(key) && WaitUntil([&modal] { return !modal || !modal->isVisible(); })) && modal)
            ADD_FAILURE() << "a modal window did not close on " << key.toStdString();
        answering_ = false;
    }

    const QElapsedTimer& clock_;
    QTimer timer_;
    QPointer<QWidget> last_;
    std::vector<Shown> shown_;
    bool answering_ = false;
};

// The longest time the event loop went without turning, from when it is made.
class StallWatch {
public:
    StallWatch()
    {
        since_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, since_.restart()); });
        timer_.start(20);
    }
    qint64 Longest() const { return std::max(longest_, since_.elapsed()); }
    void Stop() { timer_.stop(); }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

enum class Chosen { Nothing, PdfFile };

struct SilentCase {
    const char* name;
    UINT command;
    Chosen chosen;
    // What shows, in order; the dialogs offer the PDF-file printer alone.
    std::vector<Shown::Kind> shown;
    const char* said;  // in the message, after the server's address
    bool previewOpens;
};

const SilentCase kSilentCases[] = {
    {"print",
     ID_FILE_PRINT,
     Chosen::Nothing,
     {Shown::Kind::Message, Shown::Kind::PrintDialog},
     " does not answer, so its printers cannot be offered",
     false},
    {"print_preview_on_the_default_printer",
     ID_FILE_PRINT_PREVIEW,
     Chosen::Nothing,
     {Shown::Kind::Message},
     " does not answer, so there is no default printer",
     false},
    {"print_preview_on_the_pdf_file_printer", ID_FILE_PRINT_PREVIEW, Chosen::PdfFile, {}, "", true},
    {"print_setup",
     ID_FILE_PRINT_SETUP,
     Chosen::Nothing,
     {Shown::Kind::Message, Shown::Kind::PrintSetup},
     " does not answer, so its printers cannot be offered",
     false},
};

class SilentServerInput : public app_test::DesktopAppFixture, public ::testing::WithParamInterface<SilentCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Runs()) << server_.Failure();
        cups_ = std::make_unique<print_test::ScopedCupsServer>(server_.Address(), settings_.path().toStdString());
        ASSERT_TRUE(StartApp());
        auto* view = dynamic_cast<CQuelmarView*>(View());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitUntil([view] { return view->m_dib.m_pBits != nullptr; })) << "the view never painted";
    }

    void TearDown() override
    {
        DesktopAppFixture::TearDown();
        cups_.reset();
    }

    QWidget* Window() const { return platform::WidgetOf(Frame()); }

    // A menu of the menu bar opens on a click and closes on Escape.
    bool MenuAnswers(const QString& title)
    {
        auto* bar = Window()->findChild<QMenuBar*>();
        QAction* menu = nullptr;
        for (QAction* action : bar ? bar->actions() : QList<QAction*>()) {
            if (action->text() == title)
                menu = action;
        }
        if (!menu || !menu->menu())
            return false;
        QMenu* items = menu->menu();
        // Escape closes the menu and leaves the bar with the keys; a second
        // one gives them back to the window.
        return Click(OnScreen(bar, bar->actionGeometry(menu).center())) &&
               WaitUntil([items] { return items->isVisible(); }, 1500) && Key(QStringLiteral("Escape")) &&
               WaitUntil([items] { return !items->isVisible(); }, 1500) && Key(QStringLiteral("Escape")) &&
               WaitUntil([bar] { return !bar->hasFocus(); }, 1500);
    }

    // Nothing chosen yet in this run of the program, and what the test
    // chooses ends with it.
    platform::print::ScopedPrinterChoice printerChoice_;
    quelmar_test::SilentPrintServer server_{kServerLifetime};
    QTemporaryDir settings_;
    std::unique_ptr<print_test::ScopedCupsServer> cups_;
};

TEST_P(SilentServerInput, EachCommandAnswersWithinItsBoundAndTheWindowMeanwhile)
{
    const SilentCase& c = GetParam();
    // Starting asks nothing of the print server.
    EXPECT_EQ(server_.Connections(), 0);
    if (c.chosen == Chosen::PdfFile) {
        platform::print::PrinterChoice pdf;
        pdf.kind = platform::print::PrinterChoice::Kind::PdfFile;
        pdf.outputFile = settings_.filePath(QStringLiteral("page.pdf")).toStdString();
        platform::print::ChosenPrinter() = pdf;
    }

    QElapsedTimer clock;
    clock.start();
    ModalLog log(clock);
    StallWatch stalls;
    if (c.command == ID_FILE_PRINT)
        ASSERT_TRUE(Key(QStringLiteral("ctrl+p")));
    else
        ASSERT_TRUE(ChooseMenuItem(Window(), QStringLiteral("&File"), c.command));

    // While the server is asked the status bar says so, and the window
    // answers the user.
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetMessageText().Str().find("Asking the print server") == 0; },
                          2000))
        << Frame()->GetMessageText().Str();
    EXPECT_TRUE(MenuAnswers(QStringLiteral("&View"))) << "the View menu did not open and close while waiting";

    const auto done = [&] {
        return log.Windows().size() >= c.shown.size() && !QApplication::activeModalWidget() &&
               (!c.previewOpens || Frame()->IsInPreviewMode());
    };
    ASSERT_TRUE(WaitUntil(done, int(kShownMilliseconds) * 2)) << "shown " << log.Windows().size();
    const qint64 finished = clock.elapsed();
    stalls.Stop();
    Screenshot(ScreenshotPath(QStringLiteral("silent-server-") + c.name));

    EXPECT_GT(server_.Connections(), 0);
    EXPECT_LT(stalls.Longest(), kLongestStall);
    ASSERT_EQ(log.Windows().size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        const Shown& shown = log.Windows()[i];
        EXPECT_EQ(shown.kind, c.shown[i]) << i;
        EXPECT_LT(shown.at, kShownMilliseconds) << i;
        if (shown.kind == Shown::Kind::Message) {
            const QString words = QString::fromStdString(server_.Address()) + QString::fromUtf8(c.said);
            EXPECT_TRUE(shown.text.contains(words)) << shown.text.toStdString();
        } else {
            // The dialog offers the PDF-file printer alone.
            EXPECT_EQ(shown.printers, 1);
        }
    }
    if (c.previewOpens) {
        EXPECT_LT(finished, kShownMilliseconds);
        // Drawn, and so there for its keys.
        platform::print::PreviewPane* pane = platform::print::PreviewPaneOf(*Frame());
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(WaitUntil([pane] { return pane->isVisible() && pane->PagesDrawn() > 0; }));
        ASSERT_TRUE(Synced());
        ASSERT_TRUE(Key(QStringLiteral("Escape")));
        EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
    }
    EXPECT_FALSE(Frame()->IsInPreviewMode());
    // The status bar no longer says it waits.
    EXPECT_EQ(Frame()->GetMessageText().Str().find("Asking"), std::string::npos);
    // A cancelled Print Setup keeps the choice there was.
    EXPECT_EQ(platform::print::ChosenPrinter().kind, c.chosen == Chosen::PdfFile
                                                         ? platform::print::PrinterChoice::Kind::PdfFile
                                                         : platform::print::PrinterChoice::Kind::SystemDefault);
}

INSTANTIATE_TEST_SUITE_P(Commands, SilentServerInput, ::testing::ValuesIn(kSilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace real_printing
