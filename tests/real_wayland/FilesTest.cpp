// Saving and previewing on a Wayland desktop, by the keys a person presses:
// the Save dialog and its questions, an error's message box, which opens over
// the frame it answers, transient for it, and Print Preview's page.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>
#include <filesystem>

#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "tests/real_files/ModalSteps.h"
#include "tests/real_wayland/WestonDesktop.h"
#include "tests/support/RealInput.h"
#include "tests/support/SavedPicture.h"
#include "tests/support/Scratch.h"
#include "view/QuelmarView.h"

namespace real_wayland {
namespace {

using real_files::ModalSteps;
using real_input::Key;
using real_input::Type;
using real_input::WaitUntil;
namespace fs = std::filesystem;

class Files : public WestonDesktop {
protected:
    void SetUp() override
    {
        fs::current_path(folder.Path());  // where the dialogs open
        ASSERT_TRUE(StartApp());
        view = dynamic_cast<CQuelmarView*>(View());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitUntil([this] { return view->m_dib.m_pBits != nullptr; })) << "the view never painted";
    }

    // Presses the keys on the frame and waits until each modal window the
    // command opens has had its step.
    void Command(const char* keys, std::vector<ModalSteps::Step> steps)
    {
        ModalSteps modals(std::move(steps));
        ASSERT_TRUE(Key(QString::fromLatin1(keys)));
        ASSERT_TRUE(WaitUntil([&modals] { return modals.Done(); }, 20000)) << keys << ": a window never opened";
        EXPECT_TRUE(modals.Unexpected().empty()) << modals.Unexpected().front().toStdString();
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; })) << keys;
    }

    // Where the frame's inside lies on the screen, found by its menu bar.
    std::optional<QRect> FrameOnScreen() const
    {
        auto* frame = qobject_cast<QMainWindow*>(Window());
        const std::optional<QRect> menu = OnScreen(frame->menuBar());
        if (!menu)
            return std::nullopt;
        return QRect(menu->topLeft() - frame->menuBar()->mapTo(frame, QPoint()), frame->size());
    }

    quelmar_test::CurrentDirectoryGuard directory;
    quelmar_test::ScratchFolder folder;
    CQuelmarView* view = nullptr;
};

TEST_F(Files, AnErrorBoxOpensOverTheFrameAndASaveWritesThePicture)
{
    const std::optional<QRect> frame = FrameOnScreen();
    ASSERT_TRUE(frame.has_value()) << "the frame does not show";
    Command("ctrl+s", {
                          [](QWidget&) {
                              ASSERT_TRUE(Type(QStringLiteral("/proc/pic")));
                              ASSERT_TRUE(Key(QStringLiteral("Return")));
                          },
                          [](QWidget&) { ASSERT_TRUE(Key(QStringLiteral("Return"))); },  // create it? Yes
                          [&](QWidget& error) {
                              // Transient for the frame, which is what a
                              // compositor places it by; weston itself
                              // places every window by its own rule.
                              EXPECT_EQ(error.windowHandle()->transientParent(), Window()->windowHandle());
                              const std::optional<QRect> box = OnScreen(&error);
                              SaveScreen(Screen(), QStringLiteral("error-box.png"));
                              EXPECT_TRUE(box.has_value()) << "the box does not show whole";
                              if (box) {
                                  EXPECT_TRUE(frame->contains(*box)) << "the box opens beside the frame";
                              }
                              ASSERT_TRUE(Key(QStringLiteral("Return")));
                          },
                      });
    EXPECT_FALSE(fs::exists("/proc/pic.bmp"));
    const std::string good = folder / "good";
    Command("ctrl+s", {
                          [&](QWidget&) {
                              ASSERT_TRUE(Type(QString::fromStdString(good)));
                              ASSERT_TRUE(Key(QStringLiteral("Return")));
                          },
                          [](QWidget&) { ASSERT_TRUE(Key(QStringLiteral("Return"))); },  // create it? Yes
                      });
    quelmar_test::ExpectSavedPicture(good + ".bmp", view->m_dib);
}

TEST_F(Files, PrintPreviewShowsThePageAndEscapeLeavesIt)
{
    // The File menu by its letter, Print Preview by its own. The keys are
    // held until the menu shows, as a hand holds them: weston takes back a
    // menu that opens only after the keys that opened it were let go (the
    // menu's grab names a press that is no longer the last), which a busy
    // machine makes likely when the keys are only tapped.
    ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keydown"), QStringLiteral("alt+f")}));
    const bool opened = WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keyup"), QStringLiteral("f")}));
    ASSERT_TRUE(real_input::Xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
    ASSERT_TRUE(opened) << "the File menu did not open";
    // Without a printer chosen yet the preview asks for one first: the
    // PDF-file printer it offers is taken.
    ModalSteps modals({[](QWidget&) { ASSERT_TRUE(Key(QStringLiteral("Return"))); }});
    ASSERT_TRUE(Key(QStringLiteral("v")));
    ASSERT_TRUE(WaitUntil([this] { return Frame()->IsInPreviewMode() && Frame()->GetPreviewPane(); }))
        << "the preview did not open";
    platform::print::PreviewPane* pane = platform::print::PreviewPaneOf(*Frame());
    ASSERT_TRUE(WaitUntil([pane] { return pane->isVisible() && pane->PagesDrawn() > 0; }))
        << "the preview draws no page";
    // The page shows on the screen as the preview draws it.
    EXPECT_TRUE(OnScreen(pane).has_value()) << "the preview does not show";
    SaveScreen(Screen(), QStringLiteral("print-preview.png"));
    ASSERT_TRUE(Key(QStringLiteral("Escape")));
    EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
}

}  // namespace
}  // namespace real_wayland
