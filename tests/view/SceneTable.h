// The picture's numbers, written down once from what the program must keep:
// the light, the materials, the shapes and the steps that place them, the
// projection and the per-paint switches. The suites compare OpenGL's own
// account of its state with these rows; nothing here is taken from the view.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <vector>

namespace quelmar_test::scene {

using Rgba = std::array<GLfloat, 4>;

struct LightRow {
    const char* name;
    GLenum parameter;
    Rgba values;  // the position as OpenGL keeps it, in eye coordinates
};

// Light 0, set once when the context is new, under the identity matrix.
inline const LightRow kLight0[] = {
    {"GL_AMBIENT", GL_AMBIENT, {0.3f, 0.3f, 0.3f, 1.0f}},
    {"GL_DIFFUSE", GL_DIFFUSE, {0.1f, 0.1f, 0.1f, 1.0f}},
    {"GL_SPECULAR", GL_SPECULAR, {0.3f, 0.3f, 0.1f, 1.0f}},
    {"GL_POSITION", GL_POSITION, {100.0f, 0.0f, 0.0f, 0.0f}},
};

// What the scene leaves as OpenGL has it: light 0's spot and attenuation,
// the lighting model, and no light but light 0.
struct LightDefaultRow {
    const char* name;
    GLenum parameter;
    std::vector<GLfloat> values;
};

inline const LightDefaultRow kLight0Untouched[] = {
    {"GL_SPOT_DIRECTION", GL_SPOT_DIRECTION, {0.0f, 0.0f, -1.0f}},
    {"GL_SPOT_EXPONENT", GL_SPOT_EXPONENT, {0.0f}},
    {"GL_SPOT_CUTOFF", GL_SPOT_CUTOFF, {180.0f}},
    {"GL_CONSTANT_ATTENUATION", GL_CONSTANT_ATTENUATION, {1.0f}},
    {"GL_LINEAR_ATTENUATION", GL_LINEAR_ATTENUATION, {0.0f}},
    {"GL_QUADRATIC_ATTENUATION", GL_QUADRATIC_ATTENUATION, {0.0f}},
};

inline const LightDefaultRow kLightModelUntouched[] = {
    {"GL_LIGHT_MODEL_AMBIENT", GL_LIGHT_MODEL_AMBIENT, {0.2f, 0.2f, 0.2f, 1.0f}},
    {"GL_LIGHT_MODEL_LOCAL_VIEWER", GL_LIGHT_MODEL_LOCAL_VIEWER, {0.0f}},
    {"GL_LIGHT_MODEL_TWO_SIDE", GL_LIGHT_MODEL_TWO_SIDE, {0.0f}},
};

// Materials, all on the front face. The back face keeps OpenGL's defaults.
inline constexpr GLfloat kShininess = 0.3f;  // on OpenGL's 0 to 128 scale
inline constexpr Rgba kSpecular = {0.4f, 0.4f, 0.4f, 0.1f};
inline constexpr Rgba kEmission = {0.4f, 0.4f, 0.4f, 0.1f};

struct MaterialDefaults {
    Rgba ambient, diffuse, specular, emission;
    GLfloat shininess;
};
inline constexpr MaterialDefaults kBackFace = {{0.2f, 0.2f, 0.2f, 1.0f},
                                               {0.8f, 0.8f, 0.8f, 1.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f},
                                               0.0f};

// A step that moves the modelview matrix: a translation, or a rotation by
// an angle in degrees about an axis.
struct Step {
    enum Kind { Translate, Rotate } kind;
    double angle, x, y, z;
};
inline Step T(double x, double y, double z) { return {Step::Translate, 0, x, y, z}; }
inline Step R(double angle, double x, double y, double z) { return {Step::Rotate, angle, x, y, z}; }

struct ShapeRow {
    const char* name;
    Rgba ambientAndDiffuse;
    std::vector<Step> before;  // the scene's steps since the previous shape
    std::vector<Step> inside;  // the shape routine's own steps, undone by its own pop
    const char* routine;
    std::vector<double> arguments;  // sphere: radius, slices, stacks; cylinder: base, top, height, slices, stacks
    GLenum drawStyle;
    GLenum normals;
};

// The shapes in the order they are drawn.
inline const std::vector<ShapeRow>& Shapes()
{
    static const std::vector<ShapeRow> shapes = {
        {"wire sphere",
         {0.0f, 0.0f, 0.4f, 1.0f},
         {T(0, 0, -6), R(45, 1, 0, 0), R(-30, 0, 1, 0), R(60, 0, 0, 1)},
         {},
         "gluSphere",
         {1.0, 16, 16},
         GLU_LINE,
         GLU_SMOOTH},
        {"rod",
         {0.1f, 0.4f, 0.1f, 10.0f},
         {T(0, 0.5, 0)},
         {R(90, 1, 0, 0), T(0, 0, -1)},
         "gluCylinder",
         {0.1, 0.1, 3.0, 12, 2},
         GLU_FILL,
         GLU_SMOOTH},
        {"cone",
         {0.9f, 0.1f, 0.1f, 10.2f},
         {T(0, -0.5, 0), T(0, 1.5, 0), R(-90, 1, 0, 0)},
         {},
         "gluCylinder",
         {0.4, 0.0, 0.8, 15, 10},
         GLU_FILL,
         GLU_SMOOTH},
    };
    return shapes;
}

// The steps after the cone, which the scene's closing pop undoes.
inline const std::vector<Step>& AfterTheShapes()
{
    static const std::vector<Step> steps = {R(90, 1, 0, 0), T(0, -1.5, 0)};
    return steps;
}

// The calls of one paint that OpenGL keeps no trace of, in their order: the
// scene's push, the sphere, the cylinder inside its own push and pop, the
// cone, the scene's closing pop, and the flush that ends the drawing.
inline const std::vector<const char*>& PaintCalls()
{
    static const std::vector<const char*> calls = {"glPushMatrix", "gluSphere",   "glPushMatrix", "gluCylinder",
                                                   "glPopMatrix",  "gluCylinder", "glPopMatrix",  "glFlush"};
    return calls;
}

// The square frustum; the viewport is the client area from (0, 0).
struct Frustum {
    double left, right, bottom, top, nearPlane, farPlane;
};
inline constexpr Frustum kFrustum = {-1.0, 1.0, -1.0, 1.0, 2.0, 7.0};

// Every paint: smooth shading, a depth test with OpenGL's default
// comparison and clear depth, a white clear colour.
inline constexpr GLint kShadeModel = GL_SMOOTH;
inline constexpr GLint kDepthFunction = GL_LESS;
inline constexpr GLfloat kClearDepth = 1.0f;
inline constexpr Rgba kClearColour = {1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace quelmar_test::scene
