// Every suite runs headless unless told otherwise: Qt's offscreen platform,
// EGL's surfaceless platform. Each test process has surroundings of its own
// (a scratch home, XDG folders and CUPS client settings, no printer of the
// machine's), never the user's. The upper layers' peers of the framework's
// classes are registered as the entry point registers them, so that the
// suites drive the program as it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/dialog/ExceptionReports.h"
#include "platform/frame/FramePeers.h"
#include "platform/print/PrintPeers.h"
#include "platform/resource/StringTableSource.h"
#include "tests/support/OwnSurroundings.h"

int main(int argc, char** argv)
{
    const quelmar_test::OwnSurroundings surroundings;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    // A suite run on purpose on a scaled desktop says so by a name of the
    // project's own: an inherited QT_SCALE_FACTOR is the user's and goes.
    if (const char* scale = std::getenv("QUELMAR_TEST_SCALE_FACTOR"))
        setenv("QT_SCALE_FACTOR", scale, 1);
    // As the program's entry point does: strings come from the string
    // table, an exception's report is a message box, and the framework's
    // classes get their peers from the frame and print layers.
    platform::res::RegisterStringTable();
    platform::dialog::RegisterMessageBoxReports();
    platform::frame::RegisterFramePeers();
    platform::print::RegisterPrintPeers();
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
