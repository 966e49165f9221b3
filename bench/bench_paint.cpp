// One screen paint of the view (select and realise the palette, make the
// context current, draw the scene, swap, release, select the palette back),
// alone and with the window image capture that follows it in OnDraw,
// against a floor measured in the same run: the same scene calls on a bare
// EGL context and framebuffer object, plus one glReadPixels of the frame,
// which is what any copy of the picture out of OpenGL must cost. The floor's
// colour buffer is the cheapest to read back that the driver has, a texture
// stored in the read-back's own byte order, as the window's back buffer is.
// Each paint reports its time over the floor's at the same size as "ratio".
#include <benchmark/benchmark.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gl/OpenGL.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"
#include "view/QuelmarView.h"

namespace {

using Size = std::pair<int, int>;
// A sweep of window sizes from a small window to a 4K screen.
constexpr Size kSizes[] = {{320, 240}, {640, 480}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

// The view's scene calls, callable on any current context.
class ScenePainter : public CQuelmarView {
public:
    using CQuelmarView::DrawScene;
    using CQuelmarView::SetupLighting;
    using CQuelmarView::SetupProjection;

    // The screen branch of the paint, without the window image capture.
    void PaintScreen()
    {
        CPalette* ppalOld = m_pDC->SelectPalette(&m_cPalette, FALSE);
        m_pDC->RealizePalette();
        wglMakeCurrent(m_pDC->GetSafeHdc(), m_hrc);
        DrawScene();
        SwapBuffers(m_pDC->GetSafeHdc());
        wglMakeCurrent(m_pDC->GetSafeHdc(), NULL);
        m_pDC->SelectPalette(ppalOld, FALSE);
    }

    // The whole screen branch of OnDraw: the paint, then the capture into m_dib.
    void PaintAndCapture() { OnDraw(m_pDC); }
};

using PaintStep = void (ScenePainter::*)();

void EglRelease() { eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

// A bare context with a framebuffer object of one size.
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
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    ~BareTarget()
    {
        MakeCurrent();
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
        glDeleteTextures(1, &colour_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    BareTarget(const BareTarget&) = delete;
    BareTarget& operator=(const BareTarget&) = delete;

    void MakeCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Floor and paint take turns within each iteration, so that whatever else
// the machine does weighs on both alike; the reported time is the paint's.
void PaintOverFloor(benchmark::State& state, PaintStep paint)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));

    BareTarget floorTarget(width, height);
    // Only the scene's member functions are used; this object has no window.
    ScenePainter floorScene;
    floorScene.SetupLighting();
    floorScene.SetupProjection(width, height);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height);
    EglRelease();

    // The window deletes its view when it is destroyed.
    auto* view = new ScenePainter;
    const RECT rect = {0, 0, width, height};
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, nullptr, AFX_IDW_PANE_FIRST, nullptr);
    // A window of its own has a frame around its client area: give the
    // client area itself the size, as a resize of the window would.
    HWND hwnd = view->GetSafeHwnd();
    hwnd->widget->resize(width, height);
    platform::SyncClientSize(hwnd, hwnd->widget);
    if (!view->m_hrc) {
        state.SkipWithError("the view has no rendering context");
        view->DestroyWindow();
        return;
    }

    double floorSeconds = 0;
    double paintSeconds = 0;
    for (auto _ : state) {
        floorTarget.MakeCurrent();
        const auto floorStart = Clock::now();
        floorScene.DrawScene();
        glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, frame.data());
        benchmark::DoNotOptimize(frame.data());
        const auto floorEnd = Clock::now();
        EglRelease();

        const auto paintStart = Clock::now();
        (view->*paint)();
        const auto paintEnd = Clock::now();

        floorSeconds += Seconds(floorStart, floorEnd);
        paintSeconds += Seconds(paintStart, paintEnd);
        state.SetIterationTime(Seconds(paintStart, paintEnd));
    }
    view->DestroyWindow();

    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSeconds / iterations * 1e3;
    state.counters["paint_ms"] = paintSeconds / iterations * 1e3;
    state.counters["ratio"] = paintSeconds / floorSeconds;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [width, height] : kSizes) {
        benchmark::RegisterBenchmark("PaintOverFloor", PaintOverFloor, &ScenePainter::PaintScreen)
            ->Args({width, height})
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark("PaintAndCaptureOverFloor", PaintOverFloor, &ScenePainter::PaintAndCapture)
            ->Args({width, height})
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
