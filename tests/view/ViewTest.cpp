// The view in a live window: what its creation, resize, paint and destruction
// set up and give back, on a true-colour and on the emulated 8-bit display.
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DisplaySetting.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gl/EglDisplay.h"
#include "platform/gl/OpenGL.h"
#include "platform/gl/PixelFormatTable.h"
#include "platform/seams/CallTrace.h"
#include "platform/seams/PixelFormatRequests.h"
#include "platform/window/WindowHandle.h"
#include "tests/view/SceneRender.h"
#include "tests/view/ViewWindow.h"

using quelmar_test::RenderScene;
using quelmar_test::ScopedSetting;
using quelmar_test::ViewWindow;

namespace {

bool NothingCurrent() { return wglGetCurrentContext() == nullptr && eglGetCurrentContext() == EGL_NO_CONTEXT; }

// The calls a piece of work makes, among those the test cares for.
class Trace {
public:
    std::vector<std::string> Take(std::initializer_list<const char*> wanted)
    {
        std::vector<std::string> kept;
        for (std::string& call : calls_.Take()) {
            for (const char* w : wanted) {
                if (call == w)
                    kept.push_back(call);
            }
        }
        return kept;
    }

private:
    platform::seams::ScopedCallTrace calls_;
};

using Calls = std::vector<std::string>;

using Fields = std::vector<std::pair<std::string, unsigned>>;

// The pixel-format request the view passes, every field of it.
const Fields kViewRequest = {
    {"nSize", 40},          {"nVersion", 1},       {"dwFlags", 0x25},      {"iPixelType", 0},  {"cColorBits", 24},
    {"cRedBits", 0},        {"cRedShift", 0},      {"cGreenBits", 0},      {"cGreenShift", 0}, {"cBlueBits", 0},
    {"cBlueShift", 0},      {"cAlphaBits", 0},     {"cAlphaShift", 0},     {"cAccumBits", 0},  {"cAccumRedBits", 0},
    {"cAccumGreenBits", 0}, {"cAccumBlueBits", 0}, {"cAccumAlphaBits", 0}, {"cDepthBits", 32}, {"cStencilBits", 0},
    {"cAuxBuffers", 0},     {"iLayerType", 0},     {"bReserved", 0},       {"dwLayerMask", 0}, {"dwVisibleMask", 0},
    {"dwDamageMask", 0},
};

Fields FieldsOf(const std::optional<PIXELFORMATDESCRIPTOR>& request)
{
    if (!request)
        return {};
    const PIXELFORMATDESCRIPTOR& r = *request;
    return {
        {"nSize", r.nSize},
        {"nVersion", r.nVersion},
        {"dwFlags", r.dwFlags},
        {"iPixelType", r.iPixelType},
        {"cColorBits", r.cColorBits},
        {"cRedBits", r.cRedBits},
        {"cRedShift", r.cRedShift},
        {"cGreenBits", r.cGreenBits},
        {"cGreenShift", r.cGreenShift},
        {"cBlueBits", r.cBlueBits},
        {"cBlueShift", r.cBlueShift},
        {"cAlphaBits", r.cAlphaBits},
        {"cAlphaShift", r.cAlphaShift},
        {"cAccumBits", r.cAccumBits},
        {"cAccumRedBits", r.cAccumRedBits},
        {"cAccumGreenBits", r.cAccumGreenBits},
        {"cAccumBlueBits", r.cAccumBlueBits},
        {"cAccumAlphaBits", r.cAccumAlphaBits},
        {"cDepthBits", r.cDepthBits},
        {"cStencilBits", r.cStencilBits},
        {"cAuxBuffers", r.cAuxBuffers},
        {"iLayerType", r.iLayerType},
        {"bReserved", r.bReserved},
        {"dwLayerMask", r.dwLayerMask},
        {"dwVisibleMask", r.dwVisibleMask},
        {"dwDamageMask", r.dwDamageMask},
    };
}

// Creation, then the first size message the window's widget sends. The
// request is read as the calls were given it: the formats on offer are few,
// and many requests choose the same one.
TEST(ViewTest, CreationSetsTheFormatAndMakesAContextCurrentOnlyForTheLight)
{
    platform::seams::ScopedPixelFormatRequests requests;
    Trace trace;
    ViewWindow view(320, 240);
    ASSERT_TRUE(view.Created());
    EXPECT_NE(view->m_hrc, nullptr);
    ASSERT_NE(view->m_pDC, nullptr);
    EXPECT_EQ(view->m_pDC->GetSafeHdc()->window, view.Hwnd());
    EXPECT_GT(GetPixelFormat(view->m_pDC->GetSafeHdc()), 0);
    EXPECT_TRUE(NothingCurrent());
    EXPECT_EQ(trace.Take({"ChoosePixelFormat", "SetPixelFormat", "DescribePixelFormat", "wglCreateContext",
                          "wglMakeCurrent", "wglMakeCurrent NULL"}),
              (Calls{"ChoosePixelFormat", "SetPixelFormat", "DescribePixelFormat", "wglCreateContext", "wglMakeCurrent",
                     "wglMakeCurrent NULL", "wglMakeCurrent", "wglMakeCurrent NULL"}));
    EXPECT_EQ(FieldsOf(requests.choice), kViewRequest);
    EXPECT_EQ(FieldsOf(requests.set), kViewRequest);
}

TEST(ViewTest, ResizeAndPaintReleaseTheContextBeforeReturning)
{
    ViewWindow view(320, 240);
    Trace trace;
    view.Resize(200, 100);
    EXPECT_TRUE(NothingCurrent());
    // The framework's own handling of the size comes first.
    EXPECT_EQ(trace.Take({"default WM_SIZE", "wglMakeCurrent", "wglMakeCurrent NULL", "SwapBuffers"}),
              (Calls{"default WM_SIZE", "wglMakeCurrent", "wglMakeCurrent NULL"}));
    view.Paint();
    EXPECT_TRUE(NothingCurrent());
    EXPECT_EQ(trace.Take({"wglMakeCurrent", "wglMakeCurrent NULL", "SwapBuffers"}),
              (Calls{"wglMakeCurrent", "SwapBuffers", "wglMakeCurrent NULL"}));
}

TEST(ViewTest, PaintShowsTheSceneInTheWindow)
{
    ViewWindow view(240, 180);
    view.Resize(240, 180);
    view.Paint();
    const QImage expected = RenderScene(240, 180).image;
    EXPECT_EQ(quelmar_test::UprightImage(view.Hwnd()->surface), expected);
}

// The widget turns the surface, which runs bottom row first, upright: what
// the window shows is the scene as rendered, pixel for pixel.
TEST(ViewTest, TheWidgetShowsTheSceneUpright)
{
    ViewWindow view(240, 180);
    QWidget* widget = view.Hwnd()->widget;
    widget->resize(240, 180);
    // Grabbing the widget paints it, and the paint draws and swaps.
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, RenderScene(240, 180).image);
}

TEST(ViewTest, ZeroSizedClientAreaGivesThatViewportAndNoError)
{
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{320, 0}, std::pair{0, 240}}) {
        ViewWindow view(320, 240);
        view.Resize(width, height);
        view.Paint();
        ASSERT_TRUE(wglMakeCurrent(view->m_pDC->GetSafeHdc(), view->m_hrc));
        GLint viewport[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], width);
        EXPECT_EQ(viewport[3], height);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << width << "x" << height;
        wglMakeCurrent(nullptr, nullptr);
    }
}

TEST(ViewTest, EightBitDisplayGetsThe332Palette)
{
    ScopedSetting display(platform::gl::kDisplayDepthVariable, "8");
    ViewWindow view(64, 64);
    ASSERT_NE(view->m_cPalette.GetSafeHandle(), nullptr);
    ASSERT_EQ(view->m_cPalette.GetEntryCount(), 256);
    PALETTEENTRY entries[256];
    ASSERT_EQ(view->m_cPalette.GetPaletteEntries(0, 256, entries), 256u);

    struct Expected {
        int index;
        BYTE red, green, blue;
    };
    for (const Expected& e :
         {Expected{0, 0, 0, 0}, Expected{91, 109, 109, 85}, Expected{255, 255, 255, 255}, Expected{7, 255, 0, 0},
          Expected{56, 0, 255, 0}, Expected{192, 0, 0, 255}, Expected{64 + 8 * 4 + 2, 72, 145, 85}}) {
        EXPECT_EQ(entries[e.index].peRed, e.red) << e.index;
        EXPECT_EQ(entries[e.index].peGreen, e.green) << e.index;
        EXPECT_EQ(entries[e.index].peBlue, e.blue) << e.index;
    }
    EXPECT_TRUE(std::all_of(std::begin(entries), std::end(entries),
                            [](const PALETTEENTRY& e) { return e.peFlags == 0; }));
}

// Other layouts of an 8-bit format that needs a palette: each component's
// levels come from its own bits and shift.
struct PaletteLayout {
    const char* name;
    BYTE red, redShift, green, greenShift, blue, blueShift;
    std::vector<std::array<int, 4>> entries;  // index, red, green, blue
};

class PaletteLayoutTest : public ::testing::TestWithParam<PaletteLayout> {};

TEST_P(PaletteLayoutTest, SpreadsEachComponentsLevelsOverItsOwnBits)
{
    const PaletteLayout& layout = GetParam();
    PIXELFORMATDESCRIPTOR pfd = platform::gl::PixelFormatAt(1)->descriptor;
    pfd.dwFlags |= PFD_NEED_PALETTE;
    pfd.cColorBits = 8;
    pfd.cRedBits = layout.red;
    pfd.cRedShift = layout.redShift;
    pfd.cGreenBits = layout.green;
    pfd.cGreenShift = layout.greenShift;
    pfd.cBlueBits = layout.blue;
    pfd.cBlueShift = layout.blueShift;
    platform::gl::ScopedPixelFormatTable formats({{pfd, platform::gl::DisplayColorDepth()}});
    ViewWindow view(64, 64);
    ASSERT_EQ(view->m_cPalette.GetEntryCount(), 256);
    PALETTEENTRY entries[256];
    ASSERT_EQ(view->m_cPalette.GetPaletteEntries(0, 256, entries), 256u);
    for (const auto& [index, red, green, blue] : layout.entries) {
        EXPECT_EQ(entries[index].peRed, red) << index;
        EXPECT_EQ(entries[index].peGreen, green) << index;
        EXPECT_EQ(entries[index].peBlue, blue) << index;
        EXPECT_EQ(entries[index].peFlags, 0) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PaletteLayoutTest,
    ::testing::Values(PaletteLayout{"Red2Green3Blue3",
                                    2,
                                    0,
                                    3,
                                    2,
                                    3,
                                    5,
                                    {{3, 255, 0, 0}, {28, 0, 255, 0}, {224, 0, 0, 255}, {78, 170, 109, 72}}},
                      PaletteLayout{"Blue2Green3Red3",
                                    3,
                                    5,
                                    3,
                                    2,
                                    2,
                                    0,
                                    {{3, 0, 0, 255}, {28, 0, 255, 0}, {224, 255, 0, 0}, {149, 145, 182, 85}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Formats that need a palette the view cannot build: a component without
// bits (its levels would divide by zero), or so many colour bits that the
// entries overflow the palette record's 16-bit count.
PIXELFORMATDESCRIPTOR NeedsPalette(BYTE colorBits, BYTE red, BYTE green, BYTE blue)
{
    PIXELFORMATDESCRIPTOR pfd = platform::gl::PixelFormatAt(1)->descriptor;
    pfd.dwFlags |= PFD_NEED_PALETTE;
    pfd.cColorBits = colorBits;
    pfd.cRedBits = red;
    pfd.cRedShift = 0;
    pfd.cGreenBits = green;
    pfd.cGreenShift = red;
    pfd.cBlueBits = blue;
    pfd.cBlueShift = static_cast<BYTE>(red + green);
    return pfd;
}

class UnbuildablePaletteTest : public ::testing::TestWithParam<PIXELFORMATDESCRIPTOR> {};

TEST_P(UnbuildablePaletteTest, GetsNoPaletteAndStillPaints)
{
    const int displayDepth = platform::gl::DisplayColorDepth();
    platform::gl::ScopedPixelFormatTable formats({{GetParam(), displayDepth}});
    ViewWindow view(64, 64);
    EXPECT_EQ(view->m_cPalette.GetSafeHandle(), nullptr);
    EXPECT_NE(view->m_hrc, nullptr);
    view.Resize(64, 64);
    view.Paint();
    EXPECT_EQ(quelmar_test::UprightImage(view.Hwnd()->surface), RenderScene(64, 64).image);
}

INSTANTIATE_TEST_SUITE_P(Formats, UnbuildablePaletteTest,
                         ::testing::Values(NeedsPalette(8, 3, 0, 5), NeedsPalette(8, 0, 4, 4), NeedsPalette(8, 4, 4, 0),
                                           NeedsPalette(16, 5, 6, 5), NeedsPalette(24, 8, 8, 8)),
                         [](const auto& info) {
                             const PIXELFORMATDESCRIPTOR& f = info.param;
                             return "Bits" + std::to_string(f.cColorBits) + "_" + std::to_string(f.cRedBits) +
                                    std::to_string(f.cGreenBits) + std::to_string(f.cBlueBits);
                         });

// Formats that do not need a palette: the display's own true-colour format,
// and an 8-bit format with a layout a palette could be built from, whose
// flags do not ask for one. The flag alone decides.
struct NoPaletteFormat {
    const char* name;
    bool eightBits;
};

void PrintTo(const NoPaletteFormat& format, std::ostream* out) { *out << format.name; }

class NoPaletteNeededTest : public ::testing::TestWithParam<NoPaletteFormat> {};

// Neither at creation nor when asked for one outright: the window's format
// does not need a palette, and the DC taken to find that out goes back.
TEST_P(NoPaletteNeededTest, BuildsNoPaletteAtCreationNorWhenAskedOutright)
{
    std::optional<platform::gl::ScopedPixelFormatTable> formats;
    if (GetParam().eightBits) {
        PIXELFORMATDESCRIPTOR pfd = NeedsPalette(8, 3, 3, 2);
        pfd.dwFlags &= ~PFD_NEED_PALETTE;
        formats.emplace(std::vector<platform::gl::PixelFormatEntry>{{pfd, platform::gl::DisplayColorDepth()}});
    }
    ViewWindow view(64, 64);
    ASSERT_TRUE(view.Created());
    EXPECT_EQ(view->m_cPalette.GetSafeHandle(), nullptr);
    const int objectsBefore = platform::gdi::LiveObjectCount();
    view->CreateRGBPalette();
    EXPECT_EQ(view->m_cPalette.GetSafeHandle(), nullptr);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), objectsBefore);
}

INSTANTIATE_TEST_SUITE_P(Formats, NoPaletteNeededTest,
                         ::testing::Values(NoPaletteFormat{"TrueColour", false}, NoPaletteFormat{"EightBits", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window DC that notes, whenever a palette is realised in it, whether it
// is the view's.
struct RealisationRecorder : HDC__ {
    RealisationRecorder(HWND hwnd, HPALETTE viewPalette) : HDC__(Kind::Window), viewPalette_(viewPalette)
    {
        window = hwnd;
    }
    UINT RealizePalette() override
    {
        platform::seams::TraceCall(palette == viewPalette_ ? "RealizePalette view" : "RealizePalette other");
        return HDC__::RealizePalette();
    }

private:
    HPALETTE viewPalette_;
};

TEST(ViewTest, APaintSelectsAndRealisesThePaletteBeforeDrawingAndCapturesBeforeItGoesBack)
{
    ScopedSetting display(platform::gl::kDisplayDepthVariable, "8");
    ViewWindow view(64, 64);
    const auto viewPalette = static_cast<HPALETTE>(view->m_cPalette.GetSafeHandle());
    ASSERT_NE(viewPalette, nullptr);
    // The kept DC is swapped for one that looks on; its window is the view's.
    RealisationRecorder recorder(view.Hwnd(), viewPalette);
    const HDC kept = view->m_pDC->m_hDC;
    const HPALETTE before = recorder.palette;
    view->m_pDC->m_hDC = &recorder;

    // The capture reads the window's indices as colours while the view's
    // palette is still selected, and only then is the old one put back.
    Trace trace;
    for (int i = 0; i < 2; ++i) {
        view.Paint();
        EXPECT_EQ(trace.Take({"SelectPalette", "RealizePalette view", "RealizePalette other", "wglMakeCurrent",
                              "SwapBuffers", "wglMakeCurrent NULL", "GetDIBits"}),
                  (Calls{"SelectPalette", "RealizePalette view", "wglMakeCurrent", "SwapBuffers", "wglMakeCurrent NULL",
                         "GetDIBits", "SelectPalette"}))
            << i;
        EXPECT_EQ(recorder.palette, before) << i;
        // Another window took the system palette: the frame invalidates the view.
        view->Invalidate(FALSE);
    }
    view->m_pDC->m_hDC = kept;
}

TEST(ViewTest, RefusedCreationReturnsMinusOneAndDestructionGivesNothingBack)
{
    const int objectsBefore = platform::gdi::LiveObjectCount();
    Trace trace;
    ViewWindow view(64, 64, /*refuseCreation=*/true);
    EXPECT_FALSE(view.Created());
    EXPECT_EQ(trace.Take({"ChoosePixelFormat", "wglCreateContext", "wglDeleteContext", "ReleaseDC", "GetDC"}), Calls{});
    EXPECT_EQ(platform::gdi::LiveObjectCount(), objectsBefore);
    EXPECT_TRUE(NothingCurrent());
}

TEST(ViewTest, DestructionGivesBackContextPaletteAndDeviceContext)
{
    for (const char* depth : {"32", "8"}) {
        ScopedSetting display(platform::gl::kDisplayDepthVariable, depth);
        const int objectsBefore = platform::gdi::LiveObjectCount();
        ViewWindow view(64, 64);
        view.Paint();
        Trace trace;
        view.Destroy();
        // The framework's own handling first; the palette is gone with the window.
        EXPECT_EQ(trace.Take({"default WM_DESTROY", "wglDeleteContext", "wglMakeCurrent", "window ended",
                              "window ended, palette held"}),
                  (Calls{"default WM_DESTROY", "wglDeleteContext", "window ended"}))
            << depth;
        EXPECT_EQ(platform::gdi::LiveObjectCount(), objectsBefore) << depth;
        EXPECT_TRUE(NothingCurrent());
    }
}

TEST(ViewTest, WithoutOpenGLTheViewStaysOpenAndPaintsNothingThroughIt)
{
    ScopedSetting noOpenGL(platform::gl::kEglSwitchVariable, "off");
    ViewWindow view(80, 60);
    ASSERT_TRUE(view.Created());
    EXPECT_EQ(view->m_hrc, nullptr);
    view.Resize(80, 60);
    const QImage shownBefore = view.Hwnd()->surface.Image().copy();
    view.Paint();
    view.Paint();
    EXPECT_EQ(view.Hwnd()->surface.Image(), shownBefore);
    EXPECT_EQ(view.Hwnd()->backBuffer, nullptr);
    EXPECT_TRUE(NothingCurrent());
}

TEST(ViewTest, MessageMapRowsInOrderOverTheViewBase)
{
    const AFX_MSGMAP* map = quelmar_test::ViewProbe::GetThisMessageMap();
    std::vector<std::pair<UINT, UINT>> rows;
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
        rows.emplace_back(entry->nMessage, entry->nMessage == WM_COMMAND ? entry->nID : 0);
    const std::vector<std::pair<UINT, UINT>> expected = {{WM_CREATE, 0},      {WM_DESTROY, 0},     {WM_SIZE, 0},
                                                         {WM_COMMAND, 57603}, {WM_COMMAND, 57604}, {WM_COMMAND, 57607},
                                                         {WM_COMMAND, 57608}, {WM_COMMAND, 57609}};
    EXPECT_EQ(rows, expected);
    const AFX_MSGMAP* viewBase = map->pfnGetBaseMap();
    struct ViewMap : CView {
        static const AFX_MSGMAP* Of() { return CView::GetThisMessageMap(); }
    };
    EXPECT_EQ(viewBase, ViewMap::Of());
}

TEST(ViewTest, IsMadeByItsRuntimeClassEmpty)
{
    CRuntimeClass* runtimeClass = RUNTIME_CLASS(CQuelmarView);
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "CQuelmarView");
    EXPECT_EQ(runtimeClass->BaseClass(), RUNTIME_CLASS(CView));
    std::unique_ptr<CObject> made(runtimeClass->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CQuelmarView)));
    auto* view = static_cast<CQuelmarView*>(made.get());
    EXPECT_EQ(view->m_hrc, nullptr);
    EXPECT_EQ(view->m_pDC, nullptr);
    EXPECT_EQ(view->m_cPalette.GetSafeHandle(), nullptr);
}

// The view asks for no style, extended style or window class of its own:
// what its PreCreateWindow answers and leaves is the base class's.
TEST(ViewTest, PreCreateWindowLeavesTheParametersToTheBase)
{
    quelmar_test::ViewProbe view;
    auto fields = [](const CREATESTRUCT& cs) {
        return std::tuple(cs.lpCreateParams, cs.hInstance, cs.hMenu, cs.hwndParent, cs.cy, cs.cx, cs.y, cs.x, cs.style,
                          cs.lpszName, cs.lpszClass, cs.dwExStyle);
    };
    CREATESTRUCT asked;
    asked.style = WS_CHILD | WS_VISIBLE;
    asked.cx = 64;
    asked.cy = 48;
    CREATESTRUCT byBase = asked;
    EXPECT_EQ(view.PreCreateWindow(asked), view.CView::PreCreateWindow(byBase));
    EXPECT_EQ(fields(asked), fields(byBase));
}

}  // namespace
