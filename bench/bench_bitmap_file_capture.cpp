// One whole screen paint of the view with its window image capture (the
// screen branch of OnDraw: palette, context, scene, swap, release, a new DIB
// section, memory DC and compatible bitmap, the copy and its conversion)
// against a floor measured in the same run: the same scene calls on a bare
// EGL context and framebuffer object, plus one glReadPixels of the frame,
// which is what any copy of the picture out of OpenGL must cost. Each paint
// reports its time over the floor's at the same size as "ratio".
#include <benchmark/benchmark.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gl/OpenGL.h"
#include "view/QuelmarView.h"

namespace {

using Size = std::pair<int, int>;
constexpr Size kSizes[] = {{640, 480}, {1920, 1080}, {3840, 2160}};

// Seconds per iteration of each floor, by size, for the paints that follow.
std::map<Size, double>& FloorSeconds()
{
    static std::map<Size, double> seconds;
    return seconds;
}

// The view's scene calls, callable on any current context.
class ScenePainter : public CQuelmarView {
public:
    using CQuelmarView::DrawScene;
    using CQuelmarView::SetupLighting;
    using CQuelmarView::SetupProjection;

    using CQuelmarView::OnDraw;

    // The screen branch of the paint, the capture included.
    void PaintScreen() { OnDraw(m_pDC); }
};

// A bare context with a framebuffer object of one size, current while it lives.
class BareTarget {
public:
    BareTarget(int width, int height)
    {
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(display_, nullptr, nullptr);
        eglBindAPI(EGL_OPENGL_API);
        const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                     EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
        glGenRenderbuffers(2, renderbuffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    }
    ~BareTarget()
    {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(2, renderbuffers_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    BareTarget(const BareTarget&) = delete;
    BareTarget& operator=(const BareTarget&) = delete;

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint renderbuffers_[2] = {};
    GLuint framebuffer_ = 0;
};

double SecondsPerIteration(std::chrono::steady_clock::time_point start, const benchmark::State& state)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations());
}

void Floor(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    BareTarget target(width, height);
    // Only the scene's member functions are used; the object has no window.
    auto painter = std::make_unique<ScenePainter>();
    painter->SetupLighting();
    painter->SetupProjection(width, height);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        painter->DrawScene();
        glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, frame.data());
        benchmark::DoNotOptimize(frame.data());
    }
    FloorSeconds()[{width, height}] = SecondsPerIteration(start, state);
}

void Paint(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    // The window deletes its view when it is destroyed.
    auto* view = new ScenePainter;
    const RECT rect = {0, 0, width, height};
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, nullptr, AFX_IDW_PANE_FIRST, nullptr);
    // The client area as the widget reports it, whatever the screen's size.
    HWND hwnd = view->GetSafeHwnd();
    hwnd->clientWidth = width;
    hwnd->clientHeight = height;
    hwnd->surface.Resize(width, height);
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
    if (!view->m_hrc) {
        state.SkipWithError("the view has no rendering context");
        view->DestroyWindow();
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        view->PaintScreen();
    const double seconds = SecondsPerIteration(start, state);
    view->DestroyWindow();

    const auto floor = FloorSeconds().find({width, height});
    if (floor != FloorSeconds().end() && floor->second > 0)
        state.counters["ratio"] = seconds / floor->second;
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each floor runs right before the paint of its size.
    for (const auto& [width, height] : kSizes) {
        Sizes(benchmark::RegisterBenchmark("Floor", Floor)->Args({width, height}));
        Sizes(benchmark::RegisterBenchmark("Paint", Paint)->Args({width, height}));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
