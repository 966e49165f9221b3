/*
 * Builds a fresh folder tree for the program, hands the parts it may write to over to its user,
 * and removes the whole tree at the end. The constructor gathers success in one flag and, when a
 * step it tracks fails, deletes the tree and empties root_, which Ready() and the destructor both
 * test. Inventory() reads the tree later and counts what was added.
 */
#include "tests/real_burst/Scratch.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace burst {
namespace {

namespace fs = std::filesystem;

// The 54-byte file of an empty picture: enough for a file list to show a
// picture that is there already.
void WriteEmptyPicture(const std::string& path)
{
    // The bytes not listed are zero, and sizeof still writes all 54.
    const unsigned char header[54] = {'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                                      0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  1, 0, 32, 0};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

bool GiveTo(const fs::path& path, uid_t user, gid_t group)
{
    // lchown changes a symbolic link itself, not the file it points to. The folder comes first on
    // its own because the iterator below yields only what is inside it.
    if (::lchown(path.c_str(), user, group) != 0)
        return false;
    std::error_code error;
    if (fs::is_directory(path, error) && !fs::is_symlink(path, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
            if (::lchown(entry.path().c_str(), user, group) != 0)
                return false;
        }
    }
    return !error;
}

}  // namespace

bool Scratch::MakeHome(const std::string& user)
{
    // create_directories returns false for a folder that already exists, so this succeeds only in
    // a fresh root, once for each user. root_ must be set before, as Home() and Runtime() build on
    // it.
    std::error_code error;
    bool made = true;
    for (const char* folder : {"/.config", "/.cache", "/.local/share"})
        made = fs::create_directories(Home(user) + folder, error) && made;
    made = fs::create_directories(Runtime(user), error) && made;
    return made && ::chmod(Runtime(user).c_str(), 0700) == 0;
}

Scratch::Scratch(const std::string& owner)
{
    std::error_code error;
    std::string root = (fs::temp_directory_path(error) / "quelmar-burst-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `root` holds the real name only after the call. It
    // also makes the folder with mode 0700, which is widened below.
    if (error || !::mkdtemp(root.data()))
        return;
    root_ = root;
    // Whoever the program runs as must reach its folders through this one.
    ::chmod(root.c_str(), 0755);
    bool made = MakeHome("-") && (owner.empty() || MakeHome(owner));
    // The call stands before `&& made`, so each folder is tried even after an earlier failure.
    for (const char* folder : {"tmp", "work/pictures", "logs"})
        made = fs::create_directories(fs::path(root) / folder, error) && made;
    // Shared by every user, as /tmp is.
    made = ::chmod((root + "/tmp").c_str(), 01777) == 0 && made;
    WriteEmptyPicture(root + "/work/sphere.bmp");
    std::ofstream(root + "/work/notes.txt") << "A note that is not a picture.\n";
    made = ::mkfifo((root + "/work/pipe").c_str(), 0644) == 0 && made;

    if (const char* cookie = std::getenv("XAUTHORITY"); cookie && *cookie) {
        cookie_ = root + "/Xauthority";
        made = fs::copy_file(cookie, cookie_, fs::copy_options::overwrite_existing, error) && made;
    }
    if (made && !owner.empty()) {
        const passwd* user = ::getpwnam(owner.c_str());
        made = user != nullptr;
        // Runs after the working folder is filled, so the picture, the note, the subfolder and the
        // FIFO change owner with it. An unknown user leaves `made` false, which keeps `user` from
        // being dereferenced.
        for (const std::string& part : {Home(owner), Runtime(owner), Work()})
            made = made && GiveTo(part, user->pw_uid, user->pw_gid);
        // Readable by its owner alone, as the server's own copy is.
        if (made && !cookie_.empty())
            made = ::chown(cookie_.c_str(), user->pw_uid, user->pw_gid) == 0;
    }
    if (!made) {
        fs::remove_all(root, error);
        root_.clear();
    }
}

std::string Scratch::Inventory() const
{
    std::string inventory;
    std::error_code error;
    const auto count = [&](const std::string& folder, bool skipHidden) {
        int files = 0;
        fs::recursive_directory_iterator it(folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            // Hidden names are passed over at the top level only: .config is skipped with all it
            // holds, while docs/.draft is counted.
            if (skipHidden && it.depth() == 0 && name.front() == '.') {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file(error) && name != "sphere.bmp" && name != "notes.txt")
                ++files;
        }
        // A folder that cannot be opened, such as a pdf folder that is not there, counts as 0, and
        // its error does not carry over.
        error.clear();
        return files;
    };
    inventory += std::to_string(count(Work(), false)) + " files in the working folder, ";
    int inHomes = 0;
    for (const auto& entry : fs::directory_iterator(root_, error)) {
        if (entry.path().filename().string().rfind("home-", 0) == 0)
            inHomes += count(entry.path().string(), true);
    }
    inventory += std::to_string(inHomes) + " in its homes, ";
    inventory += std::to_string(count(Printing() + "/pdf", false)) + " printed by the print server";
    return inventory;
}

Scratch::~Scratch()
{
    if (root_.empty())
        return;
    // The overload with an error code does not report failures by throwing, which in a destructor
    // would end the test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace burst
