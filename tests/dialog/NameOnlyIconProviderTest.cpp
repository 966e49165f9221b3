// What the file dialogs show of each entry comes from its kind and name
// alone: a file's contents are never read, so nothing listed can make the
// dialog wait (/proc/kmsg blocks a reader until the kernel logs something).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <fstream>

#include "platform/dialog/NameOnlyIconProvider.h"
#include "tests/real_files/HangLimit.h"
#include "tests/support/Scratch.h"

namespace {

using platform::dialog::NameOnlyIconProvider;

TEST(NameOnlyIconProvider, TellsTypesFromKindAndNameWithoutReadingAnything)
{
    const real_files::HangLimit limit("Telling the types of files", std::chrono::seconds(30));
    const quelmar_test::ScratchFolder dirFolder;
    const QDir dir(QString::fromStdString(dirFolder.Path().string()));
    const auto path = [&dir](const char* name) { return dir.filePath(name).toStdString(); };
    // PNG's signature in a file whose name says nothing: reading it would
    // make it a "PNG image".
    std::ofstream(path("picture"), std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::ofstream(path("picture.bmp"), std::ios::binary) << "BM";
    ASSERT_EQ(::mkdir(path("folder.bmp").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("pipe.bmp").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("nowhere", path("link.bmp").c_str()), 0);

    struct Case {
        QString path;
        const char* type;
    };
    const Case cases[] = {
        {dir.filePath("picture"), "unknown"},
        {dir.filePath("picture.bmp"), "Windows BMP image"},
        {dir.filePath("folder.bmp"), "Folder"},
        {dir.filePath("pipe"), "Unknown"},
        {dir.filePath("pipe.bmp"), "Unknown"},
        {dir.filePath("link.bmp"), "Shortcut"},
        {"/proc/kmsg", "unknown"},
        {"/dev/zero", "Unknown"},
    };
    const NameOnlyIconProvider icons;
    for (const Case& c : cases) {
        const QFileInfo info(c.path);
        EXPECT_EQ(icons.type(info).toStdString(), c.type) << c.path.toStdString();
        EXPECT_FALSE(icons.icon(info).isNull()) << c.path.toStdString();
    }
    EXPECT_EQ(icons.FileTypeOf("*.bmp").toStdString(), "Windows BMP image");
}

}  // namespace
