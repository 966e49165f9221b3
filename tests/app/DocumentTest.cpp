// New and Open work on the one document and read nothing; what cannot be
// opened is reported; closing asks nothing, since nothing is ever modified.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/DocumentFile.h"
#include "platform/seams/MessageBoxAnswers.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

// Each test starts the application, keeps its document for comparison and works on files in a
// scratch folder. Message boxes are answered with OK and their texts collected, so a test can
// assert that nothing, or exactly one thing, was reported.
class Documents : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartApp());
        document_ = View()->GetDocument();
        ASSERT_NE(document_, nullptr);
    }
    std::string Title() const { return Frame()->GetWindowText().Str(); }
    std::string Path(const char* name) const { return folder_ / name; }

    quelmar_test::ScratchFolder folder_;
    std::vector<std::string> boxes_;
    CDocument* document_ = nullptr;
    // Declared after boxes_, which its lambda fills, so it is destroyed first and never writes to
    // a vector that is gone.
    platform::seams::ScopedMessageBoxResponder boxAnswers_{[this](const platform::seams::MessageBoxRequest& request) {
        boxes_.push_back(request.text);
        return IDOK;
    }};
};

TEST_F(Documents, NewReusesTheDocumentAndChangesNothing)
{
    CView* view = View();
    Frame()->RunCommand(ID_FILE_NEW);
    // Comparing pointers catches a New that builds a fresh view or document, even one that looks
    // the same.
    EXPECT_EQ(View(), view);
    EXPECT_EQ(view->GetDocument(), document_);
    EXPECT_EQ(Title(), "Untitled - Quelmar");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Documents, OpenReadsNoByteAndNeverBlocks)
{
    const std::string empty = Path("empty.qlm");
    std::ofstream(empty).close();
    const std::string large = Path("large.qlm");
    std::ofstream(large).close();
    // The LL suffix keeps the shift in 64 bits: 3 << 30 is 3221225472, more than a 32-bit int
    // holds.
    ASSERT_EQ(truncate(large.c_str(), 3LL << 30), 0);  // 3 GiB, sparse
    // A FIFO holding bytes: they are still there after the open.
    const std::string fifo = Path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening for both reading and writing does not wait for a peer, where a write-only
    // non-blocking open would fail without a reader. Held until the count below, this descriptor
    // also keeps the pipe's bytes from being discarded.
    const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "abc", 3), 3);

    // /dev/zero never ends, so an open that read to the end of the file would hang here.
    for (const std::string& path : {empty, large, fifo, std::string("/dev/zero")}) {
        ASSERT_NE(theApp.OpenDocumentFile(path.c_str()), nullptr) << path;
        EXPECT_EQ(View()->GetDocument(), document_);
        // The title takes what follows the last slash: "/dev/zero" gives "zero - Quelmar".
        const std::string name = path.substr(path.find_last_of('/') + 1);
        EXPECT_EQ(Title(), name + " - Quelmar");
        EXPECT_EQ(theApp.GetRecentFiles().front(), path);
    }
    // FIONREAD counts the bytes still unread in the pipe; 3 means the open consumed none of "abc".
    int pending = 0;
    ASSERT_EQ(ioctl(writer, FIONREAD, &pending), 0);
    EXPECT_EQ(pending, 3);
    close(writer);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_LE(theApp.GetRecentFiles().size(), 4u);
}

TEST_F(Documents, WhatCannotBeOpenedIsReportedAndChangesNothing)
{
    const std::vector<std::string> recentBefore = theApp.GetRecentFiles();
    for (const std::string& path : {Path(""), Path("missing.qlm")}) {
        // Emptied for each path, so the single box expected below belongs to this path alone.
        boxes_.clear();
        EXPECT_EQ(theApp.OpenDocumentFile(path.c_str()), nullptr) << path;
        ASSERT_EQ(boxes_.size(), 1u) << path;
        EXPECT_NE(boxes_[0].find(path.empty() ? folder_.Path().string() : path), std::string::npos) << boxes_[0];
        EXPECT_EQ(Title(), "Untitled - Quelmar");
        EXPECT_EQ(theApp.GetRecentFiles(), recentBefore);
    }
}

TEST_F(Documents, AnUnreadableFileIsRefused)
{
    const std::string secret = Path("secret.qlm");
    std::ofstream(secret) << "x";
    ASSERT_EQ(chmod(secret.c_str(), 0), 0);
    // Other users must be able to pass through the folder. Otherwise the folder itself would give
    // EACCES, and the test would pass without the file's own mode mattering.
    ASSERT_EQ(chmod(folder_.Path().c_str(), 0755), 0);
    // Root reads everything: try as an ordinary user, in a child process.
    EXPECT_TRUE(quelmar_test::ChildPassed(quelmar_test::RunInChild([&](bool& setUpFailed) -> std::string {
        if (geteuid() == 0 && !quelmar_test::BecomeNobody()) {
            setUpFailed = true;
            return "still root";
        }
        platform::DocumentFile file;
        const int error = file.OpenForReading(secret.c_str());
        // The child answers with text: empty when the open was refused with EACCES, otherwise what
        // happened instead.
        return error == EACCES ? "" : "the open gave error " + std::to_string(error);
    })));
}

TEST_F(Documents, ClosingAfterNewOrOpenAsksNothing)
{
    const std::string file = Path("doc.qlm");
    std::ofstream(file) << "anything";
    ASSERT_NE(theApp.OpenDocumentFile(file.c_str()), nullptr);
    Frame()->RunCommand(ID_FILE_NEW);
    // SendMessage returns only after the close has been handled, so the main window can be checked
    // straight away.
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Documents, TheRecentFileListHoldsAtMostFour)
{
    for (int i = 0; i < 6; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        const std::string file = Path(name.c_str());
        std::ofstream(file).close();
        ASSERT_NE(theApp.OpenDocumentFile(file.c_str()), nullptr);
    }
    // The newest file comes first: after opening f0 to f5 the list is f5, f4, f3, f2, and f0 and
    // f1 have dropped off the end.
    const std::vector<std::string> recent = theApp.GetRecentFiles();
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent.front(), Path("f5"));
    EXPECT_EQ(recent.back(), Path("f2"));
}

}  // namespace
}  // namespace app_test
