#include "tests/real_burst/ConfinedProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace burst {
namespace {

// The child's environment: ours, with every folder and service it could
// write to or talk to replaced by one in the scratch folder.
std::vector<std::string> ChildEnvironment(const Scratch& scratch, const std::string& user,
                                          const std::string& printServer)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals)
            variables[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
    }
    const std::string home = scratch.Home(user);
    variables["HOME"] = home;
    variables["XDG_CONFIG_HOME"] = home + "/.config";
    variables["XDG_CACHE_HOME"] = home + "/.cache";
    variables["XDG_DATA_HOME"] = home + "/.local/share";
    variables["XDG_RUNTIME_DIR"] = scratch.Runtime(user);
    variables["TMPDIR"] = scratch.Temporary();
    variables["PWD"] = scratch.Work();
    variables["CUPS_SERVER"] = printServer;
    variables["QT_QPA_PLATFORM"] = "xcb";
    // No session of anyone's: no session bus, no session manager, no
    // accessibility bus.
    variables["DBUS_SESSION_BUS_ADDRESS"] = "disabled:";
    variables["NO_AT_BRIDGE"] = "1";
    variables.erase("SESSION_MANAGER");
    variables.erase("WAYLAND_DISPLAY");
    if (!scratch.Cookie().empty())
        variables["XAUTHORITY"] = scratch.Cookie();
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables)
        environment.push_back(name + "=" + value);
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ConfinedProgram::ConfinedProgram(const Scratch& scratch, const std::string& user, const std::string& printServer,
                                 const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& log)
{
    // Everything the child needs is made before the fork: between fork and
    // exec a child of a threaded process may only make system calls.
    std::vector<std::string> argv = {"bash", QUELMAR_SOURCE_DIR "/tests/real_burst/confine.sh", scratch.Root(), user,
                                     program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChildEnvironment(scratch, user, printServer);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    const std::string work = scratch.Work();
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) {
        if (output >= 0)
            ::close(output);
        if (input >= 0)
            ::close(input);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        // A process group of its own, so that ending it ends whatever it started.
        ::setpgid(0, 0);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::dup2(output, 2);
        ::close_range(3, ~0u, 0);
        // A crash leaves a core in the working folder, for a backtrace.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &unlimited);
        if (::chdir(work.c_str()) != 0)
            ::_exit(kCannotConfine);
        ::execve("/bin/bash", argvPointers.data(), envpPointers.data());
        ::_exit(kCannotConfine);
    }
    ::close(output);
    ::close(input);
}

ConfinedProgram::~ConfinedProgram() { Kill(); }

std::optional<ProgramEnd> ConfinedProgram::Poll()
{
    if (end_ || pid_ <= 0)
        return end_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_)
        return std::nullopt;
    end_ = WIFSIGNALED(status) ? ProgramEnd{true, WTERMSIG(status)} : ProgramEnd{false, WEXITSTATUS(status)};
    return end_;
}

std::optional<ProgramEnd> ConfinedProgram::WaitFor(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return end_;
}

void ConfinedProgram::Kill()
{
    if (pid_ <= 0 || end_)
        return;
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    end_ = ProgramEnd{true, SIGKILL};
    // Anything else left in its group.
    ::kill(-pid_, SIGKILL);
}

}  // namespace burst
