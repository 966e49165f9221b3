// File > Save and File > Save As: the dialog's question, the name built from
// the answer, and a file that is never lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "SaveProbe.h"
#include "platform/file/TemporaryName.h"
#include "platform/file/UniqueFd.h"
#include "platform/seams/FileDialogAnswers.h"
#include "platform/seams/MessageBoxAnswers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/Scratch.h"
#include "tests/support/Unavailable.h"

namespace {

using namespace quelmar_test;
using platform::seams::FileDialogAnswer;
namespace fs = std::filesystem;

// A BMP without a colour table: 54 bytes of file and info headers, then four bytes a pixel. Rows
// of 32-bit pixels already end on a four-byte boundary, so no padding is counted: 3 x 2 gives 54 +
// 24 = 78.
std::size_t FileSize(int width, int height) { return 54 + static_cast<std::size_t>(width * height * 4); }

// Google Test builds a new fixture for each test, so each one starts with a new view and its own
// scratch folder. A save that succeeds ends with the chosen folder as the process's current one,
// state that outlives the view. The guard is therefore declared first, and so destroyed last.
class SaveCommand : public ::testing::Test {
protected:
    void SetUp() override { view.reset(static_cast<SaveProbe*>(new SaveProbe)); }

    // Runs one of the two commands with the dialog answered by OK and `answerPath`. Message boxes
    // are not answered here: a test sets up its own answers before the call, since a save may ask
    // or report something.
    void Save(const std::string& answerPath, bool saveAs = false)
    {
        FileDialogAnswers dialog({IDOK, answerPath});
        RunCommand([&] { saveAs ? view->OnFileSaveAs() : view->OnFileSave(); });
        // Copied out because `dialog` ends with this function. Each call replaces what the
        // previous one recorded.
        requests = dialog.requests;
    }

    CurrentDirectoryGuard directory;
    ScratchFolder folder;
    std::unique_ptr<SaveProbe> view;
    std::vector<platform::seams::FileDialogRequest> requests;
};

TEST_F(SaveCommand, AsksForTheNameOfABmpFileFromAnEmptyName)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    Save(folder / "picture");
    // An assertion that stops the test, as the lines below index the first request. It also shows
    // that one save opens the dialog once.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].openFile);
    EXPECT_EQ(requests[0].title, "Save DIB File");
    EXPECT_EQ(requests[0].initialName, "");
    EXPECT_EQ(requests[0].defaultExtension, "") << "the command, not the dialog, appends the extension";
    // Compared as a whole, so an additional flag fails the test just as a missing one does.
    EXPECT_EQ(requests[0].flags, static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT));
    ASSERT_EQ(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0].first, "DIB File(*.bmp)");
    EXPECT_EQ(requests[0].filters[0].second, "*.bmp");
}

TEST_F(SaveCommand, BuildsTheNameFromTheAnswerWithEitherCommand)
{
    struct Case {
        const char* answer;
        bool saveAs;
        const char* written;
    };
    // A name without an extension gains ".bmp", and one that has an extension keeps it, be it .dib
    // or .bmp. Both commands must agree on this.
    const Case cases[] = {
        {"picture", false, "picture.bmp"},     {"picture", true, "picture.bmp"},
        {"picture.dib", false, "picture.dib"}, {"picture.dib", true, "picture.dib"},
        {"picture.bmp", false, "picture.bmp"},
    };
    view->CapturePicture(3, 2);
    for (const Case& c : cases) {
        MessageBoxAnswers boxes(IDYES);
        Save(folder / c.answer, c.saveAs);
        // The whole listing is compared, so a temporary left beside the picture fails the test as
        // well as a wrong name.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{c.written}) << c.answer;
        EXPECT_EQ(ReadBytes(folder / c.written).size(), FileSize(3, 2)) << c.answer;
        EXPECT_EQ(fs::current_path(), folder.Path()) << "the file lands in the chosen folder";
        // Several cases write the same name. Without this the next save would meet an existing
        // file, and the .dib cases would list two names.
        fs::remove(folder / c.written);
    }
}

TEST_F(SaveCommand, CancelWritesNothing)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    // A file written all the same would land in the current folder, the
    // dialog having left it as it was: make that the scratch folder too.
    fs::current_path(folder.Path());
    // The fixture's Save always answers OK, so this test sets up the cancelled dialog itself. The
    // path is filled in all the same, to show that the command goes by the button and not by the
    // text.
    FileDialogAnswers dialog({IDCANCEL, folder / "picture.bmp"});
    RunCommand([&] { view->OnFileSave(); });
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SaveCommand, TheFileHoldsTheCapturedPictureBottomRowFirst)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(4, 3);
    Save(folder / "picture.bmp");
    // Qt's reader serves as a second opinion on the format. It returns rows top first whatever
    // their order in the file, so a picture stored upside down shows up as wrong colours below.
    QImage decoded(QString::fromStdString(folder / "picture.bmp"), "BMP");
    // A file that Qt cannot decode gives a null image of size 0 x 0 and stops the test here,
    // before any pixel is read out of range.
    ASSERT_EQ(decoded.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(decoded.pixel(x, y) & 0xFFFFFF, SurfaceWindow::CoordinateColour(x, y) & 0xFFFFFF);
}

TEST_F(SaveCommand, AnEmptyImageGivesThe54ByteFile)
{
    MessageBoxAnswers boxes(IDYES);
    // No picture was captured, so only the headers are written: FileSize(0, 0) is 54.
    Save(folder / "empty.bmp");
    EXPECT_EQ(ReadBytes(folder / "empty.bmp").size(), 54u);
}

TEST_F(SaveCommand, AsksBeforeReplacingAFileThatOnlyTheAppendedExtensionNames)
{
    struct Case {
        int replaceAnswer;
        std::size_t sizeAfter;
    };
    view->CapturePicture(2, 2);
    // No must leave the three bytes of "old"; Yes must give the 2 x 2 picture, 54 + 16 = 70 bytes.
    // The old file is written anew for each answer, so the order of the cases does not matter.
    for (const Case c : {Case{IDNO, 3}, Case{IDYES, FileSize(2, 2)}}) {
        WriteBytes(folder / "picture.bmp", "old");
        // Declared outside the inner block so that the recorded questions outlive the responder
        // that fills them.
        std::vector<platform::seams::MessageBoxRequest> asked;
        {
            const platform::seams::ScopedMessageBoxResponder boxes([&](const platform::seams::MessageBoxRequest& r) {
                asked.push_back(r);
                return c.replaceAnswer;
            });
            Save(folder / "picture");
        }
        // "picture" typed under *.bmp stands for picture.bmp: no question
        // about creating "picture" comes first, only the replace question,
        // worded and answered as the dialog's own, No the default.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "picture.bmp exists already.\nDo you want to replace it?");
        EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2));
        EXPECT_EQ(ReadBytes(folder / "picture.bmp").size(), c.sizeAfter);
    }
}

TEST_F(SaveCommand, KeepsThePermissionBitsOfTheFileItReplaces)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    WriteBytes(folder / "picture.bmp", "old");
    // Mode 0640 differs from the 0600 or 0644 that a new file commonly gets, so a replacement that
    // did not take over the old bits would be noticed.
    fs::permissions(folder / "picture.bmp", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Save(folder / "picture.bmp");
    EXPECT_EQ(fs::status(folder / "picture.bmp").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(folder / "picture.bmp").size(), FileSize(2, 2));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture.bmp"});
}

TEST_F(SaveCommand, ASymbolicLinkKeepsPointingAtItsTargetWhichGetsThePicture)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    WriteBytes(folder / "real.bmp", "old");
    // The link's target is relative, so it has to be resolved from the link's folder. Renaming a
    // new file over the link itself would leave real.bmp old and turn link.bmp into a regular
    // file.
    fs::create_symlink("real.bmp", folder / "link.bmp");
    Save(folder / "link.bmp");
    EXPECT_TRUE(fs::is_symlink(folder / "link.bmp"));
    EXPECT_EQ(fs::read_symlink(folder / "link.bmp"), "real.bmp");
    EXPECT_EQ(ReadBytes(folder / "real.bmp").size(), FileSize(2, 2));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.bmp", "real.bmp"}));
}

TEST_F(SaveCommand, ADanglingSymbolicLinkGetsItsTargetMade)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    // Nothing named made.bmp exists yet: the save has to follow the link to a name that is still
    // free and create the file there.
    fs::create_symlink("made.bmp", folder / "link.bmp");
    Save(folder / "link.bmp");
    EXPECT_TRUE(fs::is_symlink(folder / "link.bmp"));
    EXPECT_EQ(ReadBytes(folder / "made.bmp").size(), FileSize(2, 2));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.bmp", "made.bmp"}));
}

// A temporary whose save still holds its lock is that save's, even while
// this one clears the temporaries that abandoned saves left.
TEST_F(SaveCommand, ASaveLeavesTheTemporaryOfASaveStillWriting)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    const platform::file::TemporaryName names("picture.bmp", 255);
    const std::string live = names.With("Live00");
    const std::string abandoned = names.With("Gone00");
    // Must stay open until the checks are done: closing the descriptor would drop the lock and
    // make this temporary look abandoned too.
    const platform::file::UniqueFd writing(::open((folder / live).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600));
    ASSERT_TRUE(writing.IsOpen());
    // flock ties the lock to this opening of the file, not to the process. A save in the same
    // process that opens the file again is therefore refused the lock, just as another process
    // would be.
    ASSERT_EQ(::flock(writing.Get(), LOCK_EX | LOCK_NB), 0);
    WriteBytes(folder / abandoned, "left by a save that died");
    Save(folder / "picture.bmp");
    EXPECT_EQ(ReadBytes(folder / "picture.bmp").size(), FileSize(2, 2));
    // The locked temporary remains, while the unlocked one, made for the same target name, is
    // gone.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{live, "picture.bmp"}));
}

TEST_F(SaveCommand, AFileWithOtherHardLinksIsWrittenInPlace)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    WriteBytes(folder / "one.bmp", "old");
    // Renaming a replacement over one.bmp would give that name a new file and leave two.bmp with
    // the old bytes. Reading through the second name after the save tells the two ways apart.
    fs::create_hard_link(folder / "one.bmp", folder / "two.bmp");
    Save(folder / "one.bmp");
    EXPECT_EQ(ReadBytes(folder / "two.bmp").size(), FileSize(2, 2)) << "both names still share one file";
    EXPECT_EQ(fs::hard_link_count(folder / "one.bmp"), 2u);
}

TEST_F(SaveCommand, ACharacterDeviceIsWrittenDirectly)
{
    MessageBoxAnswers boxes(IDYES);
    view->CapturePicture(2, 2);
    fs::create_symlink("/dev/null", folder / "device.bmp");
    Save(folder / "device.bmp");
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the replace question";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"device.bmp"});
    // A save run as root could rename a regular file over the device; this check would catch that.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SaveCommand, TargetsThatAreNotFilesGetTheFileErrorAndNothingBlocks)
{
    struct Case {
        const char* name;
        void (*make)(const std::string&);
        std::vector<std::string> names;  // the folder's names before and after
        const char* said;                // a text the message holds besides the name
    };
    // Opening a FIFO for writing waits until a reader comes, and there is none here, so a save
    // that simply opened its target would hang the test instead of failing it.
    const Case cases[] = {
        {"pipe.bmp", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, {"pipe.bmp"}, ""},
        {"folder.bmp", [](const std::string& p) { fs::create_directory(p); }, {"folder.bmp"}, ""},
        // A loop is no name to create: said at once, with no question first.
        {"loopa.bmp",
         [](const std::string& p) {
             // Each link names the other, so resolving either one never reaches a file.
             fs::create_symlink("loopb.bmp", p);
             fs::create_symlink("loopa.bmp", fs::path(p).parent_path() / "loopb.bmp");
         },
         {"loopa.bmp", "loopb.bmp"},
         "Too many levels of symbolic links"},
    };
    view->CapturePicture(2, 2);
    for (const Case& c : cases) {
        c.make(folder / c.name);
        MessageBoxAnswers boxes(IDYES);
        Save(folder / c.name);
        ASSERT_FALSE(boxes.shown.empty()) << c.name;
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.text.find("Do you want to"), std::string::npos) << c.name << ": " << shown.text;
        EXPECT_NE(boxes.shown.back().text.find(c.name), std::string::npos) << boxes.shown.back().text;
        EXPECT_NE(boxes.shown.back().text.find(c.said), std::string::npos) << boxes.shown.back().text;
        EXPECT_EQ(folder.Names(), c.names);
        // Clears the folder for the next case, whose listing is compared in full. fs::remove also
        // takes the FIFO, the links themselves and the empty folder.
        for (const std::string& name : c.names)
            fs::remove(folder / name);
    }
}

TEST_F(SaveCommand, AFolderWithoutWriteAccessShowsTheErrorAndCreatesNothing)
{
    view->CapturePicture(2, 2);
    // Mode 0755: other users may enter and list the folder, which the child needs for its checks,
    // but not create a name in it.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const ChildResult child = RunInChild([&](bool& setUpFailed) -> std::string {
        // Root writes anywhere: the child gives up its privileges first.
        if ((geteuid() == 0 && !BecomeNobody()) || access(folder.Path().c_str(), W_OK) == 0) {
            setUpFailed = true;
            return "the folder stays writable";
        }
        MessageBoxAnswers boxes(IDYES);
        // The first pixel stands for the whole image, to show that a failed save leaves the
        // picture in memory alone.
        const std::uint32_t before = *static_cast<std::uint32_t*>(view->m_dib.m_pBits);
        Save(folder / "picture");
        // The whole path and the system's reason, not "does not exist".
        const std::string said = folder / "picture.bmp" + " could not be created: Permission denied.";
        std::string report;
        if (boxes.shown.empty() || boxes.shown.back().text != said)
            report += "the last message is not \"" + said + "\"; ";
        if (!folder.Names().empty())
            report += "a file was made; ";
        if (*static_cast<std::uint32_t*>(view->m_dib.m_pBits) != before)
            report += "the image changed; ";
        return report;
    });
    // Looked at before the result, so that conditions the child could not take on are not mistaken
    // for a failed save.
    if (child.SetUpFailed())
        SKIP_OR_FAIL_IN_CI(child.report);
    EXPECT_TRUE(ChildPassed(child));
}

// Only the right to write a file lets a save replace it, as writing it in
// place would need: the user's own read-only file in the user's own folder
// stays as it is.
TEST_F(SaveCommand, AReadOnlyFileShowsTheErrorAndKeepsItsBytes)
{
    view->CapturePicture(2, 2);
    WriteBytes(folder / "picture.bmp", "read only");
    const ChildResult child = RunInChild([&](bool& setUpFailed) -> std::string {
        // Root writes any file: the child gives up its privileges first,
        // and the folder and the file become its own.
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t user = ::geteuid() != 0 ? ::geteuid() : nobody ? nobody->pw_uid : 0;
        const gid_t group = ::geteuid() != 0 ? ::getegid() : nobody ? nobody->pw_gid : 0;
        // The order matters: only root may give files away, so both chown calls come before the
        // child becomes nobody. The closing access() confirms that mode 0444 really binds the
        // process, which it would not do for root.
        if (::chown(folder.Path().c_str(), user, group) != 0 ||
            ::chown((folder / "picture.bmp").c_str(), user, group) != 0 ||
            ::chmod((folder / "picture.bmp").c_str(), 0444) != 0 || (::geteuid() == 0 && !BecomeNobody()) ||
            ::access((folder / "picture.bmp").c_str(), W_OK) == 0) {
            setUpFailed = true;
            return "the file stays writable";
        }
        MessageBoxAnswers boxes(IDYES);
        Save(folder / "picture.bmp");
        const bool reported = !boxes.shown.empty() && boxes.shown.back().text.find("picture.bmp") != std::string::npos;
        return reported ? "" : "no message names picture.bmp";
    });
    if (child.SetUpFailed())
        SKIP_OR_FAIL_IN_CI(child.report);
    EXPECT_TRUE(ChildPassed(child));
    // Read by the parent, after the child has ended, so the check does not depend on the child's
    // rights or report.
    const std::vector<unsigned char> bytes = ReadBytes(folder / "picture.bmp");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "read only");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture.bmp"});
}

TEST_F(SaveCommand, AWriteThatFailsMidwayKeepsTheEarlierFileAndLeavesNoTemporary)
{
    // 16 x 16 pixels make 54 + 1024 = 1078 bytes, well over the child's limit of 100, so the write
    // breaks off partway.
    view->CapturePicture(16, 16);
    WriteBytes(folder / "picture.bmp", "the earlier picture");
    const ChildResult child = RunInChild([&](bool& setUpFailed) -> std::string {
        // By default this signal kills the process at the limit. Ignored, it lets the write fail
        // with an error that the save can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};  // the disk is full after 100 bytes
        // The hard limit is lowered along with the soft one, and a process without privileges
        // cannot raise it again. Set in the child, it leaves the later tests untouched.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            setUpFailed = true;
            return "no file-size limit";
        }
        MessageBoxAnswers boxes(IDYES);
        Save(folder / "picture.bmp");
        const bool reported = !boxes.shown.empty() && boxes.shown.back().text.find("picture.bmp") != std::string::npos;
        return reported ? "" : "no message names picture.bmp";
    });
    EXPECT_TRUE(ChildPassed(child));
    const std::vector<unsigned char> bytes = ReadBytes(folder / "picture.bmp");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the earlier picture");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture.bmp"});
}

}  // namespace
