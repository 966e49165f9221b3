// The program itself started under a file-size limit smaller than its
// window's picture, as `prlimit --fsize=1000000 quelmar` starts it: File >
// Save, typed and answered by real keys, fails with a message instead of
// killing the program, leaves no file, and the program then quits normally.
#include <gtest/gtest.h>

#include <QDir>

#include "tests/real_files/ChildProgram.h"
#include "tests/support/RealInput.h"
#include "tests/support/Scratch.h"
#include "tests/support/TestBound.h"

namespace real_files {
namespace {

using real_input::Key;
using real_input::Type;

constexpr unsigned long long kFileSizeLimit = 1'000'000;  // far less than a screen's picture

// The program runs as a child: the bound ends a test that would run on.
class FileSizeLimit : public ::testing::Test {
    real_input::TestBound bound_;
};

TEST_F(FileSizeLimit, ASaveBeyondItIsReportedAndTheProgramLivesOn)
{
    ASSERT_TRUE(real_input::WindowManagerRuns());
    const quelmar_test::ScratchFolder workFolder;
    const QString folder = QString::fromStdString(workFolder.Path().string());
    const quelmar_test::ScratchFolder settingsFolder;
    ChildProgram program(folder, QString::fromStdString(settingsFolder.Path().string()),
                         {{QStringLiteral("CUPS_SERVER"), folder + QStringLiteral("/no-print-server")}}, {},
                         kFileSizeLimit);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(Key("ctrl+s"));
    ASSERT_TRUE(program.HasFocus("Save DIB File"));
    ASSERT_TRUE(Type("picture"));
    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(program.HasFocus("Quelmar"));  // create it?
    const QString question = ChildProgram::FocusedWindow();
    ASSERT_TRUE(Key("Return"));
    // The write goes beyond the limit: the error's message box, where the
    // signal once ended the program.
    ASSERT_TRUE(program.NextHasFocus(question, "Quelmar")) << "no message after the failed save";
    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(program.Activate()) << "the program's window has gone";
    ASSERT_TRUE(program.Quits());
    EXPECT_TRUE(FilesBelow(folder).isEmpty()) << FilesBelow(folder).join(", ").toStdString();
}

}  // namespace
}  // namespace real_files
