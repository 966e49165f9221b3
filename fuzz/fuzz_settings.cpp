// The settings loader: whatever a settings file holds, the recent-file list
// loads without a crash and keeps only usable entries.
#include <QSettings>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/framework/RecentFileList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.flush();
    QSettings settings(file.fileName(), QSettings::IniFormat);
    platform::RecentFileList list(4);
    list.Load(settings);
    if (list.Entries().size() > 4)
        std::abort();
    for (const std::string& entry : list.Entries()) {
        if (entry.empty() || entry.size() > platform::RecentFileList::kMaxPathBytes)
            std::abort();
    }
    return 0;
}
