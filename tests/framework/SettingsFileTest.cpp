// Two running copies of the program changing the settings file, one of them
// a child process: a change that starts while the other's is under way
// waits for it, and so starts from what the other wrote.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/framework/RecentFileList.h"
#include "platform/framework/SettingsFile.h"
#include "tests/support/Scratch.h"

namespace {

// The desktop's configuration folder, for as long as the test runs.
class ConfigurationFolder {
public:
    explicit ConfigurationFolder(const std::string& path)
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            saved_ = old;
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~ConfigurationFolder()
    {
        if (saved_.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    }
    ConfigurationFolder(const ConfigurationFolder&) = delete;
    ConfigurationFolder& operator=(const ConfigurationFolder&) = delete;

private:
    std::string saved_;
};

TEST(SettingsFile, AChangeWaitsForAnotherCopysChangeAndStartsFromWhatItWrote)
{
    const quelmar_test::ScratchFolder folder;
    const ConfigurationFolder configuration(folder.Path().string());
    const platform::SettingsFile file(QStringLiteral("Organisation"), QStringLiteral("Application"));
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other copy: it read the list while it was empty, opened a
        // file, and saves once this copy's change has begun.
        ::close(started[1]);
        char byte = 0;
        if (::read(started[0], &byte, 1) != 1)
            ::_exit(2);
        platform::RecentFileList list(4);
        list.Add("/opened/by/the/other/copy");
        ::_exit(file.Update([&list](QSettings& settings) { list.Save(settings); }) ? 0 : 1);
    }
    ::close(started[0]);
    platform::RecentFileList list(4);
    list.Add("/opened/here");
    const bool changed = file.Update([&](QSettings& settings) {
        EXPECT_EQ(::write(started[1], "!", 1), 1);
        // The other copy's change begins meanwhile, and must wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        list.Save(settings);
    });
    ::close(started[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    QSettings settings(file.Path(), QSettings::IniFormat);
    platform::RecentFileList written(4);
    written.Load(settings);
    EXPECT_EQ(written.Entries(), (std::vector<std::string>{"/opened/by/the/other/copy", "/opened/here"}));
}

}  // namespace
