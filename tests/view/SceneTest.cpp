// The picture: the scene drawn into a window's back buffer with no framework
// window around it, then read from the window's surface.
#include <gtest/gtest.h>

#include <GL/glu.h>
#include <QImage>
#include <cmath>
#include <string>

#include "platform/gl/OpenGL.h"
#include "tests/support/BareWindow.h"
#include "tests/view/SceneRender.h"
#include "tests/view/ViewProbe.h"

using quelmar_test::BareWindow;
using quelmar_test::ContextOwner;
using quelmar_test::Rendered;
using quelmar_test::RenderScene;
using quelmar_test::ViewProbe;

namespace {

// Where a point on the scene's rod axis (its y axis) lands in the image, top
// row first, from the same transformation the scene makes.
QPointF OnRodAxis(double y, int width, int height)
{
    // The window and context exist only to have OpenGL work out the two matrices; nothing is
    // drawn. They take the image's size so that the point comes out in that image's pixels.
    BareWindow window(width, height);
    EXPECT_TRUE(window.SetViewPixelFormat());
    ContextOwner context(wglCreateContext(&window.dc));
    EXPECT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    ViewProbe view;
    view.SetupProjection(width, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // These steps repeat the ones the scene makes before its wire sphere and must change along
    // with them, or the samples miss the shapes. For y = 1.3 they give eye coordinates of about
    // (-0.98, 0.86, -5.94), which the scene table's frustum puts near pixel (134, 142) of a 400 by
    // 400 image.
    glTranslatef(0.0f, 0.0f, -6.0f);
    glRotated(45.0, 1.0, 0.0, 0.0);
    glRotated(-30.0, 0.0, 1.0, 0.0);
    glRotated(60.0, 0.0, 0.0, 1.0);
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x = 0, windowY = 0, z = 0;
    gluProject(0.0, y, 0.0, model, projection, viewport, &x, &windowY, &z);
    // OpenGL counts window rows from the bottom and QImage from the top, so the row is turned
    // round.
    return {x, height - windowY};
}

QColor At(const QImage& image, QPointF p) { return image.pixelColor(p.toPoint()); }

bool IsWhite(QColor c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }
// The margin keeps greys and near ties from counting as a colour: 126 against 100 passes, 125 does
// not.
bool Dominates(int major, int a, int b) { return major > a + 25 && major > b + 25; }
bool IsGreen(QColor c) { return Dominates(c.green(), c.red(), c.blue()); }
bool IsRed(QColor c) { return Dominates(c.red(), c.green(), c.blue()); }
bool IsBlue(QColor c) { return c.blue() > c.red() + 20 && c.blue() > c.green() + 20; }

constexpr int kSide = 400;

TEST(SceneTest, WhiteAroundTheScene)
{
    const Rendered frame = RenderScene(kSide, kSide);
    EXPECT_EQ(frame.error, static_cast<GLenum>(GL_NO_ERROR));
    for (QPoint corner : {QPoint(0, 0), QPoint(kSide - 1, 0), QPoint(0, kSide - 1), QPoint(kSide - 1, kSide - 1)})
        EXPECT_EQ(frame.image.pixel(corner), 0xFFFFFFFFu);
}

TEST(SceneTest, GreenRodFromLowerRightToUpperLeftWithTheRedConeAtItsUpperEnd)
{
    const Rendered frame = RenderScene(kSide, kSide);
    // The scene's steps put the rod at y -1.5 to 1.5 and the cone from its base at 1.5 to its apex
    // at 2.3. The samples at 1.3 either way thus lie on the rod, clear of the sphere of radius 1.
    const QPointF lower = OnRodAxis(-1.3, kSide, kSide);
    const QPointF upper = OnRodAxis(1.3, kSide, kSide);
    const QPointF cone = OnRodAxis(1.8, kSide, kSide);

    EXPECT_GT(lower.x(), kSide / 2);
    EXPECT_GT(lower.y(), kSide / 2);
    EXPECT_LT(upper.x(), kSide / 2);
    EXPECT_LT(upper.y(), kSide / 2);
    EXPECT_TRUE(IsGreen(At(frame.image, lower))) << At(frame.image, lower).name().toStdString();
    EXPECT_TRUE(IsGreen(At(frame.image, upper))) << At(frame.image, upper).name().toStdString();
    EXPECT_TRUE(IsRed(At(frame.image, cone))) << At(frame.image, cone).name().toStdString();
    // Beyond the apex (at 2.3) the background shows again.
    EXPECT_TRUE(IsWhite(At(frame.image, OnRodAxis(2.6, kSide, kSide))));
    EXPECT_TRUE(IsWhite(At(frame.image, OnRodAxis(-1.8, kSide, kSide))));
}

TEST(SceneTest, SphereIsABlueWire)
{
    const Rendered frame = RenderScene(kSide, kSide);
    const QPointF centre = OnRodAxis(0.0, kSide, kSide);
    // A ring inside the sphere's outline, which the rod crosses twice.
    int blue = 0, white = 0, rod = 0, other = 0;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double a = degrees * M_PI / 180.0;
        // The ring has a radius of 44 pixels, inside an outline of about 68. Its 360 samples share
        // a circumference of about 276 pixels, so neighbours can read the same pixel: the limits
        // below count samples, not pixels.
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * (kSide * 0.11);
        const QColor c = At(frame.image, p);
        if (IsWhite(c))
            ++white;
        else if (IsBlue(c))
            ++blue;
        else if (IsGreen(c))
            ++rod;
        else
            ++other;
    }
    EXPECT_GT(blue, 20);
    // A filled sphere would leave no white inside its outline.
    EXPECT_GT(white, 90);
    EXPECT_GT(rod, 0);
    EXPECT_LT(other, 10);
}

// Shading brightness across the cone, at two points equally far either side
// of its axis: the light comes from the right of the window.
TEST(SceneTest, LitFromTheRight)
{
    const Rendered frame = RenderScene(kSide, kSide);
    const QPointF a = OnRodAxis(1.6, kSide, kSide);
    const QPointF b = OnRodAxis(2.0, kSide, kSide);
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    QPointF across(-along.y(), along.x());
    // A quarter turn of the axis can point to either side, so the sign is fixed to make across
    // point right in the image.
    if (across.x() < 0)
        across = -across;
    // 12 pixels, about half the cone's half-width there: its radius at y = 1.6 is 0.4 * (1 - 0.1 /
    // 0.8) = 0.35, some 24 pixels.
    const double offset = kSide * 0.03;
    const QColor right = At(frame.image, a + across * offset);
    const QColor left = At(frame.image, a - across * offset);
    ASSERT_TRUE(IsRed(right) && IsRed(left)) << right.name().toStdString() << " " << left.name().toStdString();
    EXPECT_GT(right.red() + right.green() + right.blue(), left.red() + left.green() + left.blue() + 30);
}

TEST(SceneTest, RepeatedPaintsGiveIdenticalFrames)
{
    const Rendered once = RenderScene(kSide, kSide, 1);
    const Rendered thrice = RenderScene(kSide, kSide, 3);
    EXPECT_EQ(once.image, thrice.image);
}

// What the scene covers, in fractions of the client width and height.
QRectF CoveredFraction(const QImage& image)
{
    // The bounds start inside out so that the first covered pixel sets all four. An all-white
    // image leaves them so, which yields a left and top of 1 and a width and height of -1.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == 0xFFFFFFFFu)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The last column and row are themselves covered, hence the + 1: columns 75 to 224 of 300 give
    // a left of 0.25 and a width of 0.5.
    return {double(left) / image.width(), double(top) / image.height(), double(right + 1 - left) / image.width(),
            double(bottom + 1 - top) / image.height()};
}

struct Shape {
    int width;
    int height;
};

class SceneStretchTest : public ::testing::TestWithParam<Shape> {};

TEST_P(SceneStretchTest, KeepsItsPlaceAndStretchesWithTheWindow)
{
    const QRectF square = CoveredFraction(RenderScene(300, 300).image);
    const Shape shape = GetParam();
    const QRectF stretched = CoveredFraction(RenderScene(shape.width, shape.height).image);
    // Three pixels of the shorter side, to absorb rounding to whole pixels: 0.01 for 600 by 300,
    // about 0.017 for 451 by 173.
    const double tolerance = 3.0 / std::min(shape.width, shape.height);
    EXPECT_NEAR(stretched.left(), square.left(), tolerance);
    EXPECT_NEAR(stretched.top(), square.top(), tolerance);
    EXPECT_NEAR(stretched.width(), square.width(), tolerance);
    EXPECT_NEAR(stretched.height(), square.height(), tolerance);
}

TEST_P(SceneStretchTest, TheRodCrossesTheWindowCentre)
{
    const Shape shape = GetParam();
    const QImage image = RenderScene(shape.width, shape.height).image;
    // The rod's axis passes through the scene's origin, which lies straight ahead of the eye and
    // so projects to the centre whatever the window's shape.
    const QColor centre = image.pixelColor(shape.width / 2, shape.height / 2);
    EXPECT_TRUE(IsGreen(centre)) << centre.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneStretchTest,
                         ::testing::Values(Shape{600, 300}, Shape{300, 600}, Shape{451, 173}), [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each suffix must be unique: 600x300.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(SceneTest, ZeroSizedClientAreaDrawsWithoutAnError)
{
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 50}, std::pair{50, 0}}) {
        const Rendered frame = RenderScene(width, height);
        EXPECT_EQ(frame.error, static_cast<GLenum>(GL_NO_ERROR)) << width << "x" << height;
        EXPECT_TRUE(frame.image.isNull());
    }
}

}  // namespace
