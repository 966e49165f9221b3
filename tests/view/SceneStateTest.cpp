// The scene's numbers as OpenGL holds them in a live view's context: read
// back after the view's creation, after a resize and at each shape a paint
// draws, and compared with the rows of SceneTable.h.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/gl/OpenGL.h"
#include "tests/view/SceneRecorder.h"
#include "tests/view/SceneTable.h"
#include "tests/view/ViewWindow.h"

using quelmar_test::Material;
using quelmar_test::Matrix;
using quelmar_test::QuadricDrawn;
using quelmar_test::ReadMatrix;
using quelmar_test::SceneRecorder;
using quelmar_test::ViewWindow;
namespace scene = quelmar_test::scene;

namespace {

// Plain column-major 4 × 4 arithmetic, independent of OpenGL's.
Matrix Identity()
{
    Matrix m{};
    // The diagonal of a column-major 4 × 4 matrix lies at 0, 5, 10 and 15.
    for (int i = 0; i < 4; ++i)
        m[i * 5] = 1;
    return m;
}

// The element in a given row and column is at column * 4 + row. The product is a times b, so b
// acts on a vertex first, just as OpenGL multiplies a new transformation onto the right of its
// current matrix.
Matrix Times(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return product;
}

Matrix StepMatrix(const scene::Step& step)
{
    Matrix m = Identity();
    if (step.kind == scene::Step::Translate) {
        // The fourth column, elements 12 to 14, holds the translation.
        m[12] = step.x;
        m[13] = step.y;
        m[14] = step.z;
        return m;
    }
    // The axis is brought to length 1 as glRotate does, so a table row may give it in any length
    // but zero.
    const double length = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
    const double x = step.x / length, y = step.y / length, z = step.z / length;
    const double c = std::cos(step.angle * M_PI / 180.0), s = std::sin(step.angle * M_PI / 180.0);
    // Written by rows for reading and stored by columns below. For 90 degrees about z, c is 0 and
    // s is 1, up to rounding: the rows become (0, -1, 0), (1, 0, 0), (0, 0, 1), so m[1] = 1 and
    // m[4] = -1, which turns the x axis onto the y axis.
    const double rows[3][3] = {{x * x * (1 - c) + c, x * y * (1 - c) - z * s, x * z * (1 - c) + y * s},
                               {y * x * (1 - c) + z * s, y * y * (1 - c) + c, y * z * (1 - c) - x * s},
                               {z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, z * z * (1 - c) + c}};
    // Only the upper 3 x 3 part is replaced; the fourth row and column stay those of the identity.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[column * 4 + row] = rows[row][column];
    return m;
}

// The steps multiply from the right in the order listed, as the matching OpenGL calls would. The
// matrix is taken by value, so a caller can go on from its own copy unchanged.
Matrix Apply(Matrix m, const std::vector<scene::Step>& steps)
{
    for (const scene::Step& step : steps)
        m = Times(m, StepMatrix(step));
    return m;
}

// The matrix glFrustum is defined to make. For sides at -1 and 1, near 2 and far 7: m[0] = m[5] =
// 4 / 2 = 2, m[8] = m[9] = 0, m[10] = -9 / 5 = -1.8 and m[14] = -28 / 5 = -5.6.
Matrix FrustumMatrix(const scene::Frustum& f)
{
    Matrix m{};
    m[0] = 2 * f.nearPlane / (f.right - f.left);
    m[5] = 2 * f.nearPlane / (f.top - f.bottom);
    m[8] = (f.right + f.left) / (f.right - f.left);
    m[9] = (f.top + f.bottom) / (f.top - f.bottom);
    m[10] = -(f.farPlane + f.nearPlane) / (f.farPlane - f.nearPlane);
    // This puts the negated eye-space z into w, by which OpenGL then divides. It starts from zeros
    // and not from the identity because m[15] must stay 0.
    m[11] = -1;
    m[14] = -2 * f.farPlane * f.nearPlane / (f.farPlane - f.nearPlane);
    return m;
}

template <typename Values> std::string Text(const Values& values)
{
    std::ostringstream out;
    out << "(";
    // Empty before the first value only, so four numbers come out as (0, 0, 200, 100).
    const char* separator = "";
    for (auto v : values) {
        out << separator << v;
        separator = ", ";
    }
    out << ")";
    return out.str();
}

// OpenGL keeps matrices in single precision.
::testing::AssertionResult Near(const Matrix& actual, const Matrix& expected)
{
    // The slack is absolute. Around 5.6 neighbouring floats lie about 0.0000005 apart, so 0.00001
    // leaves room for the rounding of several multiplications and still catches a change in the
    // fourth decimal.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual[i] - expected[i]) > 1e-5)
            return ::testing::AssertionFailure() << Text(actual) << "\n  expected " << Text(expected);
    }
    return ::testing::AssertionSuccess();
}

GLint Integer(GLenum name)
{
    // Stays -1 if OpenGL refuses the query, so the failure shows in the comparison.
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// The view's context, current on its kept DC for the test's reads.
class ContextReading {
public:
    explicit ContextReading(ViewWindow& view) { ok_ = wglMakeCurrent(view->m_pDC->GetSafeHdc(), view->m_hrc); }
    // The context is released at the end of the scope, so each reading should be over before the
    // view is next resized or painted. Copying is ruled out because the copy's end would release
    // it too early.
    ~ContextReading() { wglMakeCurrent(nullptr, nullptr); }
    ContextReading(const ContextReading&) = delete;
    ContextReading& operator=(const ContextReading&) = delete;
    // To be asserted before any read: without a current context the gl calls have nothing to
    // answer from.
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

// The light as the view's creation leaves it, and as it still is after
// paints: position given once, under the identity matrix.
TEST(SceneStateTest, LightZeroAsSetAtCreationAndKeptThroughPaints)
{
    ViewWindow view(320, 240);
    ASSERT_TRUE(view.Created());
    for (const char* moment : {"after creation", "after two paints"}) {
        // Compared as a std::string, since comparing the two pointers would not compare the text.
        // The first round reads the light with no resize or paint by the test; the second reads
        // the same context after both.
        if (std::string(moment) != "after creation") {
            view.Resize(320, 240);
            view.Paint();
            view.Paint();
        }
        ContextReading current(view);
        ASSERT_TRUE(current.Ok());
        for (const scene::LightRow& row : scene::kLight0) {
            scene::Rgba values{-1, -1, -1, -1};
            // OpenGL stores a light's position after multiplying it by the modelview matrix of
            // that moment. The table's plain numbers therefore match only if the position was
            // given under the identity.
            glGetLightfv(GL_LIGHT0, row.parameter, values.data());
            EXPECT_EQ(values, row.values) << row.name << " " << moment << ": " << Text(values);
        }
        for (const scene::LightDefaultRow& row : scene::kLight0Untouched) {
            // The rows hold differing numbers of values, so the buffer takes its length from the
            // row; that length must match what OpenGL writes for the parameter.
            std::vector<GLfloat> values(row.values.size(), -1);
            glGetLightfv(GL_LIGHT0, row.parameter, values.data());
            EXPECT_EQ(values, row.values) << row.name << " " << moment << ": " << Text(values);
        }
        for (const scene::LightDefaultRow& row : scene::kLightModelUntouched) {
            std::vector<GLfloat> values(row.values.size(), -1);
            glGetFloatv(row.parameter, values.data());
            EXPECT_EQ(values, row.values) << row.name << " " << moment << ": " << Text(values);
        }
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << moment;
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0)) << moment;
        // OpenGL numbers its lights consecutively, so the loop reaches lights 1 to 7 by counting.
        for (GLenum other = GL_LIGHT1; other <= GL_LIGHT7; ++other)
            EXPECT_FALSE(glIsEnabled(other)) << "light " << other - GL_LIGHT0 << " " << moment;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << moment;
    }
}

TEST(SceneStateTest, EachResizeSetsTheSquareFrustumAndTheClientViewport)
{
    ViewWindow view(320, 240);
    ASSERT_TRUE(view.Created());
    // A wide, a tall and a 4:3 window must all give the same frustum, so the picture stretches
    // with the window; only the viewport follows the size.
    for (const auto& [width, height] : {std::pair{200, 100}, std::pair{90, 160}, std::pair{640, 480}}) {
        view.Resize(width, height);
        ContextReading current(view);
        ASSERT_TRUE(current.Ok());
        // A resize leaves the projection matrix selected, so a paint can't count on finding the
        // modelview matrix current.
        EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_PROJECTION) << width << "x" << height;
        EXPECT_EQ(Integer(GL_PROJECTION_STACK_DEPTH), 1);
        EXPECT_TRUE(Near(ReadMatrix(GL_PROJECTION_MATRIX), FrustumMatrix(scene::kFrustum))) << width << "x" << height;
        GLint viewport[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Both sides are turned into text because a plain array and a std::array can't be compared
        // directly.
        EXPECT_EQ(Text(viewport), Text(std::array<GLint, 4>{0, 0, width, height}));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// What a paint sets anew, set otherwise in the view's context, so that a
// paint is seen to set it rather than find it: every paint starts the same
// whatever came before.
void UnsettleWhatAPaintSets(ViewWindow& view)
{
    // The reading ends with this function, so the context is released again before the caller
    // paints. A failed ASSERT leaves only this helper, not the calling test.
    ContextReading current(view);
    ASSERT_TRUE(current.Ok());
    glShadeModel(GL_FLAT);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // Four different numbers, so a material component that a paint failed to set would stand out
    // in the comparison.
    const GLfloat odd[] = {0.7f, 0.6f, 0.5f, 0.4f};
    for (GLenum parameter : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION})
        glMaterialfv(GL_FRONT, parameter, odd);
    glMaterialf(GL_FRONT, GL_SHININESS, 64.0f);
    glMatrixMode(GL_MODELVIEW);
    // A paint that multiplied onto the matrix it finds, without loading the identity first, would
    // carry this shift and turn into every shape.
    glTranslatef(0.5f, -0.25f, 1.0f);
    glRotated(20.0, 0.0, 1.0, 0.0);
    // Left selected, as after a resize, so that the paint has to choose the modelview matrix
    // itself.
    glMatrixMode(GL_PROJECTION);
}

// Colours are compared exactly, without the slack of Near: they are read back as they were set and
// pass through no matrix.
void ExpectMaterial(const Material& actual, const scene::Rgba& ambient, const scene::Rgba& diffuse,
                    const scene::Rgba& specular, const scene::Rgba& emission, GLfloat shininess,
                    const std::string& what)
{
    EXPECT_EQ(actual.ambient, ambient) << what << " ambient " << Text(actual.ambient);
    EXPECT_EQ(actual.diffuse, diffuse) << what << " diffuse " << Text(actual.diffuse);
    EXPECT_EQ(actual.specular, specular) << what << " specular " << Text(actual.specular);
    EXPECT_EQ(actual.emission, emission) << what << " emission " << Text(actual.emission);
    EXPECT_EQ(actual.shininess, shininess) << what << " shininess";
}

// Two paints, the first in a fresh context, the second after the state it
// sets was changed: each draws every shape with its own quadric settings and
// arguments, its material on the front face, and the modelview matrix that
// the scene's steps give it; and the calls OpenGL keeps no trace of come in
// their order, ending in the flush.
TEST(SceneStateTest, EveryPaintDrawsEachShapeWithItsMaterialQuadricAndPlace)
{
    ViewWindow view(160, 120);
    ASSERT_TRUE(view.Created());
    view.Resize(160, 120);
    // Made after the creation and the resize, so that it holds the two paints alone; the
    // unsettling in between makes none of the recorded calls.
    SceneRecorder recorder;
    view.Paint();
    UnsettleWhatAPaintSets(view);
    view.Paint();

    const std::vector<scene::ShapeRow>& shapes = scene::Shapes();
    // Asserted, not expected, because the loops below index the recorded shapes by this count.
    // With three shapes, the second shape of the second paint is at 1 * 3 + 1 = 4.
    ASSERT_EQ(recorder.quadrics.size(), 2 * shapes.size());
    for (std::size_t paint = 0; paint < 2; ++paint) {
        // Each paint starts again from the identity, although the matrix was moved between the
        // two.
        Matrix frame = Identity();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const scene::ShapeRow& row = shapes[i];
            const QuadricDrawn& drawn = recorder.quadrics[paint * shapes.size() + i];
            const std::string what = std::string(row.name) + " in paint " + std::to_string(paint + 1);
            // The steps before a shape stay in force for those after it, so they gather in frame
            // from row to row.
            frame = Apply(frame, row.before);

            EXPECT_EQ(drawn.routine, row.routine) << what;
            EXPECT_EQ(drawn.arguments, row.arguments) << what << " " << Text(drawn.arguments);
            EXPECT_EQ(drawn.drawStyle, row.drawStyle) << what;
            EXPECT_EQ(drawn.normals, row.normals) << what;
            ExpectMaterial(drawn.front, row.ambientAndDiffuse, row.ambientAndDiffuse, scene::kSpecular,
                           scene::kEmission, scene::kShininess, what + " front");
            // Nothing in this test sets the back face, not even the unsettling, so it is held
            // against one set of values for every shape.
            ExpectMaterial(drawn.back, scene::kBackFace.ambient, scene::kBackFace.diffuse, scene::kBackFace.specular,
                           scene::kBackFace.emission, scene::kBackFace.shininess, what + " back");
            // The steps inside a shape go onto a copy, as between a push and a pop, and don't
            // reach the next shape.
            EXPECT_TRUE(Near(drawn.modelview, Apply(frame, row.inside))) << what;
            EXPECT_TRUE(drawn.lighting && drawn.light0) << what;
            EXPECT_TRUE(drawn.depthTest) << what;
            EXPECT_EQ(drawn.shadeModel, scene::kShadeModel) << what;
        }
    }
    // The scene's closing pop undoes the steps after the cone as well.
    ASSERT_FALSE(recorder.modelviewPopped.empty());
    // The frame is built up once more over all rows, as the one above lives only within its loop.
    Matrix end = Identity();
    for (const scene::ShapeRow& row : shapes)
        end = Apply(end, row.before);
    // The last matrix recorded belongs to the second paint, and was read just before the pop that
    // threw it away.
    EXPECT_TRUE(Near(recorder.modelviewPopped.back(), Apply(end, scene::AfterTheShapes())));

    std::vector<std::string> calls;
    for (int paint = 0; paint < 2; ++paint)
        calls.insert(calls.end(), scene::PaintCalls().begin(), scene::PaintCalls().end());
    // The whole lists are compared, so an extra, missing or misplaced call fails the test, and so
    // does one made between the paints.
    EXPECT_EQ(recorder.calls, calls);
}

TEST(SceneStateTest, APaintSetsItsSwitchesAndLeavesTheIdentityModelview)
{
    ViewWindow view(160, 120);
    ASSERT_TRUE(view.Created());
    view.Resize(160, 120);
    // Done after the resize, which selects a matrix and sets the projection itself, and right
    // before the paint under test.
    UnsettleWhatAPaintSets(view);
    view.Paint();
    ContextReading current(view);
    ASSERT_TRUE(current.Ok());
    EXPECT_EQ(Integer(GL_SHADE_MODEL), scene::kShadeModel);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(Integer(GL_DEPTH_FUNC), scene::kDepthFunction);
    GLfloat clearDepth = -1;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
    EXPECT_EQ(clearDepth, scene::kClearDepth);
    scene::Rgba clearColour{-1, -1, -1, -1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour.data());
    EXPECT_EQ(clearColour, scene::kClearColour) << Text(clearColour);
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_EQ(Integer(GL_MODELVIEW_STACK_DEPTH), 1);
    // The matrix was moved before the paint, so a mere push and pop would bring that move back;
    // the identity shows that the paint loaded it. The depth of 1 above shows that each push was
    // matched by a pop.
    EXPECT_TRUE(Near(ReadMatrix(GL_MODELVIEW_MATRIX), Identity()));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
