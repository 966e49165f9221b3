#include "platform/window/FramePages.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/core/WholePages.h"

namespace platform {

namespace {

// The live blocks by the address of their pages: a capture knows a frame
// only by where its pixels lie.
class LiveBlocks {
public:
    static LiveBlocks& Instance()
    {
        static auto* blocks = new LiveBlocks;  // outlives every block, also at exit
        return *blocks;
    }

    // A forked child would write its frames into pages its parent's windows
    // show: each block it inherits becomes a copy-on-write view of its own.
    LiveBlocks()
    {
        pthread_atfork([] { Instance().mutex_.lock(); }, [] { Instance().mutex_.unlock(); },
                       [] { Instance().AfterForkInChild(); });
    }

    void Add(const std::shared_ptr<FramePages>& block)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        byAddress_[block->Data()] = block;
    }
    void Remove(const void* data)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        byAddress_.erase(data);
    }
    std::shared_ptr<const FramePages> At(const void* data)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = byAddress_.find(data);
        return found == byAddress_.end() ? nullptr : found->second.lock();
    }

private:
    void AfterForkInChild()
    {
        for (const auto& [data, weak] : byAddress_)
            if (const std::shared_ptr<FramePages> block = weak.lock())
                block->MapViewOver(block->Data());
        mutex_.unlock();
    }

    std::mutex mutex_;
    std::map<const void*, std::weak_ptr<FramePages>> byAddress_;
};

}  // namespace

std::shared_ptr<FramePages> FramePages::Create(std::size_t bytes)
{
    const std::size_t pages = core::WholePagesOf(bytes);
    const int descriptor = memfd_create("quelmar-frame", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    if (ftruncate(descriptor, static_cast<off_t>(pages)) != 0) {
        close(descriptor);
        return nullptr;
    }
    void* data = mmap(nullptr, pages, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (data == MAP_FAILED) {
        close(descriptor);
        return nullptr;
    }
    std::shared_ptr<FramePages> block(new FramePages(descriptor, static_cast<std::uint8_t*>(data), bytes));
    LiveBlocks::Instance().Add(block);
    return block;
}

std::shared_ptr<const FramePages> FramePages::StartingAt(const void* data)
{
    return data ? LiveBlocks::Instance().At(data) : nullptr;
}

FramePages::FramePages(int descriptor, std::uint8_t* data, std::size_t bytes)
    : descriptor_(descriptor), data_(data), bytes_(bytes)
{
}

FramePages::~FramePages()
{
    LiveBlocks::Instance().Remove(data_);
    core::UnmapPages(data_, bytes_);
    close(descriptor_);
}

bool FramePages::MapViewOver(void* at) const
{
    const std::size_t pages = core::WholePagesOf(bytes_);
    if (mmap(at, pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, descriptor_, 0) != MAP_FAILED)
        return true;
    // A refused fixed mapping may already have taken pages away: put zero
    // pages back, so that the memory stays the caller's to write. Without
    // even those the block's owner would hold addresses that fault.
    if (!core::ZeroPagesInPlace(at, bytes_))
        std::abort();
    return false;
}

}  // namespace platform
