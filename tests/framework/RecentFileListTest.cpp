// The recent-file list keeps at most its capacity, newest first, and loads
// whatever the settings file holds without trusting it.
#include <gtest/gtest.h>

#include <QSettings>
#include <fstream>
#include <string>

#include "platform/framework/RecentFileList.h"
#include "tests/support/Scratch.h"

namespace {

// The tests change a RecentFileList through Add, Remove and Load and read the outcome from
// Entries, where index 0 is the newest path. Loading goes through a QSettings object on an INI
// file in a scratch folder, written either by Save or by hand with damaged contents. Each list has
// a capacity of four, which the expected results rely on.
TEST(RecentFileList, NewestFirstWithoutDuplicatesUpToCapacity)
{
    platform::RecentFileList list(4);
    // After five additions the list is /e, /d, /c, /b, and /a has dropped out. Adding /c again
    // moves it to the front, so /b keeps its place.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"})
        list.Add(path);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c", "/d", "/b"}));
    // An index past the end is ignored: three entries remain.
    list.Remove(7);
    EXPECT_EQ(list.Entries().size(), 3u);
}

TEST(RecentFileList, SurvivesASaveAndALoad)
{
    quelmar_test::ScratchFolder folder;
    const QString path = QString::fromStdString(folder / "settings.ini");
    {
        // QSettings writes pending changes when destroyed, so this block closes before the file is
        // read again.
        QSettings settings(path, QSettings::IniFormat);
        platform::RecentFileList list(4);
        list.Add("/x/one");
        list.Add("/x/two & three");
        list.Save(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    platform::RecentFileList loaded(4);
    loaded.Load(settings);
    EXPECT_EQ(loaded.Entries(), (std::vector<std::string>{"/x/two & three", "/x/one"}));
}

TEST(RecentFileList, GarbageSettingsLoadWithoutACrash)
{
    const std::string longPath(platform::RecentFileList::kMaxPathBytes + 10, 'x');
    // The first text starts with a zero byte, so its length of 14 is given explicitly; a plain C
    // string would end there.
    const std::vector<std::string> contents = {
        std::string("\x00\xff\xfe garbage \x01\x02", 14),
        "[Recent File List]\nFile1=/ok\nFile2=\nFile3=/ok\nFile4=/fine\nFile5=/too-many\nFile9=/far\n",
        "[Recent File List]\nFile1=" + longPath + "\nFile2=/kept\n",
        "[Recent File List]\nFile1=@ByteArray(\\x1\\x2)\nFile2=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\nFile3=/kept\n",
        "[[[[\n=\n\\\\\\\n[Recent File List\nFile1",
    };
    quelmar_test::ScratchFolder folder;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const QString path = QString::fromStdString(folder / ("s" + std::to_string(i) + ".ini"));
        std::ofstream(path.toStdString(), std::ios::binary) << contents[i];
        QSettings settings(path, QSettings::IniFormat);
        platform::RecentFileList list(4);
        list.Load(settings);
        EXPECT_LE(list.Entries().size(), 4u) << i;
        for (const std::string& entry : list.Entries()) {
            EXPECT_FALSE(entry.empty()) << i;
            EXPECT_LE(entry.size(), platform::RecentFileList::kMaxPathBytes) << i;
        }
        // File2 is empty and File3 repeats File1, so both are skipped. File5 and File9 lie beyond
        // the four slots and are not moved up, although only two entries were kept.
        if (i == 1) {
            EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/ok", "/fine"}));
        }
        // A path ten bytes over the limit, or a value that is no plain string, costs only its own
        // entry; the good one after it still loads.
        if (i == 2 || i == 3) {
            EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/kept"}));
        }
    }
}

}  // namespace
