// In a real X server, real key presses (through the XTEST extension) reach
// the frame: accelerators run enabled commands only, menus open by their
// mnemonics, and the CAP and NUM panes follow their lock keys.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/framework/WndWidget.h"
#include "platform/seams/CallTrace.h"
#include "platform/window/KeyboardIndicators.h"
#include "tests/support/AppFixture.h"
#include "tests/support/InputSync.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

// Drives the running application with keys sent by xdotool and checks what its windows, boxes and
// panes show afterwards. The fixture starts and focuses the application, then runs a 50 ms timer
// that notes and rejects modal boxes; tests that answer boxes themselves stop that timer and run
// their own. A test presses a key, then polls here for the effect. Polling runs the Qt event loop
// in slices of up to 20 ms, so the application can react meanwhile. A condition that is already
// true returns at once, and running out of time returns false, which the caller must check.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Returns once the program has handled the key and what it started
// without waiting (a command run, a box shown), not after a guessed time.
void Press(const char* keys)
{
    // Waits for xdotool to exit and takes its exit code, so 0 means the key was sent. A failed
    // assertion here leaves only this function; the calling test carries on.
    ASSERT_EQ(QProcess::execute("xdotool", {"key", keys}), 0) << keys;
    ASSERT_TRUE(real_input::Synced()) << keys;
}

// Lets what is queued run (a box that opens after another closes).
void Settled() { ASSERT_TRUE(real_input::Synced()); }

class Keyboard : public AppFixture {
protected:
    void SetUp() override
    {
        // xdotool's keys go to the X server, so the tests mean nothing under another Qt platform
        // plugin.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(StartApp());
        ASSERT_TRUE(Activate());
        // Every modal box that opens is noted and dismissed.
        connect_ = new QTimer;
        // The timer keeps firing inside a modal box's own event loop, which is how a box that
        // blocks the program still gets dismissed.
        QObject::connect(connect_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalTitles_.push_back(modal->windowTitle().toStdString());
                // Queued, so the box closes after this handler has returned. A box still open at
                // the next tick is noted again.
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            }
        });
        connect_->start(50);
    }
    void TearDown() override
    {
        // Goes first, because its handler uses the fixture and must not fire while the application
        // is being taken down.
        delete connect_;
        AppFixture::TearDown();
    }

    // With no window manager, nothing gives the frame the focus back once a
    // dialog has closed: the test does.
    bool Activate()
    {
        QWidget* window = platform::WidgetOf(Frame());
        window->activateWindow();
        // Activation is only a request to the X server; the window counts as active once the
        // answering event has been processed.
        return WaitUntil([window] { return window->isActiveWindow(); });
    }

    // Owned by the fixture. It stays null if SetUp stops early, and deleting null does nothing.
    QTimer* connect_ = nullptr;
    // Titles in the order seen; one box can appear more than once.
    std::vector<std::string> modalTitles_;
};

TEST_F(Keyboard, AcceleratorsOpenTheirDialogs)
{
    struct Case {
        const char* keys;
        const char* title;
    };
    const Case cases[] = {{"ctrl+s", "Save DIB File"}, {"ctrl+o", "Open"}, {"ctrl+p", "Print"}};
    for (const Case& c : cases) {
        // Drops the previous case's title, which would otherwise satisfy the wait below at once.
        modalTitles_.clear();
        ASSERT_TRUE(Activate());
        Press(c.keys);
        EXPECT_TRUE(WaitUntil([this] { return !modalTitles_.empty(); })) << c.keys;
        // Lets the queued reject run, so the dialog is gone before the next case asks for the
        // focus.
        Settled();
        ASSERT_FALSE(modalTitles_.empty()) << c.keys;
        // The first title is the one the key opened; later entries may be repeats.
        EXPECT_EQ(modalTitles_.front(), c.title) << c.keys;
        EXPECT_NE(theApp.m_pMainWnd, nullptr);
    }
}

TEST_F(Keyboard, CtrlSSavesThroughTheRealDialog)
{
    quelmar_test::ScratchFolder folder;
    const QString folderPath = QString::fromStdString(folder.Path().string());
    const QString path = QString::fromStdString(folder / "typed");
    // This test answers the boxes itself: the name in the file dialog, Yes
    // to the question whether to create it.
    connect_->stop();
    QTimer answer;
    std::vector<std::string> questions;
    // Works in steps, one per tick: set the folder, type the name and accept, then answer the
    // question that follows.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            EXPECT_EQ(files->windowTitle(), "Save DIB File");
            EXPECT_EQ(files->fileMode(), QFileDialog::AnyFile);
            // Typed as a user types it: the folder, then the name in its field.
            if (QDir(files->directory()) != QDir(folderPath)) {
                files->setDirectory(folderPath);
                return;
            }
            // The object name Qt gives the name field in its own, non-native file dialog.
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText("typed");
            // Queued, because accepting may open a message box with its own event loop. Called
            // directly, this handler would still be running, and Qt does not fire a timer again
            // until its handler returns.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions.push_back(box->text().toStdString());
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
    });
    answer.start(50);
    ASSERT_TRUE(Activate());
    Press("ctrl+s");
    // The name was typed without an extension, so this also checks that .bmp is appended.
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo::exists(path + ".bmp"); }, 5000));
    Settled();
    EXPECT_EQ(questions.size(), 1u);
    const QImage saved(path + ".bmp", "BMP");
    EXPECT_FALSE(saved.isNull());
    RECT client{};
    Frame()->GetActiveView()->GetClientRect(&client);
    // The client rectangle starts at 0,0, so right and bottom are its width and height.
    EXPECT_EQ(saved.size(), QSize(client.right, client.bottom));
}

TEST_F(Keyboard, CtrlSOntoAFifoSaysItIsNoRegularFileWithoutOfferingToReplaceIt)
{
    // Typed whole, and reached only by the appended extension.
    for (const char* typed : {"pipe.bmp", "pipe"}) {
        // A new folder for each name, so neither pass sees the other's files.
        const quelmar_test::ScratchFolder dirFolder;
        const QDir dir(QString::fromStdString(dirFolder.Path().string()));
        const std::string fifo = dir.filePath("pipe.bmp").toStdString();
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        connect_->stop();
        QTimer answer;
        std::vector<std::string> shown;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (QDir(files->directory()) != QDir(dir.path())) {
                    files->setDirectory(dir.path());
                    return;
                }
                auto* name = files->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setText(typed);
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.push_back(box->text().toStdString());
                // An offer to replace would be accepted here, but its text is already noted and
                // fails the check below.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
                else
                    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
            }
        });
        answer.start(50);
        ASSERT_TRUE(Activate());
        Press("ctrl+s");
        // Looks at the latest text, since another box could come before the refusal.
        EXPECT_TRUE(WaitUntil([&] { return !shown.empty() && shown.back().find("regular") != std::string::npos; },
                              5000))
            << typed;
        Settled();
        for (const std::string& text : shown)
            EXPECT_EQ(text.find("replace"), std::string::npos) << typed << ": " << text;
        ASSERT_FALSE(shown.empty()) << typed;
        EXPECT_EQ(shown.back(), fifo + " is not a regular file, so it cannot hold a picture.") << typed;
        // The FIFO must survive with nothing beside it. QDir lists a FIFO only with the System
        // flag, and Hidden would reveal a leftover dot file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"pipe.bmp"});
        // The handler refers to this pass's locals, so it stops before they go, and the fixture's
        // timer takes over again.
        answer.stop();
        connect_->start(50);
    }
}

TEST_F(Keyboard, CtrlNRunsNewAndTheEditKeysDoNothing)
{
    platform::seams::ScopedCallTrace tracing;
    Press("ctrl+n");
    Settled();
    const std::vector<std::string> trace = tracing.Take();
    // The trace may hold other calls too, so the name is searched for rather than compared with
    // the whole.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "OnFileNew"), trace.end());
    for (const char* keys : {"ctrl+z", "ctrl+x", "ctrl+c", "ctrl+v", "alt+BackSpace", "shift+Delete", "ctrl+Insert",
                             "shift+Insert", "F6", "shift+F6"}) {
        Press(keys);
    }
    Settled();
    // The fixture's timer ran throughout, so an empty list means it saw no modal box for any of
    // these keys.
    EXPECT_TRUE(modalTitles_.empty());
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(Frame()->GetWindowText().Str(), "Untitled - Quelmar");
}

TEST_F(Keyboard, MenusOpenByTheirMnemonics)
{
    struct Case {
        const char* keys;
        const char* title;
    };
    for (const Case& c :
         {Case{"alt+f", "&File"}, Case{"alt+e", "&Edit"}, Case{"alt+v", "&View"}, Case{"alt+h", "&Help"}}) {
        Press(c.keys);
        ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
            << c.keys;
        // A menu's title keeps the & that marks its mnemonic.
        EXPECT_EQ(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), c.title);
        // The first Escape closes the popup; the second leaves the menu bar if it still holds the
        // keyboard.
        Press("Escape");
        Press("Escape");
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; })) << c.keys;
    }
}

TEST_F(Keyboard, TheCapAndNumPanesFollowTheirLockKeys)
{
    auto* statusBar = dynamic_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(statusBar, nullptr);
    const auto caps = [] { return platform::ReadKeyboardIndicators().capsLock; };
    const auto num = [] { return platform::ReadKeyboardIndicators().numLock; };
    const struct {
        const char* key;
        bool (*state)();
    } keys[] = {{"Caps_Lock", caps}, {"Num_Lock", num}};
    for (const auto& k : keys) {
        // A lock may already be on, so the expected state is worked out from here. Two presses
        // bring it back.
        const bool startsOn = k.state();
        for (int press = 1; press <= 2; ++press) {
            Press(k.key);
            // Odd presses flip the starting state and even ones restore it. Starting off, press 1
            // gives true != false, on, and press 2 gives false != false, off; starting on, the
            // results are reversed.
            const bool on = (press % 2 == 1) != startsOn;
            ASSERT_TRUE(WaitUntil([&] { return k.state() == on; })) << k.key << " " << press;
            // Runs the idle work by hand, so the panes are brought up to date before they are
            // read.
            theApp.OnIdle(0);
            // Each pane shows its own key's state, whichever key was pressed.
            EXPECT_EQ(statusBar->GetPaneText(1).Str(), caps() ? "CAP" : "") << k.key << " " << press;
            EXPECT_EQ(statusBar->GetPaneText(2).Str(), num() ? "NUM" : "") << k.key << " " << press;
            EXPECT_EQ(statusBar->IsPaneOn(1), caps() ? TRUE : FALSE) << k.key << " " << press;
        }
    }
}

}  // namespace
}  // namespace app_test
