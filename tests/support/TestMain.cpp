// Every suite runs headless unless told otherwise: Qt's offscreen platform,
// EGL's surfaceless platform. Settings go to a scratch configuration folder,
// never the user's.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    std::string scratch = (std::filesystem::temp_directory_path() / "quelmar-tests-XXXXXX").string();
    const bool haveScratch = mkdtemp(scratch.data()) != nullptr;
    if (haveScratch)
        setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (haveScratch) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    return result;
}
