// Every suite runs headless unless told otherwise: Qt's offscreen platform,
// EGL's surfaceless platform. Each test process has surroundings of its own
// (a scratch home, XDG folders and CUPS client settings, no printer of the
// machine's), never the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/OwnSurroundings.h"

int main(int argc, char** argv)
{
    const quelmar_test::OwnSurroundings surroundings;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
