// What the running program does when the world fails it: files that cannot
// be written or read, a full disk, a window too large for its image, no
// OpenGL, no printer, a settings file that is not text. Each case says what
// the user is told, checks that nothing that was there is lost, and then the
// program must still paint, capture and save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/gl/EglDisplay.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PageDc.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/RecordingDc.h"
#include "platform/print/ScopedPrinterChoice.h"
#include "platform/seams/FileDialogAnswers.h"
#include "platform/seams/MessageBoxAnswers.h"
#include "platform/seams/PrintDialogRuns.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Scratch.h"
#include "view/QuelmarView.h"

namespace fault_test {
namespace {

namespace fs = std::filesystem;
using platform::seams::FileDialogAnswer;
using platform::seams::FileDialogRequest;
using quelmar_test::BecomeNobody;
using quelmar_test::ChildResult;
using quelmar_test::CurrentDirectoryGuard;
using quelmar_test::ReadBytes;
using quelmar_test::RunInChild;
using quelmar_test::ScratchFolder;
using quelmar_test::WriteBytes;

constexpr char kEarlierPicture[] = "the earlier picture";

// What a case saw: every message shown, in order, and whether everything
// that was there before is still there.
struct Outcome {
    std::vector<std::string> messages;
    bool nothingLost = false;
};

constexpr char kSeparator = '\x1e';

std::string Encode(const Outcome& outcome)
{
    std::string text(1, outcome.nothingLost ? '1' : '0');
    for (const std::string& message : outcome.messages)
        text += kSeparator + message;
    return text;
}

Outcome Decode(const std::string& text)
{
    Outcome outcome;
    outcome.nothingLost = !text.empty() && text[0] == '1';
    for (std::size_t start = text.find(kSeparator); start != std::string::npos;) {
        const std::size_t end = text.find(kSeparator, start + 1);
        outcome.messages.push_back(text.substr(start + 1, end == std::string::npos ? end : end - start - 1));
        start = end;
    }
    return outcome;
}

// The outcome a child process sent back; a child that could not take on its
// conditions fails the case, it is never skipped.
Outcome FromChild(const ChildResult& result)
{
    EXPECT_TRUE(result.exited) << "the child process died";
    EXPECT_FALSE(result.SetUpFailed()) << "the child process could not set up its conditions";
    EXPECT_EQ(result.status, 0);
    return Decode(result.report);
}

class Faults;

struct FaultCase {
    const char* name;
    // The world the program starts in; nullptr for the usual one.
    void (*environment)(Faults&);
    // Sets the fault up and meets it through the program's own commands.
    Outcome (*meet)(Faults&);
    // A text the last message must hold (the file or folder concerned), or
    // nullptr where the documented behaviour shows no message.
    const char* messageNames;
};

class Faults : public app_test::AppFixture, public ::testing::WithParamInterface<FaultCase> {
public:
    void SetUp() override
    {
        if (GetParam().environment)
            GetParam().environment(*this);
        ASSERT_TRUE(StartApp());
        ASSERT_TRUE(FindView());
        ShowAt(64, 48);
        shownAtStart = std::exchange(shown, {});
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        if (!settingName.empty())
            unsetenv(settingName.c_str());
    }

    bool FindView()
    {
        view = dynamic_cast<CQuelmarView*>(View());
        return view != nullptr;
    }

    // The view's widget takes the size, as when the frame lays it out, and
    // the view paints (and captures) at it.
    void ShowAt(int width, int height)
    {
        HWND hwnd = view->m_hWnd;
        hwnd->widget->resize(width, height);
        platform::SyncClientSize(hwnd, hwnd->widget);
        view->SendMessage(WM_PAINT);
    }

    // Runs a command from the menu; its file dialog answers with what
    // `choose` gives the first time and is cancelled after that. The
    // messages shown meanwhile.
    std::vector<std::string> Run(UINT command, const std::function<std::string()>& choose)
    {
        shown.clear();
        int asked = 0;
        const platform::seams::ScopedFileDialogResponder dialog([&](const FileDialogRequest&) {
            return asked++ == 0 ? FileDialogAnswer{IDOK, choose()} : FileDialogAnswer{};
        });
        Frame()->RunCommand(command);
        return shown;
    }

    std::vector<std::string> RunChoosing(UINT command, const std::string& path)
    {
        return Run(command, [&] { return path; });
    }

    std::string Title() const { return Frame()->GetWindowText().Str(); }
    CMainFrame* MainFrame() const { return Frame(); }
    void EndProgram() { EndApp(); }
    bool StartProgram() { return StartApp() != FALSE; }

    // After the fault: the program paints and captures at a new size, and
    // saves that picture whole.
    void ExpectStillWorking()
    {
        ASSERT_NE(Frame(), nullptr);
        ASSERT_TRUE(FindView());
        ASSERT_TRUE(platform::IsLiveWindow(view->m_hWnd));
        ShowAt(64, 48);
        int width = 0;
        int height = 0;
        view->m_dib.GetSize(width, height);
        EXPECT_EQ(width, 64);
        EXPECT_EQ(height, 48);
        EXPECT_NE(view->m_dib.m_pBits, nullptr);
        const std::string after = folder / "after.bmp";
        RunChoosing(ID_FILE_SAVE, after);
        std::error_code error;
        EXPECT_EQ(fs::file_size(after, error), 54u + 64 * 48 * 4) << error.message();
    }

    // Saving the window's picture as a folder's other users, who may enter it
    // and read it but not write to it.
    void OpenFolderToOthers() const
    {
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    }

    CurrentDirectoryGuard directory;
    ScratchFolder folder;
    CQuelmarView* view = nullptr;
    std::vector<std::string> shown;
    std::vector<std::string> shownAtStart;
    std::string settingName;

private:
    platform::seams::ScopedMessageBoxResponder boxes_{[this](const platform::seams::MessageBoxRequest& request) {
        shown.push_back(request.text);
        return IDYES;  // yes to every question: replace, create
    }};
};

// --- saving ---------------------------------------------------------------

Outcome SaveIntoAMissingFolder(Faults& f)
{
    // The folder current before the dialog must not receive the file either.
    const fs::path before = f.folder.Path() / "before";
    fs::create_directory(before);
    fs::current_path(before);
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_SAVE, f.folder / "missing/picture.bmp");
    outcome.nothingLost = fs::is_empty(before) && !fs::exists(f.folder / "missing");
    return outcome;
}

Outcome SaveIntoAFolderWithoutWriteAccess(Faults& f)
{
    f.OpenFolderToOthers();
    return FromChild(RunInChild([&](bool& setUpFailed) {
        if (!BecomeNobody() || ::access(f.folder.Path().c_str(), W_OK) == 0) {
            setUpFailed = true;
            return std::string();
        }
        Outcome outcome;
        outcome.messages = f.RunChoosing(ID_FILE_SAVE, f.folder / "picture.bmp");
        outcome.nothingLost = f.folder.Names().empty();
        return Encode(outcome);
    }));
}

Outcome SaveUnderANameLongerThanTheFileSystemAllows(Faults& f)
{
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_SAVE, f.folder / (std::string(300, 'n') + ".bmp"));
    outcome.nothingLost = f.folder.Names().empty();
    return outcome;
}

Outcome SaveOntoADirectory(Faults& f)
{
    const fs::path target = f.folder.Path() / "picture.bmp";
    fs::create_directory(target);
    WriteBytes((target / "kept").string(), kEarlierPicture);
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_SAVE, target.string());
    outcome.nothingLost = fs::is_directory(target) &&
                          ReadBytes((target / "kept").string()).size() == std::string(kEarlierPicture).size();
    return outcome;
}

Outcome SaveOntoAFullDiskMidway(Faults& f)
{
    const std::string target = f.folder / "picture.bmp";
    WriteBytes(target, kEarlierPicture);
    Outcome outcome = FromChild(RunInChild([&](bool& setUpFailed) {
        // The disk is full after 100 bytes: a write beyond fails with EFBIG.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            setUpFailed = true;
            return std::string();
        }
        Outcome child;
        child.messages = f.RunChoosing(ID_FILE_SAVE, target);
        return Encode(child);
    }));
    const std::vector<unsigned char> bytes = ReadBytes(target);
    outcome.nothingLost = std::string(bytes.begin(), bytes.end()) == kEarlierPicture &&
                          f.folder.Names() == std::vector<std::string>{"picture.bmp"};
    return outcome;
}

Outcome SaveOntoATargetReplacedByAFifoWhileTheDialogIsOpen(Faults& f)
{
    const std::string target = f.folder / "picture.bmp";
    WriteBytes(target, kEarlierPicture);
    Outcome outcome;
    outcome.messages = f.Run(ID_FILE_SAVE, [&] {
        fs::remove(target);
        ::mkfifo(target.c_str(), 0644);
        return target;
    });
    outcome.nothingLost = fs::is_fifo(target) && f.folder.Names() == std::vector<std::string>{"picture.bmp"};
    return outcome;
}

// --- opening --------------------------------------------------------------

Outcome OpenAFifo(Faults& f)
{
    // A FIFO holding bytes: the document reads none of them, and nothing waits.
    const std::string fifo = f.folder / "pipe";
    ::mkfifo(fifo.c_str(), 0600);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    const bool wrote = writer >= 0 && ::write(writer, "abc", 3) == 3;
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_OPEN, fifo);
    int pending = 0;
    const bool counted = writer >= 0 && ::ioctl(writer, FIONREAD, &pending) == 0;
    if (writer >= 0)
        ::close(writer);
    outcome.nothingLost = wrote && counted && pending == 3 && f.Title() == "pipe - Quelmar";
    return outcome;
}

Outcome OpenADevice(Faults& f)
{
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_OPEN, "/dev/zero");
    outcome.nothingLost = f.Title() == "zero - Quelmar" && theApp.GetRecentFiles().front() == "/dev/zero";
    return outcome;
}

Outcome OpenADirectory(Faults& f)
{
    const fs::path folder = f.folder.Path() / "documents";
    fs::create_directory(folder);
    WriteBytes((folder / "kept.qlm").string(), kEarlierPicture);
    const std::vector<std::string> recentBefore = theApp.GetRecentFiles();
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_OPEN, folder.string());
    outcome.nothingLost = fs::exists(folder / "kept.qlm") && f.Title() == "Untitled - Quelmar" &&
                          theApp.GetRecentFiles() == recentBefore;
    return outcome;
}

Outcome OpenAFileWithoutReadAccess(Faults& f)
{
    const std::string secret = f.folder / "secret.qlm";
    WriteBytes(secret, kEarlierPicture);
    fs::permissions(secret, fs::perms::none);
    f.OpenFolderToOthers();
    return FromChild(RunInChild([&](bool& setUpFailed) {
        if (!BecomeNobody() || ::access(secret.c_str(), R_OK) == 0) {
            setUpFailed = true;
            return std::string();
        }
        const std::vector<std::string> recentBefore = theApp.GetRecentFiles();
        Outcome outcome;
        outcome.messages = f.RunChoosing(ID_FILE_OPEN, secret);
        outcome.nothingLost = f.Title() == "Untitled - Quelmar" && theApp.GetRecentFiles() == recentBefore;
        return Encode(outcome);
    }));
}

// --- the window, OpenGL, printing, settings ----------------------------------

// Whether the page drawn from the image leaves its three places blank.
bool PageLeavesBlanks(CQuelmarView& view)
{
    auto recording = std::make_unique<platform::print::RecordingDc>();
    const platform::print::RecordingDc& record = *recording;
    platform::print::PageDc page(std::move(recording));
    view.OnDraw(&page.Dc());
    int blanks = 0;
    for (const platform::print::RecordedCall& call : record.Calls()) {
        if (const auto* drawn = std::get_if<platform::print::DibDrawn>(&call))
            blanks += !drawn->hadPixels && drawn->result == 0 ? 1 : 0;
    }
    return blanks == 3;
}

Outcome AWindowTooLargeForItsImage(Faults& f)
{
    // 65536 x 8192 pixels of four bytes are 2^31 bytes: more than a bitmap
    // header can describe.
    constexpr int kWidth = 65536;
    constexpr int kHeight = 8192;
    const std::string target = f.folder / "picture.bmp";
    WriteBytes(target, kEarlierPicture);
    f.ShowAt(kWidth, kHeight);
    int width = 0;
    int height = 0;
    f.view->m_dib.GetSize(width, height);
    const bool sizedWithoutPixels = width == kWidth && height == kHeight && f.view->m_dib.m_pBits == nullptr;
    const bool blanks = PageLeavesBlanks(*f.view);
    Outcome outcome;
    outcome.messages = f.RunChoosing(ID_FILE_SAVE, target);
    const std::vector<unsigned char> bytes = ReadBytes(target);
    outcome.nothingLost = sizedWithoutPixels && blanks && std::string(bytes.begin(), bytes.end()) == kEarlierPicture;
    return outcome;
}

void WithoutOpenGL(Faults& f)
{
    f.settingName = platform::gl::kEglSwitchVariable;
    setenv(platform::gl::kEglSwitchVariable, "off", 1);
}

Outcome NoOpenGLAtAll(Faults& f)
{
    // The documented behaviour: the program runs on and draws nothing
    // through OpenGL; its start-up said nothing.
    Outcome outcome;
    outcome.messages = f.shownAtStart;
    outcome.nothingLost = f.view->m_hrc == nullptr;
    return outcome;
}

Outcome NoPrinterAtAll(Faults& f)
{
    // With no queue to be had, Print opens the print dialog, where the user
    // cancels and nothing is printed; Print Preview shows the page on the
    // PDF-file printer, the one the print dialog and Print Setup offer, and
    // writes nothing.
    platform::print::ScopedPrinterChoice nothingChosen;
    int dialogs = 0;
    platform::seams::ScopedDialogRunner runner([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    f.shown.clear();
    f.MainFrame()->RunCommand(ID_FILE_PRINT);
    f.MainFrame()->RunCommand(ID_FILE_PRINT_PREVIEW);
    const bool previewed = f.MainFrame()->IsInPreviewMode();
    if (previewed)
        platform::print::PreviewPaneOf(*f.MainFrame())->Action(platform::print::PreviewPane::Command::Close)->trigger();
    Outcome outcome;
    outcome.messages = f.shown;
    outcome.nothingLost = dialogs == 1 && previewed && !f.MainFrame()->IsInPreviewMode() &&
                          !fs::exists(platform::print::DefaultPdfFile()) && f.MainFrame()->GetActiveView() == f.view;
    return outcome;
}

std::string SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/Local AppWizard-Generated Applications/Quelmar.ini";
}

void WithSettingsThatAreNotText(Faults&)
{
    fs::create_directories(fs::path(SettingsFile()).parent_path());
    std::string bytes = "[Recent File List]\nFile1=";
    for (int i = 0; i < 512; ++i)
        bytes += static_cast<char>((i * 167 + 13) & 0xff);
    WriteBytes(SettingsFile(), bytes);
}

Outcome SettingsThatAreNotText(Faults& f)
{
    // Whatever the file held is no usable entry; the list starts empty, and
    // what the program keeps from now on survives a restart.
    Outcome outcome;
    outcome.messages = f.shownAtStart;
    const bool startedEmpty = theApp.GetRecentFiles().empty();
    const std::string document = f.folder / "kept.qlm";
    WriteBytes(document, kEarlierPicture);
    const std::vector<std::string> shownOpening = f.RunChoosing(ID_FILE_OPEN, document);
    outcome.messages.insert(outcome.messages.end(), shownOpening.begin(), shownOpening.end());
    f.EndProgram();
    const bool restarted = f.StartProgram() && f.FindView();
    outcome.nothingLost = startedEmpty && restarted && theApp.GetRecentFiles() == std::vector<std::string>{document};
    return outcome;
}

const FaultCase kFaultCases[] = {
    {"save_into_a_missing_folder", nullptr, SaveIntoAMissingFolder, "missing"},
    {"save_into_a_folder_without_write_access", nullptr, SaveIntoAFolderWithoutWriteAccess, "picture.bmp"},
    {"save_under_a_name_too_long", nullptr, SaveUnderANameLongerThanTheFileSystemAllows, "nnnnnnnnnnnnnnnnnnnn"},
    {"save_onto_a_directory", nullptr, SaveOntoADirectory, "picture.bmp"},
    {"save_onto_a_full_disk_midway", nullptr, SaveOntoAFullDiskMidway, "picture.bmp"},
    {"save_onto_a_target_replaced_by_a_fifo", nullptr, SaveOntoATargetReplacedByAFifoWhileTheDialogIsOpen,
     "picture.bmp"},
    {"open_a_fifo", nullptr, OpenAFifo, nullptr},
    {"open_a_device", nullptr, OpenADevice, nullptr},
    {"open_a_directory", nullptr, OpenADirectory, "documents"},
    {"open_a_file_without_read_access", nullptr, OpenAFileWithoutReadAccess, "secret.qlm"},
    {"a_window_too_large_for_its_image", nullptr, AWindowTooLargeForItsImage, "picture.bmp"},
    {"no_opengl_at_all", WithoutOpenGL, NoOpenGLAtAll, nullptr},
    {"no_printer_at_all", nullptr, NoPrinterAtAll, nullptr},
    {"settings_that_are_not_text", WithSettingsThatAreNotText, SettingsThatAreNotText, nullptr},
};

TEST_P(Faults, AreMetWithAClearMessageLoseNothingAndLeaveTheProgramWorking)
{
    const FaultCase& c = GetParam();
    EXPECT_TRUE(shownAtStart.empty()) << shownAtStart.front();
    const Outcome outcome = c.meet(*this);
    if (c.messageNames) {
        ASSERT_FALSE(outcome.messages.empty()) << "no message";
        EXPECT_NE(outcome.messages.back().find(c.messageNames), std::string::npos) << outcome.messages.back();
    } else {
        EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    }
    EXPECT_TRUE(outcome.nothingLost);
    ExpectStillWorking();
    std::string told = outcome.messages.empty() ? "(no message)" : outcome.messages.back();
    for (char& ch : told)
        ch = ch == '\n' ? ' ' : ch;
    std::printf("fault %s: %s\n", c.name, told.c_str());
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fault_test
