// The shapes as geometry: in feedback mode every vertex they send is
// returned, so radius, extent and the absence of end discs can be read off.
#include <gtest/gtest.h>

#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/gl/OpenGL.h"
#include "tests/support/BareWindow.h"
#include "view/Shapes.h"

using quelmar_test::BareWindow;
using quelmar_test::ContextOwner;

namespace {

struct Vertex {
    double x, y, z;
};

struct Feedback {
    std::vector<Vertex> vertices;
    int polygons = 0;
    int lines = 0;
};

// Window coordinates map linearly back to object coordinates: an orthographic
// box of +-4 on a 4000-pixel square viewport, depth range 0..1 over z +-4.
constexpr double kHalfBox = 4.0;
// One pixel is 8 / 4000 = 0.002 units, the same as the tolerance of 2e-3 in the tests below.
constexpr double kViewport = 4000.0;

Vertex ToObject(const GLfloat* w)
{
    // Pixel 2500 gives 2500 / 4000 * 8 - 4 = 1. Depth is negated because window depth 0 is the
    // near side, which glOrtho puts at z = +4 here.
    return {w[0] / kViewport * 2 * kHalfBox - kHalfBox, w[1] / kViewport * 2 * kHalfBox - kHalfBox,
            -(w[2] * 2 * kHalfBox - kHalfBox)};
}

Feedback Record(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(1 << 20);
    // The buffer must be handed over before feedback mode is entered. GL_3D returns x, y and z
    // alone for each vertex, which is why the loop below steps by 3.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of values written, or a negative number on
    // overflow, in which case the loop below does not run.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GT(used, 0) << "feedback buffer overflowed or nothing was drawn";

    Feedback result;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i++]);
        int count = 0;
        if (token == GL_POLYGON_TOKEN) {
            // A polygon carries its own vertex count: a triangle takes 1 + 1 + 9 = 11 values,
            // while a line takes 1 + 6 = 7.
            count = static_cast<int>(buffer[i++]);
            ++result.polygons;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            count = 2;
            ++result.lines;
        } else if (token == GL_POINT_TOKEN) {
            count = 1;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        }
        for (int v = 0; v < count; ++v, i += 3)
            result.vertices.push_back(ToObject(&buffer[i]));
    }
    return result;
}

class ShapesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.SetViewPixelFormat());
        context = std::make_unique<ContextOwner>(wglCreateContext(&window.dc));
        ASSERT_TRUE(wglMakeCurrent(&window.dc, context->hrc));
        // Feedback returns coordinates instead of pixels, so the viewport may far exceed the 8 by
        // 8 window. It must stay within OpenGL's largest viewport, to which glViewport silently
        // clamps.
        glViewport(0, 0, static_cast<GLsizei>(kViewport), static_cast<GLsizei>(kViewport));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kHalfBox, kHalfBox, -kHalfBox, kHalfBox, -kHalfBox, kHalfBox);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    BareWindow window{8, 8};
    // Declared after the window so that it is destroyed first, while the window's DC still exists.
    std::unique_ptr<ContextOwner> context;
};

double Radial(const Vertex& v, char axis) { return axis == 'y' ? std::hypot(v.x, v.z) : std::hypot(v.x, v.y); }

// The scene's sizes first, then others: each routine draws the size it is given.
TEST_F(ShapesTest, WireSphereIsLinesOnTheSphere)
{
    for (const double radius : {1.0, 0.5}) {
        const Feedback drawn = Record([radius] { DrawWireSphere(radius); });
        EXPECT_EQ(drawn.polygons, 0);
        // A grid of 16 slices and 16 stacks has 15 inner rings and 16 meridians of 16 segments
        // each, 240 and 256, so neither family alone, drawn once, passes the limit.
        EXPECT_GT(drawn.lines, 16 * 16);
        for (const Vertex& v : drawn.vertices)
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), radius, 2e-3);
        // Poles on z.
        const auto [low, high] = std::minmax_element(drawn.vertices.begin(), drawn.vertices.end(),
                                                     [](const Vertex& a, const Vertex& b) { return a.z < b.z; });
        EXPECT_NEAR(low->z, -radius, 2e-3);
        EXPECT_NEAR(high->z, radius, 2e-3);
    }
}

TEST_F(ShapesTest, SolidCylinderIsAnOpenTubeDownTheYAxis)
{
    for (const auto& [radius, height] : {std::pair{0.1, 3.0}, std::pair{0.3, 1.5}}) {
        const Feedback drawn = Record([radius, height] { DrawSolidCylinder(radius, height); });
        ASSERT_GT(drawn.polygons, 0);
        double lowest = 10, highest = -10;
        for (const Vertex& v : drawn.vertices) {
            // Every vertex on the mantle: an end disc would bring its centre.
            EXPECT_NEAR(Radial(v, 'y'), radius, 2e-3);
            lowest = std::min(lowest, v.y);
            highest = std::max(highest, v.y);
        }
        // The tube starts at y = 1 whatever its height: a height of 3 ends at -2, one of 1.5 at
        // -0.5.
        EXPECT_NEAR(highest, 1.0, 2e-3);
        EXPECT_NEAR(lowest, 1.0 - height, 2e-3);
    }
}

TEST_F(ShapesTest, SolidConeIsOpenWithItsApexUpZ)
{
    for (const auto& [radius, height] : {std::pair{0.4, 0.8}, std::pair{0.2, 1.2}}) {
        const Feedback drawn = Record([radius, height] { DrawSolidCone(radius, height); });
        ASSERT_GT(drawn.polygons, 0);
        double highest = -10;
        // For radius 0.4 and height 0.8, a vertex at z = 0.2 must lie 0.4 * 0.75 = 0.3 from the
        // axis.
        for (const Vertex& v : drawn.vertices) {
            // On the mantle, radius shrinking linearly to the apex: a base disc
            // would bring vertices inside the base circle at z = 0.
            EXPECT_NEAR(Radial(v, 'z'), radius * (1.0 - v.z / height), 2e-3);
            EXPECT_GE(v.z, -2e-3);
            highest = std::max(highest, v.z);
        }
        EXPECT_NEAR(highest, height, 2e-3);
    }
}

TEST_F(ShapesTest, EachShapeLeavesTheModelviewMatrixAsFound)
{
    const std::function<void()> shapes[] = {[] { DrawWireSphere(1.0); }, [] { DrawSolidCylinder(0.1, 3.0); },
                                            [] { DrawSolidCone(0.4, 0.8); }};
    for (const auto& shape : shapes) {
        glLoadIdentity();
        // Starting from a matrix other than the identity exposes a shape that resets the matrix
        // instead of restoring it.
        glTranslatef(0.25f, -0.5f, 1.0f);
        glRotated(33.0, 1.0, 2.0, 3.0);
        GLdouble before[16], after[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, before);
        GLint depthBefore = 0, depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        shape();
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        // The comparison is exact because a pop restores the saved values, while undoing steps
        // with opposite ones could leave rounding. The depth check catches a push left without its
        // pop.
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
        EXPECT_EQ(depthBefore, depthAfter);
    }
    // OpenGL keeps an error until it is read, so one check after the loop covers all three shapes.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
