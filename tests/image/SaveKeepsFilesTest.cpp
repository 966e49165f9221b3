// Saving never costs a user a file or access to it. Each row sets up a
// folder and a file as their users have them, saves the window's picture
// over the file with File > Save, in a child process, as some user on some
// disk, and then checks everything the old file's owner had: its bytes (or
// the whole new picture), owner, group, permission bits and extended
// attributes, and a folder holding nothing else. A second save as the same
// user must then work.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SaveInChild.h"
#include "tests/support/Unavailable.h"

namespace quelmar_test {

void PrintTo(const FileState& state, std::ostream* out)
{
    if (!state.exists) {
        *out << "(no file)";
        return;
    }
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : state.bytes)
        hash = (hash ^ byte) * 16777619u;
    *out << "type " << std::oct << state.type << " owner " << std::dec << state.owner << ":" << state.group << " mode "
         << std::oct << state.mode << std::dec << ", " << state.bytes.size() << " bytes (hash " << std::hex << hash
         << std::dec << "), attributes:";
    for (const auto& [name, value] : state.attributes)
        *out << " " << name << " (" << value.size() << " bytes)";
}

}  // namespace quelmar_test

namespace {

using namespace quelmar_test;
namespace fs = std::filesystem;

// Users of the rows; none needs an account.
constexpr uid_t kOwner = 4001;                       // owns the file
constexpr uid_t kSaver = 4002;                       // saves it
constexpr uid_t kThirdUser = 4003;                   // owns a shared folder, may read through an ACL
constexpr gid_t kSharedGroup = 5000;                 // the file's group, of which the saver may be a member
constexpr uid_t kTestUser = static_cast<uid_t>(-1);  // the test process's own user and group

constexpr std::size_t kOldFileBytes = 100 * 1024;
constexpr int kPictureSide = 256;               // 256 KiB of pixels: more than the disk holds
constexpr std::size_t kDiskBytes = 192 * 1024;  // the small disk the test mounts
constexpr rlim_t kFileSizeLimit = 64 * 1024;    // or the file size a child may write

struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

enum class Target { File, FileWithAttributes, HardLinked, Fifo };

// The target's second name, for a file with two hard links.
constexpr char kOtherName[] = "the same picture.bmp";
enum class Picture { Large, NegativeHeight };
enum class Expect { Replaced, Kept };

struct SaveCase {
    std::string name;
    std::string typed;  // the name typed in the Save dialog, in the row's folder
    std::string saved;  // the file's name: what was typed, or that with ".bmp" appended
    Owned folder;
    Owned file;
    Target target;
    Saver saver;
    Disk disk;
    bool namedTemporaries;  // as on a file system without unnamed files
    Picture picture;
    Expect expect;
    std::vector<std::string> told;  // texts the last message holds; none for no message but questions
    bool sizeLimitOnly = false;     // a disk limited by size is never a small disk of the test's own
    bool cannotReserve = false;     // as on a file system without fallocate
    std::size_t oldBytes = kOldFileBytes;
    int pictureSide = kPictureSide;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const Saver kRoot{Saver::TestProcess, 0, 0, {}};
const Saver kGroupMember{Saver::User, kSaver, kSaver, {kSharedGroup}};
const Saver kOtherUser{Saver::User, kSaver, kSaver, {}};
const Saver kRootWithoutFOwner{Saver::RootWithoutFOwner, 0, 0, {}};

const Owned kTestFolder{kTestUser, kTestUser, 0755};
const Owned kTestFile{kTestUser, kTestUser, 0644};
const Owned kStickyFolder{kThirdUser, kThirdUser, 01777};

SaveCase Row(std::string name, Owned folder, Owned file, Target target, Saver saver, Expect expect)
{
    return {std::move(name),  "picture.bmp", "picture.bmp", folder,         file,   target,
            std::move(saver), Disk::Roomy,   false,         Picture::Large, expect, {}};
}

std::vector<SaveCase> Cases()
{
    std::vector<SaveCase> cases = {
        // Only the owner's process may give a file that owner: the member's
        // save writes the file in place, which keeps owner, group and ACL.
        Row("a_group_shared_file_saved_by_a_member_of_the_group", {kOwner, kSharedGroup, 0775},
            {kOwner, kSharedGroup, 0660}, Target::FileWithAttributes, kGroupMember, Expect::Replaced),
        // Write access is all a save asks for: the member may not read it.
        Row("a_group_shared_file_the_member_may_write_but_not_read", {kOwner, kSharedGroup, 0775},
            {kOwner, kSharedGroup, 0620}, Target::File, kGroupMember, Expect::Replaced),
        Row("a_writable_file_of_another_user_in_a_sticky_folder", kStickyFolder, {kOwner, kOwner, 0666}, Target::File,
            kOtherUser, Expect::Replaced),
        // Root without CAP_FOWNER can give the replacement the owner, but the
        // sticky folder refuses the rename over another user's file.
        Row("a_rename_that_the_sticky_folder_refuses", kStickyFolder, {kOwner, kOwner, 0666}, Target::File,
            kRootWithoutFOwner, Expect::Replaced),
        Row("the_users_own_file_with_extended_attributes_and_an_acl", {kSaver, kSaver, 0755}, {kSaver, kSaver, 0640},
            Target::FileWithAttributes, kOtherUser, Expect::Replaced),
        Row("another_users_file_with_extended_attributes_saved_by_root", {kOwner, kSharedGroup, 0755},
            {kOwner, kSharedGroup, 0640}, Target::FileWithAttributes, kRoot, Expect::Replaced),
        // On a full disk only a replacement keeps the old file: these show
        // that the attributes were carried by one, not kept by writing in place.
        Row("the_users_own_file_with_extended_attributes_on_a_full_disk", {kSaver, kSaver, 0755},
            {kSaver, kSaver, 0640}, Target::FileWithAttributes, kOtherUser, Expect::Kept),
        Row("another_users_file_with_extended_attributes_saved_by_root_on_a_full_disk", {kOwner, kSharedGroup, 0755},
            {kOwner, kSharedGroup, 0640}, Target::FileWithAttributes, kRoot, Expect::Kept),
        Row("a_writable_file_in_a_folder_without_write_access", {kOwner, kOwner, 0755}, {kOwner, kOwner, 0666},
            Target::File, kOtherUser, Expect::Replaced),
        Row("a_fifo", kTestFolder, kTestFile, Target::Fifo, kRoot, Expect::Kept),
        Row("a_fifo_named_by_the_appended_extension", kTestFolder, kTestFile, Target::Fifo, kRoot, Expect::Kept),
        Row("a_save_killed_while_writing", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        Row("a_save_killed_while_writing_a_named_temporary", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        Row("a_full_disk", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        Row("an_image_of_negative_height", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        // Files written in place: the new picture is whole and its room sure
        // before any old byte changes, so a full disk costs no name its bytes.
        Row("a_hard_linked_file_saved_by_root_on_a_full_disk", kTestFolder, kTestFile, Target::HardLinked, kRoot,
            Expect::Kept),
        Row("a_hard_linked_file_saved_by_its_owner_on_a_full_disk", {kSaver, kSaver, 0755}, {kSaver, kSaver, 0644},
            Target::HardLinked, kOtherUser, Expect::Kept),
        Row("a_group_shared_file_saved_by_a_member_on_a_full_disk", {kOwner, kSharedGroup, 0775},
            {kOwner, kSharedGroup, 0660}, Target::File, kGroupMember, Expect::Kept),
        Row("a_writable_file_of_another_user_in_a_sticky_folder_on_a_full_disk", kStickyFolder, {kOwner, kOwner, 0666},
            Target::File, kOtherUser, Expect::Kept),
        // The replacement fits beside the old file; the old file's room and
        // the replacement's together do not.
        Row("a_rename_that_the_sticky_folder_refuses_on_a_full_disk", kStickyFolder, {kOwner, kOwner, 0666},
            Target::File, kRootWithoutFOwner, Expect::Kept),
        // Where room cannot be reserved, a scratch file shows it first.
        Row("a_hard_linked_file_where_room_cannot_be_reserved", kTestFolder, kTestFile, Target::HardLinked, kRoot,
            Expect::Replaced),
        Row("a_hard_linked_file_where_room_cannot_be_reserved_on_a_full_disk", kTestFolder, kTestFile,
            Target::HardLinked, kRoot, Expect::Kept),
        Row("a_group_shared_file_where_room_cannot_be_reserved_on_a_full_disk", {kOwner, kSharedGroup, 0775},
            {kOwner, kSharedGroup, 0660}, Target::File, kGroupMember, Expect::Kept),
        // A process started under a file-size limit survives the save and says why.
        Row("a_file_size_limit", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        Row("a_hard_linked_file_under_a_file_size_limit", kTestFolder, kTestFile, Target::HardLinked, kRoot,
            Expect::Kept),
        // A save whose bytes cannot reach the disk says so; a replacement
        // keeps the old file, a file written in place has taken the new bytes.
        Row("a_disk_that_cannot_sync", kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept),
        Row("a_hard_linked_file_on_a_disk_that_cannot_sync", kTestFolder, kTestFile, Target::HardLinked, kRoot,
            Expect::Replaced),
    };
    for (SaveCase& c : cases) {
        if (c.target == Target::Fifo)
            c.told = {"not a regular file"};
        if (c.name == "a_fifo_named_by_the_appended_extension")
            c.typed = "picture";
        if (c.name.starts_with("a_save_killed"))
            c.disk = Disk::KillsTheSave;
        if (c.name == "a_save_killed_while_writing_a_named_temporary")
            c.namedTemporaries = true;
        if (c.name == "a_full_disk" || c.name.ends_with("on_a_full_disk")) {
            c.disk = Disk::LimitedBySize;
            c.told = {c.saved, "The old file was kept as it was."};
        }
        if (c.name.find("where_room_cannot_be_reserved") != std::string::npos)
            c.cannotReserve = true;
        if (c.name == "a_rename_that_the_sticky_folder_refuses_on_a_full_disk") {
            c.oldBytes = 60 * 1024;
            c.pictureSide = 160;  // 100 KiB
        }
        if (c.name.ends_with("file_size_limit")) {
            c.disk = Disk::LimitedBySize;
            c.sizeLimitOnly = true;
            c.told = {c.saved, "the file would be larger than this system allows", "The old file was kept as it was."};
        }
        if (c.name.ends_with("disk_that_cannot_sync")) {
            c.disk = Disk::CannotSync;
            c.told = {c.saved};
        }
        if (c.name == "an_image_of_negative_height") {
            c.picture = Picture::NegativeHeight;
            c.told = {c.saved};
        }
    }
    // Any name the folder takes replaces safely: on a full disk the old file
    // stays, however little room the name leaves for a temporary's.
    for (std::size_t length = 240; length <= 255; ++length) {
        for (const bool appended : {false, true}) {
            for (const bool named : {false, true}) {
                SaveCase c = Row("a_name_of_" + std::to_string(length) + "_bytes" +
                                     (appended ? "_with_bmp_appended" : "_typed_whole") +
                                     (named ? "_named_temporary" : ""),
                                 kTestFolder, kTestFile, Target::File, kRoot, Expect::Kept);
                c.typed = std::string(length - 4, 'n') + (appended ? "" : ".bmp");
                c.saved = std::string(length - 4, 'n') + ".bmp";
                c.disk = Disk::LimitedBySize;
                c.namedTemporaries = named;
                c.told = {c.saved, "The old file was kept as it was."};
                cases.push_back(std::move(c));
            }
        }
    }
    return cases;
}

bool NeedsRoot(const SaveCase& c)
{
    return c.saver.kind != Saver::TestProcess || c.folder.uid != kTestUser || c.file.uid != kTestUser;
}

uid_t UidOf(uid_t uid) { return uid == kTestUser ? ::geteuid() : uid; }
gid_t GidOf(gid_t gid) { return gid == kTestUser ? ::getegid() : gid; }

void Own(const std::string& path, const Owned& owned)
{
    ASSERT_EQ(::chown(path.c_str(), UidOf(owned.uid), GidOf(owned.gid)), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), owned.mode), 0) << path;
}

// A POSIX access ACL that also lets kThirdUser read, in the kernel's
// extended-attribute form: a version, then (tag, permissions, id) entries
// in tag order.
std::string AccessAcl(mode_t mode)
{
    std::string acl;
    const auto put32 = [&acl](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            acl += static_cast<char>(v >> (8 * i));
    };
    const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        acl += static_cast<char>(tag);
        acl += static_cast<char>(tag >> 8);
        acl += static_cast<char>(perm);
        acl += static_cast<char>(perm >> 8);
        put32(id);
    };
    constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    put32(2);
    entry(0x01, (mode >> 6) & 7, kNoId);        // the owner
    entry(0x02, 4, kThirdUser);                 // a named user: read
    entry(0x04, (mode >> 3) & 7, kNoId);        // the owning group
    entry(0x10, ((mode >> 3) & 7) | 4, kNoId);  // the mask
    entry(0x20, mode & 7, kNoId);               // others
    return acl;
}

// A small file system of the test's own, full long before a picture fits;
// unmounted when the row ends. Only root may mount one.
class SmallDisk {
public:
    bool MountAt(const std::string& folder)
    {
        const std::string options = "size=" + std::to_string(kDiskBytes);
        if (::geteuid() != 0 || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return false;
        mounted_ = folder;
        return true;
    }
    ~SmallDisk()
    {
        if (!mounted_.empty())
            ::umount2(mounted_.c_str(), MNT_DETACH);
    }

private:
    std::string mounted_;
};

std::vector<unsigned char> OldBytes(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>((i * 131 + 7) >> 3);
    return bytes;
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsQuestion(const std::string& text) { return text.find("Do you want to") != std::string::npos; }

std::vector<std::string> Told(const std::vector<std::string>& messages)
{
    std::vector<std::string> told;
    for (const std::string& text : messages) {
        if (!IsQuestion(text))
            told.push_back(text);
    }
    return told;
}

class SaveKeepsFiles : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        if (NeedsRoot(GetParam()) && ::geteuid() != 0)
            SKIP_OR_FAIL_IN_CI("only root can set up files of other users");
        view.reset(new SaveProbe);
        // Other users must reach the row's folder.
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        folder = scratch / "folder";
        ASSERT_TRUE(fs::create_directory(folder));
    }

    // Sets up the row's target; false when this file system cannot hold it.
    bool MakeTarget(const SaveCase& c, const std::string& target)
    {
        if (c.target == Target::Fifo) {
            EXPECT_EQ(::mkfifo(target.c_str(), 0644), 0);
        } else {
            const std::vector<unsigned char> old = OldBytes(c.oldBytes);
            WriteBytes(target, std::string(old.begin(), old.end()));
        }
        Own(target, c.file);
        if (c.target == Target::HardLinked) {
            EXPECT_EQ(::link(target.c_str(), (folder + "/" + kOtherName).c_str()), 0);
        }
        if (c.target != Target::FileWithAttributes)
            return true;
        const std::string note = "kept with the file";
        const std::string acl = AccessAcl(c.file.mode);
        return ::setxattr(target.c_str(), "user.quelmar-test.note", note.data(), note.size(), 0) == 0 &&
               ::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    }

    ScratchFolder scratch;
    std::string folder;
    SmallDisk disk;  // after the scratch folder: unmounted before it is removed
    std::unique_ptr<SaveProbe> view;
};

TEST_P(SaveKeepsFiles, TheOldFileKeepsItsBytesOwnerGroupModeAndAttributesAndTheNextSaveWorks)
{
    const SaveCase& c = GetParam();
    ChildSave how{c.saver, c.disk, kFileSizeLimit, c.namedTemporaries, c.cannotReserve};
    // A file system of the test's own may keep no extended attributes
    // (tmpfs before Linux 6.6): a file that has them meets the size limit.
    if (c.disk == Disk::LimitedBySize && c.target != Target::FileWithAttributes && !c.sizeLimitOnly &&
        disk.MountAt(folder))
        how.disk = Disk::Roomy;  // the disk itself is small
    Own(folder, c.folder);
    const std::string target = folder + "/" + c.saved;
    if (!MakeTarget(c, target))
        GTEST_SKIP() << "the scratch file system keeps no extended attributes or ACLs";
    const FileState before = StateOf(target);

    std::vector<unsigned char> picture;
    if (c.picture == Picture::NegativeHeight) {
        view->m_dib.Create(10, -10);
    } else {
        view->CapturePicture(c.pictureSide, c.pictureSide);
        picture = FileBytesOf(view->m_dib);
    }

    const ChildSaveResult first = SaveInChild(*view, folder + "/" + c.typed, how);
    ASSERT_FALSE(first.setUpFailed) << "the child could not take on the row's user or disk";
    EXPECT_EQ(first.exited, c.disk != Disk::KillsTheSave);
    if (c.target == Target::Fifo) {
        for (const std::string& text : first.messages)
            EXPECT_EQ(text.find("replace"), std::string::npos) << "a FIFO is not offered for replacing: " << text;
    }
    const std::vector<std::string> told = Told(first.messages);
    if (c.told.empty()) {
        EXPECT_TRUE(told.empty()) << told.front();
    } else {
        ASSERT_FALSE(told.empty()) << "no message";
        for (const std::string& text : c.told)
            EXPECT_NE(told.back().find(text), std::string::npos) << told.back();
    }

    // Every name of the file holds what it is expected to.
    std::vector<std::string> fileNames{c.saved};
    if (c.target == Target::HardLinked)
        fileNames.push_back(kOtherName);
    std::sort(fileNames.begin(), fileNames.end());
    FileState expected = before;
    if (c.expect == Expect::Replaced)
        expected.bytes = picture;
    for (const std::string& name : fileNames)
        EXPECT_EQ(StateOf(folder + "/" + name), expected) << name;
    // A save that died may leave one temporary where temporaries are named,
    // for the next save to remove.
    std::vector<std::string> names = NamesIn(folder);
    if (c.disk == Disk::KillsTheSave && c.namedTemporaries && names.size() == fileNames.size() + 1)
        names.erase(names.begin());  // hidden, so sorted first
    EXPECT_EQ(names, fileNames);

    // The next save, as the same user with room on the disk, works and
    // still keeps what the file carries.
    view->CapturePicture(2, 2);
    const std::vector<unsigned char> small = FileBytesOf(view->m_dib);
    const std::string next = c.target == Target::Fifo ? "after.bmp" : c.saved;
    const std::string typedNext = c.target == Target::Fifo ? next : c.typed;
    const ChildSaveResult second = SaveInChild(*view, folder + "/" + typedNext,
                                               {c.saver, Disk::Roomy, 0, c.namedTemporaries, c.cannotReserve});
    ASSERT_FALSE(second.setUpFailed);
    EXPECT_TRUE(second.exited);
    EXPECT_TRUE(Told(second.messages).empty()) << Told(second.messages).front();
    const FileState saved = StateOf(folder + "/" + next);
    EXPECT_EQ(saved.bytes, small);
    if (c.target != Target::Fifo) {
        expected.bytes = small;
        for (const std::string& name : fileNames)
            EXPECT_EQ(StateOf(folder + "/" + name), expected) << name;
    }
    std::vector<std::string> expectedNames = fileNames;
    if (c.target == Target::Fifo)
        expectedNames.push_back(next);
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(NamesIn(folder), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveKeepsFiles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
