#include "tests/support/OwnSurroundings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

namespace quelmar_test {
namespace {

// Texts the suites compare stay those of one language, whatever the user's.
constexpr char kLanguage[] = "C.UTF-8";
// The machine's shared folders stay: fonts, icons and mime types are not the
// user's.
constexpr char kConfigDirs[] = "/etc/xdg";
constexpr char kDataDirs[] = "/usr/local/share:/usr/share";

// Variables dropped outright: what names a printer or a print server, the
// user's language choices, and which desktop the user runs (Qt picks its
// dialogs and theme by it). Qt's own variables go too, but the platform the
// suite was started on.
bool Dropped(std::string_view name)
{
    static constexpr std::string_view kPrefixes[] = {"CUPS_", "LC_", "XDG_", "QT_"};
    static constexpr std::string_view kNames[] =
        {"LPDEST",  "PRINTER",         "IPP_PORT",         "LANGUAGE",
         "LANG",    "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
         "KDEHOME", "GTK_MODULES",     "GTK_THEME"};
    if (name == "QT_QPA_PLATFORM")
        return false;
    for (std::string_view prefix : kPrefixes) {
        if (name.substr(0, prefix.size()) == prefix)
            return true;
    }
    for (std::string_view dropped : kNames) {
        if (name == dropped)
            return true;
    }
    return false;
}

void DropInheritedSettings()
{
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        if (Dropped(name))
            names.emplace_back(name);
    }
    for (const std::string& name : names)
        ::unsetenv(name.c_str());
}

std::filesystem::path MakeFolder(const std::filesystem::path& path, std::filesystem::perms access)
{
    std::filesystem::create_directories(path);
    std::filesystem::permissions(path, access);
    return path;
}

void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

// Removes `root` once every process holding the pipe's other end is gone,
// the test process killed on a timeout included. Twice forked and in a
// session of its own, it is no child of the test: whoever ends the test and
// its children ends only them.
int StartWatcher(const std::filesystem::path& root)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() != 0)
            ::_exit(0);
        ::setsid();
        ::close(ends[1]);
        const int nothing = ::open("/dev/null", O_RDWR);
        for (int standard = 0; standard <= 2; ++standard)
            ::dup2(nothing, standard);
        ::dup2(ends[0], 3);
        ::close_range(4, ~0U, 0);
        char byte = 0;
        for (;;) {
            const ssize_t got = ::read(3, &byte, 1);
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
        }
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
        ::_exit(0);
    }
    ::close(ends[0]);
    if (child < 0) {
        ::close(ends[1]);
        return -1;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return ends[1];
}

}  // namespace

OwnSurroundings::OwnSurroundings()
{
    // A short name: a private print server's socket, whose path may hold
    // 107 bytes, sits in a folder of the test's under it.
    std::string pattern = (std::filesystem::temp_directory_path() / "quelmar-own-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "no scratch surroundings in " + pattern);
    root_ = pattern;
    watcherPipe_ = StartWatcher(root_);

    DropInheritedSettings();
    constexpr auto kPrivate = std::filesystem::perms::owner_all;
    // Everything the test makes goes with the surroundings, so a killed
    // test leaves nothing either. The temporary folder is everyone's, as
    // /tmp is: a print server's filters and another user's cases reach
    // their folders in it, and nothing else of the surroundings.
    std::filesystem::permissions(root_,
                                 kPrivate | std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);
    Set("TMPDIR", MakeFolder(root_ / "tmp", std::filesystem::perms::all | std::filesystem::perms::sticky_bit));
    Set("HOME", MakeFolder(root_ / "home", kPrivate));
    Set("XDG_CONFIG_HOME", MakeFolder(root_ / "config", kPrivate));
    Set("XDG_DATA_HOME", MakeFolder(root_ / "data", kPrivate));
    Set("XDG_CACHE_HOME", MakeFolder(root_ / "cache", kPrivate));
    Set("XDG_STATE_HOME", MakeFolder(root_ / "state", kPrivate));
    Set("XDG_RUNTIME_DIR", MakeFolder(root_ / "runtime", kPrivate));
    Set("XDG_CONFIG_DIRS", kConfigDirs);
    Set("XDG_DATA_DIRS", kDataDirs);
    // CUPS reads client.conf and lpoptions from its server root and from
    // HOME/.cups: both are empty folders here. Without CUPS_SERVER it would
    // ask the machine's scheduler on its default socket.
    Set("CUPS_SERVERROOT", MakeFolder(root_ / "cups-client", kPrivate));
    MakeFolder(NoPrintServer().parent_path(), kPrivate);
    Set("CUPS_SERVER", NoPrintServer());
    // No bus of the user's session (its portals answer Qt's dialogs) nor the
    // machine's (through it CUPS finds the printers on the network).
    Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (root_ / "no-session-bus").string());
    Set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + (root_ / "no-system-bus").string());
    Set("LANG", kLanguage);
}

OwnSurroundings::~OwnSurroundings()
{
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
    if (watcherPipe_ >= 0)
        ::close(watcherPipe_);
}

}  // namespace quelmar_test
