// Two copies of the program running side by side, each with a document of
// its own from its command line: whichever ends last, the recent-file list
// keeps both documents, newest first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/real_files/ChildProgram.h"
#include "tests/support/RealInput.h"
#include "tests/support/RecentFilesInSettings.h"
#include "tests/support/Scratch.h"

namespace real_files {
namespace {

// Plays the same scenario twice, swapping which copy quits first. Both processes share one
// settings path and are up together before either quits, and the list is read only after both have
// quit.
TEST(RecentFilesAcrossCopies, EndingEitherCopyFirstKeepsBothDocuments)
{
    ASSERT_TRUE(real_input::WindowManagerRuns());
    for (const bool laterEndsFirst : {true, false}) {
        SCOPED_TRACE(laterEndsFirst ? "the later copy ends first" : "the earlier copy ends first");
        // A new folder each round, so entries from the first round cannot satisfy the second.
        const quelmar_test::ScratchFolder scratch;
        const QDir folder(QString::fromStdString(scratch.Path().string()));
        for (const char* name : {"A.qlm", "B.qlm"}) {
            QFile document(folder.filePath(name));
            ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        }
        const QString settings = folder.filePath(QStringLiteral("config"));
        ChildProgram earlier(folder.path(), settings, {}, {QStringLiteral("A.qlm")});
        ASSERT_TRUE(earlier.Started());
        // Waiting for this title before starting the other copy fixes the opening order: A.qlm,
        // then B.qlm.
        ASSERT_TRUE(earlier.Shows(QStringLiteral("A.qlm - Quelmar")));
        ChildProgram later(folder.path(), settings, {}, {QStringLiteral("B.qlm")});
        ASSERT_TRUE(later.Started());
        ASSERT_TRUE(later.Shows(QStringLiteral("B.qlm - Quelmar")));
        // When laterEndsFirst is true, B.qlm's copy quits first, so A.qlm's, started before B.qlm
        // was opened, must not drop that entry when it ends.
        ChildProgram& first = laterEndsFirst ? later : earlier;
        ChildProgram& second = laterEndsFirst ? earlier : later;
        ASSERT_TRUE(first.Activate());
        ASSERT_TRUE(first.Quits());
        ASSERT_TRUE(second.Activate());
        ASSERT_TRUE(second.Quits());
        // B.qlm leads in both rounds, since opening order counts, not quitting order; comparing
        // the joined text also catches duplicates and extra entries.
        EXPECT_EQ(quelmar_test::RecentFilesInSettings(settings).join(QLatin1Char('\n')).toStdString(),
                  (folder.filePath("B.qlm") + QLatin1Char('\n') + folder.filePath("A.qlm")).toStdString());
    }
}

}  // namespace
}  // namespace real_files
