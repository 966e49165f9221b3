// The recent-file list: the documents last opened, newest first, kept in the
// application's settings between runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QSettings;

namespace platform {

class RecentFileList {
public:
    explicit RecentFileList(std::size_t capacity);

    // Reads the list from the settings; anything that is not a usable entry
    // (not text, empty, too long, or past the capacity) is dropped. The list
    // then holds no change of its own.
    void Load(QSettings& settings);

    // Writes the list into the settings, folded into what they hold now:
    // another running copy of the program may have changed them since this
    // one last read or wrote them. This copy's own additions since then come
    // first, newest first, then the settings' entries, up to the capacity.
    // An entry this copy removed stays out if the settings still hold it
    // from then; one that another copy added since is kept. The list becomes
    // what was written; Saved() says that it reached the file.
    void Save(QSettings& settings);
    void Saved();
    bool HasUnsavedChanges() const { return !added_.empty() || !removed_.empty(); }

    // Puts a path first, removing an earlier entry for it and the oldest one
    // beyond the capacity.
    void Add(const std::string& path);
    void Remove(std::size_t index);

    const std::vector<std::string>& Entries() const { return entries_; }

    // The longest path the list keeps, in bytes.
    static constexpr std::size_t kMaxPathBytes = 4096;

private:
    std::vector<std::string> Read(QSettings& settings) const;

    std::size_t capacity_;
    std::vector<std::string> entries_;
    // The list as the settings held it when this copy last read or wrote it.
    std::vector<std::string> stored_;
    // Paths this copy added or removed since then.
    std::vector<std::string> added_;
    std::vector<std::string> removed_;
};

}  // namespace platform
