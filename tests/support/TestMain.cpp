// Every suite runs headless unless told otherwise: Qt's offscreen platform,
// EGL's surfaceless platform. Settings go to a scratch configuration folder,
// never the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/Scratch.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    const quelmar_test::ScratchFolder configuration;
    setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
