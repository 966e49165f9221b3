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
    // (not text, empty, too long, or past the capacity) is dropped.
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;

    // Puts a path first, removing an earlier entry for it and the oldest one
    // beyond the capacity.
    void Add(const std::string& path);
    void Remove(std::size_t index);

    const std::vector<std::string>& Entries() const { return entries_; }
    std::size_t Capacity() const { return capacity_; }

    // The longest path the list keeps, in bytes.
    static constexpr std::size_t kMaxPathBytes = 4096;

private:
    std::size_t capacity_;
    std::vector<std::string> entries_;
};

}  // namespace platform
