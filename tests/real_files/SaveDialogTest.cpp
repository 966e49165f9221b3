// File > Save and File > Open as a person uses them: the keys, the dialogs,
// their questions and the error message, all answered by real key presses
// through the X server.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "platform/framework/WndWidget.h"
#include "tests/real_files/ModalSteps.h"
#include "tests/support/DesktopAppFixture.h"
#include "tests/support/RealInput.h"
#include "tests/support/SavedPicture.h"
#include "tests/support/Scratch.h"
#include "view/QuelmarView.h"

namespace app_test {
namespace {

using namespace real_input;
using quelmar_test::CurrentDirectoryGuard;
using quelmar_test::ReadBytes;
using quelmar_test::ScratchFolder;
using quelmar_test::WriteBytes;
using real_files::BoxText;
using real_files::DefaultButtonText;
using real_files::ModalSteps;
namespace fs = std::filesystem;

// The screenshots go under QUELMAR_BINARY_DIR, apart from the scratch folder, whose exact contents
// a test compares. create_directories accepts a folder that is already there.
QString ShotPath(const QString& name)
{
    const QString folder = QStringLiteral(QUELMAR_BINARY_DIR "/Testing/real_files");
    fs::create_directories(folder.toStdString());
    return folder + QLatin1Char('/') + name;
}

class RealFiles : public DesktopAppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::is_directory(folder.Path()));
        fs::current_path(folder.Path());  // where the dialogs open
        ASSERT_TRUE(StartApp());
        view = dynamic_cast<CQuelmarView*>(View());
        ASSERT_NE(view, nullptr);
        // ExpectThePicture reads pixels through m_pBits, so no test starts while it is still null.
        ASSERT_TRUE(WaitUntil([this] { return view->m_dib.m_pBits != nullptr; })) << "the view never painted";
    }

    bool Activate()
    {
        QWidget* window = platform::WidgetOf(Frame());
        window->activateWindow();
        // activateWindow only asks; the window manager grants the focus later, and keys sent
        // before that could go to another window.
        return WaitUntil([window] { return window->isActiveWindow(); });
    }

    // Presses the keys on the frame and waits until the command they start
    // has ended and each of its modal windows had its step.
    void Command(const char* keys, std::vector<ModalSteps::Step> steps)
    {
        ModalSteps modals(std::move(steps));
        ASSERT_TRUE(Activate());
        ASSERT_TRUE(Key(keys));
        // The command ran inside the key's handling, its modals too: a step
        // still waiting now is one whose window never opened.
        ASSERT_TRUE(WaitUntil([&modals] { return modals.Done(); })) << keys << ": a window it expected never opened";
        EXPECT_TRUE(modals.Unexpected().empty()) << modals.Unexpected().front().toStdString();
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; })) << keys;
    }

    CurrentDirectoryGuard directory;
    ScratchFolder folder;
    CQuelmarView* view = nullptr;
};

// Waits until the file dialog lists its folder with these entries among the
// rows, each with its type found (where reading an entry stops the program,
// it stops before this holds).
::testing::AssertionResult Lists(QFileDialog& dialog, const QStringList& names)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!model)
        return ::testing::AssertionFailure() << "the dialog has no listing of files";
    QStringList missing;
    const bool listed = WaitUntil([&] {
        missing.clear();
        const QModelIndex folder = view->rootIndex();
        for (const QString& name : names) {
            const QModelIndex entry = model->index(QDir(model->filePath(folder)).filePath(name));
            if (!entry.isValid() || entry.parent() != folder || model->type(entry).isEmpty())
                missing << name;
        }
        return missing.isEmpty();
    });
    if (listed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the dialog on " << model->filePath(view->rootIndex()).toStdString()
                                         << " does not list " << missing.join(", ").toStdString();
}

// A box the program shows answers its frame: transient for it, so that the
// window manager keeps the two together, and centred over it.
void ExpectOwnedByTheFrame(QWidget& box, QWidget& frame)
{
    ASSERT_NE(box.windowHandle(), nullptr);
    EXPECT_EQ(box.windowHandle()->transientParent(), frame.windowHandle());
    const QPoint offset = box.frameGeometry().center() - frame.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 32) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 32) << offset.y();
}

TEST_F(RealFiles, ASaveIntoAFolderThatCannotTakeItSaysWhyThenASaveElsewhereWorks)
{
    std::vector<std::string> said;
    Command("ctrl+s", {
                          [](QWidget&) {
                              ASSERT_TRUE(Type("/proc/pic"));
                              ASSERT_TRUE(Key("Return"));
                          },
                          [&](QWidget& question) {  // create it? Yes
                              said.push_back(BoxText(question));
                              ASSERT_TRUE(Key("Return"));
                          },
                          [&](QWidget& error) {
                              said.push_back(BoxText(error));
                              ExpectOwnedByTheFrame(error, *platform::WidgetOf(Frame()));
                              Screenshot(ShotPath("error-proc.png"));
                              ASSERT_TRUE(Key("Return"));
                          },
                      });
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "pic.bmp does not exist yet.\nDo you want to create it?");
    EXPECT_EQ(said[1], "/proc/pic.bmp could not be created: No such file or directory.");
    EXPECT_FALSE(fs::exists("/proc/pic.bmp"));
    EXPECT_EQ(fs::current_path(), "/proc") << "the dialog left the chosen folder current";

    // The next Save opens on /proc, where listing it once stopped the program.
    const std::string good = folder / "good";
    Command("ctrl+s", {
                          [&](QWidget& dialog) {
                              auto* files = qobject_cast<QFileDialog*>(&dialog);
                              ASSERT_NE(files, nullptr);
                              ASSERT_TRUE(Lists(*files, {"self", "sys"}));
                              Screenshot(ShotPath("save-on-proc.png"));
                              ASSERT_TRUE(Type(QString::fromStdString(good)));
                              ASSERT_TRUE(Key("Return"));
                          },
                          [](QWidget&) { ASSERT_TRUE(Key("Return")); },  // create it? Yes
                      });
    quelmar_test::ExpectSavedPicture(good + ".bmp", view->m_dib);
}

TEST_F(RealFiles, TheKeysComeBackToTheWindowAfterEverySave)
{
    QWidget* window = platform::WidgetOf(Frame());
    ASSERT_TRUE(Activate());
    const auto windowHasTheKeys = [window] {
        const QWidget* focus = QApplication::focusWidget();
        return window->isActiveWindow() && focus && focus->window() == window;
    };
    // Each save under a new name, its question answered a moment after the
    // dialog: the window is never clicked or activated by the test again.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string name = folder / ("saved" + std::to_string(round));
        ModalSteps modals({
            [&](QWidget&) {
                ASSERT_TRUE(Type(QString::fromStdString(name)));
                ASSERT_TRUE(Key("Return"));
            },
            [](QWidget&) { ASSERT_TRUE(Key("Return")); },  // create it? Yes
        });
        ASSERT_TRUE(Key("ctrl+s"));
        ASSERT_TRUE(WaitUntil([&modals] { return modals.Done(); }, 20000));
        EXPECT_TRUE(modals.Unexpected().empty());
        EXPECT_TRUE(WaitUntil(windowHasTheKeys, 3000)) << "the window did not get the keys back";
        EXPECT_TRUE(WaitUntil([&name] { return fs::exists(name + ".bmp"); }));
    }
    // The next key reaches the program at once, without a click.
    QString opened;
    ModalSteps open({[&opened](QWidget& dialog) {
        opened = dialog.windowTitle();
        ASSERT_TRUE(Key("Escape"));
    }});
    ASSERT_TRUE(Key("ctrl+o"));
    EXPECT_TRUE(WaitUntil([&open] { return open.Done(); }, 10000)) << "Ctrl+O did nothing";
    EXPECT_FALSE(opened.isEmpty());
    EXPECT_TRUE(WaitUntil(windowHasTheKeys, 3000)) << "the window did not get the keys back from Open";
}

TEST_F(RealFiles, BothReplaceQuestionsAnswerNoToTheEnterKey)
{
    WriteBytes(folder / "picture.bmp", "old");
    struct Case {
        const char* typed;
        bool dialogAsks;  // the dialog's own question, or the command's
    };
    // The dialog's own question about the name typed; the command's own about
    // the name that only the appended extension makes, with no question about
    // the typed name before it (it stands for the file that exists).
    for (const Case c : {Case{"picture.bmp", true}, Case{"picture", false}}) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> replace;
        std::vector<std::string> defaults;
        std::vector<ModalSteps::Step> steps{[&](QWidget&) {
            ASSERT_TRUE(Type(QString::fromStdString(folder / c.typed)));
            ASSERT_TRUE(Key("Return"));
            // Answered No, the dialog's own question leaves it open.
            if (c.dialogAsks) {
                ASSERT_TRUE(Key("Escape"));
            }
        }};
        steps.push_back([&](QWidget& question) {
            replace.push_back(BoxText(question));
            defaults.push_back(DefaultButtonText(question));
            if (!c.dialogAsks)  // the command's own question
                ExpectOwnedByTheFrame(question, *platform::WidgetOf(Frame()));
            Screenshot(ShotPath(QStringLiteral("replace-%1.png").arg(c.dialogAsks ? 0 : 1)));
            ASSERT_TRUE(Key("Return"));
        });
        Command("ctrl+s", std::move(steps));
        ASSERT_EQ(replace.size(), 1u);
        EXPECT_EQ(replace[0], "picture.bmp exists already.\nDo you want to replace it?");
        EXPECT_EQ(defaults[0], "No");
        EXPECT_EQ(ReadBytes(folder / "picture.bmp").size(), 3u) << "Enter replaced the file";
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture.bmp"});
    }
}

TEST_F(RealFiles, ALoopOfSymbolicLinksIsSaidAtOnceAndTheDialogStaysOpen)
{
    fs::create_symlink("loopb.bmp", folder / "loopa.bmp");
    fs::create_symlink("loopa.bmp", folder / "loopb.bmp");
    std::vector<std::string> said;
    Command("ctrl+s", {
                          [&](QWidget&) {
                              ASSERT_TRUE(Type(QString::fromStdString(folder / "loopa.bmp")));
                              ASSERT_TRUE(Key("Return"));
                              // The name is refused; the dialog stays for another.
                              ASSERT_TRUE(Key("Escape"));
                          },
                          [&](QWidget& error) {
                              said.push_back(BoxText(error));
                              Screenshot(ShotPath("loop.png"));
                              ASSERT_TRUE(Key("Return"));
                          },
                      });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "loopa.bmp cannot be used: Too many levels of symbolic links.\nChoose another name.");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"loopa.bmp", "loopb.bmp"}));
}

TEST_F(RealFiles, TheOpenAndSaveDialogsShowTheirColumnsWhole)
{
    WriteBytes(folder / "picture.bmp", std::string(55'345, 'x'));
    WriteBytes(folder / "notes.txt", std::string(1'234'567, 'x'));
    fs::create_directory(folder / "older pictures");
    struct Case {
        const char* keys;
        const char* title;
        int rows;
    };
    for (const Case c : {Case{"ctrl+s", "Save DIB File", 2}, Case{"ctrl+o", "Open", 3}}) {
        SCOPED_TRACE(c.title);
        Command(c.keys, {[&](QWidget& modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(&modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->windowTitle(), c.title);
                    auto* view = dialog->findChild<QTreeView*>("treeView");
                    ASSERT_NE(view, nullptr);
                    ASSERT_TRUE(WaitUntil([view, c] { return view->model()->rowCount(view->rootIndex()) == c.rows; }));
                    const QHeaderView* header = view->header();
                    // The columns are fitted once the folder is listed.
                    WaitUntil([view, header] {
                        for (int column = 0; column < 4; ++column) {
                            if (static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column) >
                                header->sectionSize(column))
                                return false;
                        }
                        return header->length() <= view->viewport()->width();
                    });
                    Screenshot(ShotPath(QStringLiteral("%1-dialog.png").arg(c.keys)));
                    for (int column = 0; column < 4; ++column) {
                        EXPECT_LE(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column),
                                  header->sectionSize(column))
                            << "column " << column << " cuts its texts";
                    }
                    EXPECT_LE(header->length(), view->viewport()->width()) << "the last column is cut";
                    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
                    ASSERT_TRUE(Key("Escape"));
                }});
    }
}

}  // namespace
}  // namespace app_test
