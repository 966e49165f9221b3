// The view's picture against pictures kept in tests/view/golden/, looked at
// and checked when they were made: a white ground, the blue wire sphere, the
// green rod through it to the upper left, the red cone on its upper end, lit
// from the right; stretched with the window at 4:3, wide and tall.
//
// QUELMAR_WRITE_GOLDENS=1 writes the pictures of this build in their place;
// every case then fails, so that a rewritten picture is always looked at
// before it is kept.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/gl/OpenGL.h"
#include "tests/support/SurfacePicture.h"
#include "tests/view/GoldenCompare.h"
#include "tests/view/SceneRecorder.h"
#include "tests/view/ViewWindow.h"

using quelmar_test::CompareWithGolden;
using quelmar_test::GoldenDifference;
using quelmar_test::SceneRecorder;
using quelmar_test::ViewWindow;

namespace {

struct GoldenCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name << " " << c.width << "x" << c.height; }

const GoldenCase kGoldens[] = {
    {"four_by_three", 160, 120},
    {"wide", 256, 96},
    {"tall", 96, 192},
};

std::string GoldenPath(const GoldenCase& c)
{
    return std::string(QUELMAR_SOURCE_DIR) + "/tests/view/golden/" + c.name + ".png";
}

// A change to the picture, made from outside the view: to the context's
// state after the resize, or to the material just before a shape is drawn
// (0 the sphere, 1 the rod, 2 the cone).
struct Tampering {
    std::function<void()> afterResize;
    std::function<void(std::size_t shape)> beforeShape;
};

// The view as the program paints it: created, sized, painted twice (the
// second paint must not differ from the first).
QImage PaintedView(int width, int height, const Tampering& tampering = {})
{
    ViewWindow view(width, height);
    EXPECT_TRUE(view.Created());
    view.Resize(width, height);
    if (tampering.afterResize) {
        EXPECT_TRUE(wglMakeCurrent(view->m_pDC->GetSafeHdc(), view->m_hrc));
        tampering.afterResize();
        wglMakeCurrent(nullptr, nullptr);
    }
    SceneRecorder recorder;
    if (tampering.beforeShape)
        recorder.beforeEachQuadric = [&](std::size_t drawn) { tampering.beforeShape(drawn % 3); };
    view.Paint();
    view.Paint();
    return quelmar_test::UprightImage(view.Hwnd()->surface).convertToFormat(QImage::Format_RGB32);
}

QImage Golden(const GoldenCase& c) { return QImage(QString::fromStdString(GoldenPath(c))); }

class GoldenPictureTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPictureTest, ThePaintedViewIsTheKeptPicture)
{
    const GoldenCase& c = GetParam();
    const QImage painted = PaintedView(c.width, c.height);
    const char* write = std::getenv("QUELMAR_WRITE_GOLDENS");
    if (write && std::string(write) == "1") {
        ASSERT_TRUE(painted.save(QString::fromStdString(GoldenPath(c)), "PNG"));
        FAIL() << "wrote " << GoldenPath(c) << ": look at it before keeping it";
    }
    const QImage golden = Golden(c);
    ASSERT_FALSE(golden.isNull()) << GoldenPath(c);
    const GoldenDifference difference = CompareWithGolden(painted, golden);
    EXPECT_TRUE(difference.Passes()) << c.name << ": " << difference.Describe();
}

struct WrongPicture {
    const char* name;
    Tampering tampering;
};

void Light(GLenum parameter, std::array<GLfloat, 4> values) { glLightfv(GL_LIGHT0, parameter, values.data()); }

void Frustum(double side, double nearPlane, double farPlane)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-side, side, -side, side, nearPlane, farPlane);
}

// The viewport moved by whole pixels, the client area's size kept.
void Viewport(int dx, int dy)
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(viewport[0] + dx, viewport[1] + dy, viewport[2], viewport[3]);
}

std::function<void(std::size_t)> Colour(std::size_t which, std::array<GLfloat, 4> colour)
{
    return [which, colour](std::size_t shape) {
        if (shape == which)
            glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour.data());
    };
}

const WrongPicture kWrongPictures[] = {
    {"light from the left",
     {[] {
          Light(GL_POSITION, {-100, 0, 0, 0});
      },
      {}}},
    {"light from above",
     {[] {
          Light(GL_POSITION, {0, 100, 0, 0});
      },
      {}}},
    {"light from the viewer",
     {[] {
          Light(GL_POSITION, {0, 0, 100, 0});
      },
      {}}},
    {"brighter diffuse light",
     {[] {
          Light(GL_DIFFUSE, {0.2f, 0.2f, 0.2f, 1});
      },
      {}}},
    {"sphere a lighter blue", {{}, Colour(0, {0.0f, 0.0f, 0.5f, 1.0f})}},
    {"rod a lighter green", {{}, Colour(1, {0.1f, 0.5f, 0.1f, 10.0f})}},
    {"cone a darker red", {{}, Colour(2, {0.8f, 0.1f, 0.1f, 10.2f})}},
    {"frustum a tenth wider", {[] { Frustum(1.1, 2.0, 7.0); }, {}}},
    {"near plane at 2.2", {[] { Frustum(1.0, 2.2, 7.0); }, {}}},
    {"far plane at 6.5", {[] { Frustum(1.0, 2.0, 6.5); }, {}}},
    {"picture a pixel to the right", {[] { Viewport(1, 0); }, {}}},
    {"picture a pixel lower", {[] { Viewport(0, -1); }, {}}},
};

// The comparison's slack lets none of these through.
TEST_P(GoldenPictureTest, AWrongPictureDoesNotPass)
{
    const GoldenCase& c = GetParam();
    const QImage golden = Golden(c);
    ASSERT_FALSE(golden.isNull()) << GoldenPath(c);
    for (const WrongPicture& wrong : kWrongPictures) {
        const GoldenDifference difference = CompareWithGolden(PaintedView(c.width, c.height, wrong.tampering), golden);
        EXPECT_FALSE(difference.Passes()) << wrong.name << ": " << difference.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Views, GoldenPictureTest, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
