// The folder the program under test may write into, and nothing else: its
// home, settings, caches, run-time and temporary folders, the working folder
// where its file dialogs start, and a private print server's spool. A few
// things a user's folder holds lie in the working folder from the start: a
// picture, a text file, a subfolder and a FIFO (which no dialog may block on).
// Everything goes when the object does.
#pragma once

#include <sys/types.h>

#include <string>

namespace burst {

class Scratch {
public:
    // `owner`: the user the program will run as, who must own its folders;
    // empty for whoever we are. Check Ready() before use.
    explicit Scratch(const std::string& owner);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Ready() const { return !root_.empty(); }
    const std::string& Root() const { return root_; }
    std::string Home() const { return root_ + "/home"; }
    std::string Work() const { return root_ + "/work"; }  // the working folder
    std::string Runtime() const { return root_ + "/runtime"; }
    std::string Temporary() const { return root_ + "/tmp"; }
    std::string Logs() const { return root_ + "/logs"; }   // ours: the program cannot write here
    std::string Printing() const { return root_ + "/cups"; }
    // A copy of the X server's cookie that the program's user can read, or
    // empty when the server wants none.
    const std::string& Cookie() const { return cookie_; }
    // What the program has written where a person would look for it: the
    // files in the working folder and home (besides settings and caches) and
    // the private print server's PDF files, by folder.
    std::string Inventory() const;

private:
    std::string root_;
    std::string cookie_;
};

}  // namespace burst
