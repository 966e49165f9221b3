/*
 * Records each context handle on construction and removes it on destruction, so that a handle can
 * be checked against the list.
 */
#include "platform/gl/RenderingContext.h"

#include <algorithm>
#include <vector>

#include "platform/gl/EglContext.h"

namespace {

std::vector<HGLRC__*>& LiveContexts()
{
    static std::vector<HGLRC__*> contexts;
    return contexts;
}

}  // namespace

HGLRC__::HGLRC__(std::shared_ptr<platform::gl::EglContext> eglContext) : context(std::move(eglContext))
{
    LiveContexts().push_back(this);
}

HGLRC__::~HGLRC__()
{
    auto& contexts = LiveContexts();
    contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
}

namespace platform::gl {

bool IsLiveContext(HGLRC hrc)
{
    const auto& contexts = LiveContexts();
    // Compares addresses without reading through the handle, so a deleted one can be passed; null
    // gives false.
    return hrc && std::find(contexts.begin(), contexts.end(), hrc) != contexts.end();
}

}  // namespace platform::gl
