// The linker sends the suite's calls of these GLU and GL functions here
// (--wrap, see CMakeLists.txt); each one is passed on to the real function
// unchanged, whether or not a recorder is listening.
#include "tests/view/SceneRecorder.h"

#include <map>

extern "C" {
// With --wrap, a call of gluNewQuadric goes to __wrap_gluNewQuadric, and __real_gluNewQuadric
// names GLU's own function. C linkage carries no types, so the linker would not notice a signature
// here that differs from the library's.
GLUquadric* __real_gluNewQuadric();
void __real_gluDeleteQuadric(GLUquadric* quadric);
void __real_gluQuadricDrawStyle(GLUquadric* quadric, GLenum drawStyle);
void __real_gluQuadricNormals(GLUquadric* quadric, GLenum normals);
void __real_gluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks);
void __real_gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);
void __real_glPushMatrix();
void __real_glPopMatrix();
void __real_glFlush();
}

namespace quelmar_test {
namespace {

// Not owned; null while no recorder exists, and each use tests for that first.
SceneRecorder* listening = nullptr;

// GLU keeps no state it would tell; what the calls set is kept here.
struct QuadricSettings {
    GLenum drawStyle = GLU_FILL;  // GLU's defaults for a new quadric
    GLenum normals = GLU_SMOOTH;
};

// The settings are kept even while nobody listens, so a quadric set up before a recorder was made
// is still described rightly when it is drawn.
std::map<GLUquadric*, QuadricSettings>& Quadrics()
{
    static std::map<GLUquadric*, QuadricSettings> quadrics;
    return quadrics;
}

Rgba ReadRgba(GLenum face, GLenum parameter)
{
    // A query that fails leaves the array untouched, so the -1s would show up in a comparison.
    Rgba values{-1, -1, -1, -1};
    glGetMaterialfv(face, parameter, values.data());
    return values;
}

bool Enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

bool ModelviewIsCurrent()
{
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    return mode == GL_MODELVIEW;
}

// The order matters: beforeEachQuadric runs before the state is read, so a material it changes is
// both recorded and drawn. It gets the count before this shape is added, 0 for the first; the
// count runs on over later paints, so with three shapes the second paint starts at 3.
void NoteDrawn(GLUquadric* quadric, const char* routine, std::vector<double> arguments)
{
    if (!listening)
        return;
    listening->calls.emplace_back(routine);
    if (listening->beforeEachQuadric)
        listening->beforeEachQuadric(listening->quadrics.size());
    QuadricDrawn drawn;
    drawn.routine = routine;
    drawn.arguments = std::move(arguments);
    // A lookup with find adds no entry; a quadric not in the map leaves both settings at 0.
    const auto known = Quadrics().find(quadric);
    if (known != Quadrics().end()) {
        drawn.drawStyle = known->second.drawStyle;
        drawn.normals = known->second.normals;
    }
    drawn.front = ReadMaterial(GL_FRONT);
    drawn.back = ReadMaterial(GL_BACK);
    drawn.modelview = ReadMatrix(GL_MODELVIEW_MATRIX);
    drawn.lighting = Enabled(GL_LIGHTING);
    drawn.light0 = Enabled(GL_LIGHT0);
    drawn.depthTest = Enabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_SHADE_MODEL, &drawn.shadeModel);
    listening->quadrics.push_back(std::move(drawn));
}

}  // namespace

SceneRecorder::SceneRecorder() { listening = this; }

// A second recorder alive at the same time would take over the pointer, and its end would silence
// the first as well.
SceneRecorder::~SceneRecorder() { listening = nullptr; }

Material ReadMaterial(GLenum face)
{
    Material material;
    material.ambient = ReadRgba(face, GL_AMBIENT);
    material.diffuse = ReadRgba(face, GL_DIFFUSE);
    material.specular = ReadRgba(face, GL_SPECULAR);
    material.emission = ReadRgba(face, GL_EMISSION);
    // OpenGL accepts a shininess from 0 to 128 only, so -1 can't be mistaken for a value read
    // back.
    material.shininess = -1;
    glGetMaterialfv(face, GL_SHININESS, &material.shininess);
    return material;
}

Matrix ReadMatrix(GLenum which)
{
    Matrix matrix{};
    glGetDoublev(which, matrix.data());
    return matrix;
}

}  // namespace quelmar_test

using quelmar_test::Quadrics;

extern "C" {

GLUquadric* __wrap_gluNewQuadric()
{
    GLUquadric* quadric = __real_gluNewQuadric();
    // Assigning {} also resets an entry left under the same address.
    if (quadric)
        Quadrics()[quadric] = {};
    return quadric;
}

void __wrap_gluDeleteQuadric(GLUquadric* quadric)
{
    // Forgotten before the real delete, after which GLU may hand out the same address again.
    Quadrics().erase(quadric);
    __real_gluDeleteQuadric(quadric);
}

void __wrap_gluQuadricDrawStyle(GLUquadric* quadric, GLenum drawStyle)
{
    // The index operator adds an entry with GLU's defaults if the quadric is not known yet, so the
    // other setting stays right.
    Quadrics()[quadric].drawStyle = drawStyle;
    __real_gluQuadricDrawStyle(quadric, drawStyle);
}

void __wrap_gluQuadricNormals(GLUquadric* quadric, GLenum normals)
{
    Quadrics()[quadric].normals = normals;
    __real_gluQuadricNormals(quadric, normals);
}

void __wrap_gluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks)
{
    // Noted before the real call, so that what the hook changes in OpenGL's state takes effect on
    // this very shape.
    quelmar_test::NoteDrawn(quadric, "gluSphere", {radius, double(slices), double(stacks)});
    __real_gluSphere(quadric, radius, slices, stacks);
}

void __wrap_gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks)
{
    quelmar_test::NoteDrawn(quadric, "gluCylinder", {base, top, height, double(slices), double(stacks)});
    __real_gluCylinder(quadric, base, top, height, slices, stacks);
}

void __wrap_glPushMatrix()
{
    // The call acts on whichever stack is current; pushes of the projection or texture matrix are
    // passed on but not listed.
    if (quelmar_test::listening && quelmar_test::ModelviewIsCurrent())
        quelmar_test::listening->calls.emplace_back("glPushMatrix");
    __real_glPushMatrix();
}

void __wrap_glPopMatrix()
{
    if (quelmar_test::listening && quelmar_test::ModelviewIsCurrent()) {
        quelmar_test::listening->calls.emplace_back("glPopMatrix");
        // The matrix must be read before the real pop, which discards it.
        quelmar_test::listening->modelviewPopped.push_back(quelmar_test::ReadMatrix(GL_MODELVIEW_MATRIX));
    }
    __real_glPopMatrix();
}

void __wrap_glFlush()
{
    if (quelmar_test::listening)
        quelmar_test::listening->calls.emplace_back("glFlush");
    __real_glFlush();
}

}  // extern "C"
