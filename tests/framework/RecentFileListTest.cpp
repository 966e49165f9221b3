// The recent-file list keeps at most its capacity, newest first, loads
// whatever the settings file holds without trusting it, and folds its own
// changes into what another running copy wrote meanwhile.
#include <gtest/gtest.h>

#include <QSettings>
#include <algorithm>
#include <fstream>
#include <string>

#include "platform/framework/RecentFileList.h"
#include "tests/support/Scratch.h"

namespace {

// Exercises the list in memory, through a save and a load, against damaged ini files, and with two
// lists sharing one file. A list is loaded, changed by Add and Remove and saved into a QSettings;
// where it goes on to save again after another copy, Saved() must first tell it that its changes
// are written. The merge test is driven by a table: the Steps of a MergeCase run in order on two
// lists loaded from the same starting file, and a fresh list then reads the result.
TEST(RecentFileList, NewestFirstWithoutDuplicatesUpToCapacity)
{
    platform::RecentFileList list(4);
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"})
        list.Add(path);
    // Adding /e to the full list drops /a, the oldest; adding /c again moves it to the front,
    // which gives /c, /e, /d, /b.
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c", "/d", "/b"}));
    // An index past the end leaves the list as it is.
    list.Remove(7);
    EXPECT_EQ(list.Entries().size(), 3u);
    // The File menu has sixteen places for recent files, whatever is asked.
    platform::RecentFileList large(20);
    for (int i = 0; i < 20; ++i) {
        std::string path = "/";
        path += std::to_string(i);
        large.Add(path);
    }
    EXPECT_EQ(large.Entries().size(), 16u);
}

TEST(RecentFileList, SurvivesASaveAndALoad)
{
    quelmar_test::ScratchFolder folder;
    const QString path = QString::fromStdString(folder / "settings.ini");
    {
        // The block ends this QSettings, whose destructor writes pending changes to the file,
        // before the next one opens it.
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
    // A file that left the list does not come back with the next load.
    loaded.Remove(1);
    // The settings still hold two entries here, so Save has to get rid of the second and not just
    // write the first.
    loaded.Save(settings);
    platform::RecentFileList again(4);
    again.Load(settings);
    EXPECT_EQ(again.Entries(), std::vector<std::string>{"/x/two & three"});
}

TEST(RecentFileList, GarbageSettingsLoadWithoutACrash)
{
    const std::string longPath(platform::RecentFileList::kMaxPathBytes + 10, 'x');
    // The first text needs its length of 14 spelled out: it begins with a zero byte, where a plain
    // C string would end.
    const std::vector<std::string> contents = {
        std::string("\x00\xff\xfe garbage \x01\x02", 14),
        "[Recent File List]\nFile1=/ok\nFile2=\nFile3=/ok\nFile4=/fine\nFile5=/too-many\nFile9=/far\n",
        "[Recent File List]\nFile1=" + longPath + "\nFile2=/kept\n",
        "[Recent File List]\nFile1=@ByteArray(\\x1\\x2)\nFile2=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\nFile3=/kept\n",
        "[[[[\n=\n\\\\\\\n[Recent File List\nFile1",
    };
    quelmar_test::ScratchFolder folder;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        std::string name = "s";
        name += std::to_string(i) + ".ini";
        const QString path = QString::fromStdString(folder / name);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before QSettings reads it.
        std::ofstream(path.toStdString(), std::ios::binary) << contents[i];
        QSettings settings(path, QSettings::IniFormat);
        platform::RecentFileList list(4);
        list.Load(settings);
        EXPECT_LE(list.Entries().size(), 4u) << i;
        for (const std::string& entry : list.Entries()) {
            EXPECT_FALSE(entry.empty()) << i;
            EXPECT_LE(entry.size(), platform::RecentFileList::kMaxPathBytes) << i;
        }
        if (i == 1) {
            // With a capacity of four, File1 to File4 are considered: the empty File2 and the
            // repeated /ok drop out, and File5 does not move into the places they leave.
            EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/ok", "/fine"}));
        }
        // An overlong path or a value that is no plain text is skipped without ending the load, so
        // the good entry after it still arrives.
        if (i == 2 || i == 3) {
            EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/kept"}));
        }
    }
}

// One step of a copy of the program: "+/p" opens /p, "-/p" drops /p after
// it failed to open, "save" writes the list into the file.
struct Step {
    // Index into the two lists of the test, 0 or 1.
    int copy;
    const char* what;
};

struct MergeCase {
    const char* name;
    std::vector<std::string> before;  // the file as both copies read it
    std::vector<Step> steps;
    std::vector<std::string> after;  // the file at the end
};

TEST(RecentFileList, EachCopyFoldsItsOwnChangesIntoWhatTheFileHoldsNow)
{
    // In the second case copy 0 saves /a, copy 1 puts /b before it, and copy 0 then contributes
    // only /c, giving /c, /b, /a, /x. If /a still counted as copy 0's new addition, it would land
    // ahead of /b. In the last case copy 0's opening and dropping of /x cancel out, so its save
    // keeps the /x that copy 1 wrote.
    const MergeCase cases[] = {
        {"each adds one", {}, {{0, "+/a"}, {0, "save"}, {1, "+/b"}, {1, "save"}}, {"/b", "/a"}},
        {"a copy that read the file earlier, saving again",
         {"/x"},
         {{0, "+/a"}, {0, "save"}, {1, "+/b"}, {1, "save"}, {0, "+/c"}, {0, "save"}},
         {"/c", "/b", "/a", "/x"}},
        {"own additions first, newest first, then the file's, up to four",
         {"/x", "/y"},
         {{1, "+/b"}, {1, "+/c"}, {1, "save"}, {0, "+/d"}, {0, "+/e"}, {0, "save"}},
         {"/e", "/d", "/c", "/b"}},
        {"an addition the file holds already comes first, once",
         {"/x", "/y"},
         {{1, "+/b"}, {1, "save"}, {0, "+/y"}, {0, "save"}},
         {"/y", "/b", "/x"}},
        {"a removal stands over the file's older entry",
         {"/x", "/y"},
         {{1, "+/b"}, {1, "save"}, {0, "-/x"}, {0, "save"}},
         {"/b", "/y"}},
        {"a file another copy opened since is kept",
         {"/y"},
         {{0, "+/x"}, {0, "-/x"}, {1, "+/x"}, {1, "save"}, {0, "save"}},
         {"/x", "/y"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        quelmar_test::ScratchFolder folder;
        const QString path = QString::fromStdString(folder / "settings.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            for (std::size_t i = 0; i < c.before.size(); ++i)
                settings.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1),
                                  QString::fromStdString(c.before[i]));
        }
        std::vector<platform::RecentFileList> copies(2, platform::RecentFileList(4));
        // Both lists load before the first step, so each learns of the other's changes only
        // through the file.
        for (platform::RecentFileList& copy : copies) {
            QSettings settings(path, QSettings::IniFormat);
            copy.Load(settings);
        }
        for (const Step& step : c.steps) {
            platform::RecentFileList& copy = copies[static_cast<std::size_t>(step.copy)];
            const std::string what = step.what;
            if (what == "save") {
                QSettings settings(path, QSettings::IniFormat);
                copy.Save(settings);
                settings.sync();
                // Called after sync has written the file: from here on the list no longer counts
                // these changes as its own to fold in.
                copy.Saved();
                EXPECT_FALSE(copy.HasUnsavedChanges());
            } else if (what[0] == '+') {
                copy.Add(what.substr(1));
            } else {
                const auto& entries = copy.Entries();
                const auto at = std::find(entries.begin(), entries.end(), what.substr(1));
                // Guards the table itself: a path the copy does not hold would give an index past
                // the end, which Remove ignores, and the mistake would go unnoticed.
                ASSERT_NE(at, entries.end()) << what;
                copy.Remove(static_cast<std::size_t>(at - entries.begin()));
            }
        }
        QSettings settings(path, QSettings::IniFormat);
        // A list without changes of its own shows what the file holds and nothing else.
        platform::RecentFileList file(4);
        file.Load(settings);
        EXPECT_EQ(file.Entries(), c.after);
    }
}

}  // namespace
