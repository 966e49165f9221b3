// Saving the view's picture in a child process that may first take on
// another user (no account is needed for a uid), lose a privilege of root,
// or meet a file-size limit; and what a saved file carries, to compare
// before and after.
#pragma once

#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <string>
#include <vector>

#include "SaveProbe.h"
#include "platform/file/FileSizeLimit.h"
#include "platform/seams/CannotReserveRoom.h"
#include "platform/seams/NamedTemporaries.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/Scratch.h"

namespace quelmar_test {

// Who saves.
struct Saver {
    enum Kind {
        TestProcess,        // the test's own user (root in CI)
        User,               // uid and gid, with `groups` as supplementary groups
        RootWithoutFOwner,  // root that may not act on files it does not own, as in a sticky folder
    };
    Kind kind = TestProcess;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};

// What the child's disk allows.
enum class Disk {
    Roomy,
    // Writes beyond a file size fail (RLIMIT_FSIZE, and SIGXFSZ ignored as
    // the program's start ignores it), unless the test has mounted a small
    // file system of its own.
    LimitedBySize,
    // The first write beyond a file size kills the save (SIGXFSZ).
    KillsTheSave,
    // Every write is taken, but no sync reaches the disk (EIO), as on a
    // failing disk or a network file system that lost its server.
    CannotSync,
};

inline bool DropCapability(int capability)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bit = 1u << (capability % 32);
    data[capability / 32].effective &= ~bit;
    data[capability / 32].permitted &= ~bit;
    data[capability / 32].inheritable &= ~bit;
    return ::syscall(SYS_capset, &header, data) == 0;
}

inline bool TakeOn(const Saver& saver)
{
    switch (saver.kind) {
    case Saver::TestProcess: return true;
    case Saver::User:
        return ::setgroups(saver.groups.size(), saver.groups.data()) == 0 && ::setgid(saver.gid) == 0 &&
               ::setuid(saver.uid) == 0 && ::geteuid() == saver.uid;
    case Saver::RootWithoutFOwner: return ::geteuid() == 0 && DropCapability(CAP_FOWNER);
    }
    return false;
}

// From here on fsync and fdatasync fail with EIO in this process.
inline bool FailSyncs()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

inline bool LimitFileSize(Disk disk, rlim_t bytes)
{
    if (disk == Disk::CannotSync)
        return FailSyncs();
    if (disk == Disk::Roomy)
        return true;
    // As a process started under the limit: the signal kills it unless the
    // program's own start says otherwise.
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    if (disk == Disk::LimitedBySize)
        platform::file::FailWritesBeyondTheSizeLimit();
    return true;
}

constexpr char kMessageSeparator = '\x1e';

// Runs File > Save in a child as `saver`, answering `answer` in the dialog
// and yes to every question; the texts of the messages shown, or what went
// wrong. `setUpFailed` when the child could not take on its conditions.
struct ChildSave {
    Saver saver;
    Disk disk = Disk::Roomy;
    rlim_t sizeLimit = 0;
    bool namedTemporaries = false;
    bool cannotReserve = false;  // as on a file system without fallocate
};

struct ChildSaveResult {
    bool exited = false;  // false: the child died, killed by a signal
    bool setUpFailed = false;
    std::vector<std::string> messages;
};

inline ChildSaveResult SaveInChild(SaveProbe& view, const std::string& answer, const ChildSave& how)
{
    const ChildResult child = RunInChild([&](bool& setUpFailed) {
        platform::seams::ScopedNamedTemporariesOnly namedTemporaries(how.namedTemporaries);
        platform::seams::ScopedCannotReserveRoom cannotReserve(how.cannotReserve);
        if (!TakeOn(how.saver) || !LimitFileSize(how.disk, how.sizeLimit)) {
            setUpFailed = true;
            return std::string();
        }
        MessageBoxAnswers boxes(IDYES);
        FileDialogAnswers dialog({IDOK, answer});
        RunCommand([&] { view.OnFileSave(); });
        std::string report;
        for (const auto& shown : boxes.shown)
            report += shown.text + kMessageSeparator;
        return report;
    });
    ChildSaveResult result;
    result.exited = child.exited;
    result.setUpFailed = child.SetUpFailed();
    for (std::size_t start = 0, end; (end = child.report.find(kMessageSeparator, start)) != std::string::npos;
         start = end + 1)
        result.messages.push_back(child.report.substr(start, end - start));
    return result;
}

// Everything a user could lose of a file but its name.
struct FileState {
    bool exists = false;
    mode_t type = 0;  // S_IFREG, S_IFIFO, ...
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::map<std::string, std::string> attributes;  // extended attributes, POSIX ACLs among them
    std::vector<unsigned char> bytes;               // a regular file's

    bool operator==(const FileState&) const = default;
};

inline std::map<std::string, std::string> ExtendedAttributes(const std::string& path)
{
    std::map<std::string, std::string> attributes;
    std::vector<char> names(65536);
    const ssize_t length = ::llistxattr(path.c_str(), names.data(), names.size());
    for (ssize_t start = 0; start < length;) {
        const std::string name(names.data() + start);
        start += static_cast<ssize_t>(name.size()) + 1;
        std::vector<char> value(65536);
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = size < 0 ? std::string("(unreadable)") : std::string(value.data(), size);
    }
    return attributes;
}

inline FileState StateOf(const std::string& path)
{
    FileState state;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return state;
    state.exists = true;
    state.type = info.st_mode & S_IFMT;
    state.owner = info.st_uid;
    state.group = info.st_gid;
    state.mode = info.st_mode & 07777;
    state.attributes = ExtendedAttributes(path);
    if (S_ISREG(info.st_mode))
        state.bytes = ReadBytes(path);
    return state;
}

// The bytes the writer makes of an image, kept in memory.
class BytesOfFile : public CFile {
public:
    void Write(const void* lpBuf, UINT nCount) override
    {
        const auto* bytes = static_cast<const unsigned char*>(lpBuf);
        all.insert(all.end(), bytes, bytes + nCount);
    }
    std::vector<unsigned char> all;
};

inline std::vector<unsigned char> FileBytesOf(CDibImage& image)
{
    BytesOfFile file;
    image.WriteBitmapFile(&file);
    return file.all;
}

}  // namespace quelmar_test
