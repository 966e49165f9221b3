// The folder the program under test may write into, and nothing else: a
// home (with settings and caches) and a run-time folder for each user it runs
// as, a temporary folder, the working folder where its file dialogs start,
// and a private print server's spool. A few
// things a user's folder holds lie in the working folder from the start: a
// picture, a text file, a subfolder and a FIFO (which no dialog may block on).
// Everything goes when the object does.
#pragma once

#include <sys/types.h>

#include <string>

namespace burst {

class Scratch {
public:
    // `owner`: an ordinary user the program may run as besides ourselves,
    // who gets a home and owns the working folder; empty for none. Check
    // Ready() before use.
    explicit Scratch(const std::string& owner);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Ready() const { return !root_.empty(); }
    const std::string& Root() const { return root_; }
    // `user` as confine.sh names it: a user name, or "-" for ourselves.
    std::string Home(const std::string& user) const { return root_ + "/home-" + Name(user); }
    std::string Runtime(const std::string& user) const { return root_ + "/runtime-" + Name(user); }
    std::string Work() const { return root_ + "/work"; }  // the working folder
    std::string Temporary() const { return root_ + "/tmp"; }
    std::string Logs() const { return root_ + "/logs"; }  // ours: the program cannot write here
    std::string Printing() const { return root_ + "/cups"; }
    // A copy of the X server's cookie that the program's user can read, or
    // empty when the server wants none.
    const std::string& Cookie() const { return cookie_; }
    // What the program has written where a person would look for it: the
    // files in the working folder and home (besides settings and caches) and
    // the private print server's PDF files, by folder.
    std::string Inventory() const;

private:
    static std::string Name(const std::string& user) { return user == "-" ? "self" : user; }
    bool MakeHome(const std::string& user);

    std::string root_;
    std::string cookie_;
};

}  // namespace burst
