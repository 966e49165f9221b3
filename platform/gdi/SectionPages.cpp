#include "platform/gdi/SectionPages.h"

#include <map>
#include <mutex>

#include "platform/core/WholePages.h"
#include "platform/gdi/SpareBlocks.h"
#include "platform/window/FramePages.h"

namespace platform::gdi {

namespace {

struct Section {
    std::size_t bytes;
    // The frame this section maps, if it does: held for as long as the
    // mapping lasts, so that the surface draws no new frame into it.
    std::shared_ptr<const FramePages> view;
};

// The live sections with pages of their own, by address: a capture is
// handed only the address of the memory it fills.
class LiveSections {
public:
    static LiveSections& Instance()
    {
        static auto* sections = new LiveSections;  // outlives every section, also at exit
        return *sections;
    }

    void Add(void* data, std::size_t bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sections_[data] = Section{bytes, nullptr};
    }

    // The section's frame, if it held one; it is no longer live.
    Section Remove(void* data)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = sections_.find(data);
        if (found == sections_.end())
            return Section{0, nullptr};
        Section section = std::move(found->second);
        sections_.erase(found);
        return section;
    }

    bool View(void* data, std::size_t bytes, std::shared_ptr<const FramePages> frame)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = sections_.find(data);
        if (found == sections_.end() || found->second.bytes != bytes)
            return false;
        if (!frame->MapViewOver(data)) {
            found->second.view = nullptr;
            return false;
        }
        // The frame it viewed before is let go only once the new view
        // covers its pages.
        found->second.view = std::move(frame);
        return true;
    }

private:
    std::mutex mutex_;
    std::map<void*, Section> sections_;
};

}  // namespace

void* TakeSectionPages(std::size_t bytes)
{
    void* data = TakeZeroedBlock(bytes);
    if (!data)
        data = core::MapZeroPages(bytes);
    if (data)
        LiveSections::Instance().Add(data, bytes);
    return data;
}

void ReleaseSectionPages(void* data, std::size_t bytes)
{
    if (!data)
        return;
    const Section section = LiveSections::Instance().Remove(data);
    if (!section.view) {
        KeepFreedBlock(data, bytes);
        return;
    }
    // Clearing a view would copy every page of the frame first: fresh zero
    // pages take its place instead, which also lets go of the frame's.
    if (core::ZeroPagesInPlace(data, bytes))
        KeepZeroBlock(data, bytes);
    else
        core::UnmapPages(data, bytes);
}

bool ViewFrameInSection(void* data, std::size_t bytes, std::shared_ptr<const FramePages> frame)
{
    if (!data || !frame || frame->Bytes() != bytes)
        return false;
    return LiveSections::Instance().View(data, bytes, std::move(frame));
}

}  // namespace platform::gdi
