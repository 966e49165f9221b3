/*
 * Keeps a list of paths in memory and merges it into settings that another running copy may also
 * write. Add and Remove record what changed in added_ and removed_, and Save applies those changes
 * to a fresh read. They stay pending until Saved is called, so a Save that never reached the file
 * can be repeated.
 */
#include "platform/framework/RecentFileList.h"

#include <QSettings>
#include <algorithm>

namespace platform {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(std::size_t index) { return kSection + QStringLiteral("/File%1").arg(index + 1); }

bool Holds(const std::vector<std::string>& paths, const std::string& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

void Drop(std::vector<std::string>& paths, const std::string& path)
{
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

}  // namespace

// Capacity is cut to 16; 0 is allowed and turns Add into a no-op.
RecentFileList::RecentFileList(std::size_t capacity) : capacity_(std::min<std::size_t>(capacity, 16)) {}

std::vector<std::string> RecentFileList::Read(QSettings& settings) const
{
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < capacity_; ++i) {
        const QVariant value = settings.value(EntryKey(i));
        // A missing key also lands here, so a gap in the numbering does not end the reading.
        if (value.typeId() != QMetaType::QString)
            continue;
        const std::string path = value.toString().toStdString();
        if (path.empty() || path.size() > kMaxPathBytes || path.find('\0') != std::string::npos)
            continue;
        if (!Holds(paths, path))
            paths.push_back(path);
    }
    return paths;
}

void RecentFileList::Load(QSettings& settings)
{
    entries_ = Read(settings);
    stored_ = entries_;
    added_.clear();
    removed_.clear();
}

void RecentFileList::Save(QSettings& settings)
{
    // Stored A, B; this copy adds C while another writes D, A, B: the result is C, D, A, B.
    std::vector<std::string> merged;
    for (const std::string& path : entries_) {
        if (Holds(added_, path))
            merged.push_back(path);
    }
    for (const std::string& path : Read(settings)) {
        // Still there from when this copy last saw the file: the removal
        // stands. Not there then: another copy opened it since.
        const bool removedHere = Holds(removed_, path) && Holds(stored_, path);
        if (!removedHere && !Holds(merged, path))
            merged.push_back(path);
    }
    if (merged.size() > capacity_)
        merged.resize(capacity_);
    entries_ = merged;

    // Clears the whole section first, or a shorter list would leave old higher-numbered entries
    // behind.
    settings.remove(kSection);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        settings.setValue(EntryKey(i), QString::fromStdString(entries_[i]));
}

void RecentFileList::Saved()
{
    stored_ = entries_;
    added_.clear();
    removed_.clear();
}

void RecentFileList::Add(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathBytes || capacity_ == 0)
        return;
    Drop(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > capacity_)
        entries_.resize(capacity_);
    // Adding cancels an earlier removal, as Remove cancels an addition: a path is never in both
    // lists.
    Drop(removed_, path);
    if (!Holds(added_, path))
        added_.push_back(path);
}

void RecentFileList::Remove(std::size_t index)
{
    if (index >= entries_.size())
        return;
    // Copied because the erase destroys the entry, and the path is still needed below.
    const std::string path = entries_[index];
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    Drop(added_, path);
    if (!Holds(removed_, path))
        removed_.push_back(path);
}

}  // namespace platform
