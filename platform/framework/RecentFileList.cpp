/*
 * Keeps a list of paths in memory, newest first and without duplicates, and mirrors it to numbered
 * keys in one settings section. Add and Remove change only the memory, so a change outlasts the
 * run only if Save follows it.
 */
#include "platform/framework/RecentFileList.h"

#include <QSettings>
#include <algorithm>

namespace platform {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(std::size_t index) { return kSection + QStringLiteral("/File%1").arg(index + 1); }

}  // namespace

RecentFileList::RecentFileList(std::size_t capacity) : capacity_(std::min<std::size_t>(capacity, 16)) {}

void RecentFileList::Load(QSettings& settings)
{
    entries_.clear();
    for (std::size_t i = 0; i < capacity_; ++i) {
        const QVariant value = settings.value(EntryKey(i));
        // A missing key gives an invalid variant, which fails this test too. Gaps are skipped and
        // later entries move up.
        if (value.typeId() != QMetaType::QString)
            continue;
        const std::string path = value.toString().toStdString();
        if (path.empty() || path.size() > kMaxPathBytes || path.find('\0') != std::string::npos)
            continue;
        if (std::find(entries_.begin(), entries_.end(), path) == entries_.end())
            entries_.push_back(path);
    }
}

void RecentFileList::Save(QSettings& settings) const
{
    // Without this, a list that shrank from five entries to three would leave File4 and File5
    // behind for the next Load.
    settings.remove(kSection);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        settings.setValue(EntryKey(i), QString::fromStdString(entries_[i]));
}

void RecentFileList::Add(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathBytes || capacity_ == 0)
        return;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > capacity_)
        entries_.resize(capacity_);
}

void RecentFileList::Remove(std::size_t index)
{
    if (index < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace platform
