// What the scene hands to GLU's quadrics, which OpenGL cannot be asked about
// afterwards: each quadric's draw style and normals, each sphere or cylinder
// with its arguments, and the OpenGL state in force when it was drawn (the
// current material of both faces, the modelview matrix, the switches that
// light it). The suite is linked so that these calls, and glPushMatrix,
// glPopMatrix and glFlush, pass through the recorder on their way to GLU and
// GL.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quelmar_test {

using Matrix = std::array<double, 16>;  // column-major, as OpenGL gives it
using Rgba = std::array<GLfloat, 4>;

// One face's material as glGetMaterialfv reads it back.
struct Material {
    Rgba ambient{};
    Rgba diffuse{};
    Rgba specular{};
    Rgba emission{};
    GLfloat shininess = 0;
};

struct QuadricDrawn {
    std::string routine;            // "gluSphere" or "gluCylinder"
    std::vector<double> arguments;  // sphere: radius, slices, stacks; cylinder: base, top, height, slices, stacks
    GLenum drawStyle = 0;           // as the quadric was set, or GLU's default
    GLenum normals = 0;
    Material front;
    Material back;
    Matrix modelview{};
    bool lighting = false;
    bool light0 = false;
    bool depthTest = false;
    GLint shadeModel = 0;
};

// Records from construction to destruction; one recorder at a time.
class SceneRecorder {
public:
    SceneRecorder();
    ~SceneRecorder();
    SceneRecorder(const SceneRecorder&) = delete;
    SceneRecorder& operator=(const SceneRecorder&) = delete;

    // Called before each sphere or cylinder is drawn, with the number drawn
    // before it: a way to draw a scene that differs from the program's.
    std::function<void(std::size_t)> beforeEachQuadric;

    std::vector<QuadricDrawn> quadrics;
    // The modelview matrix just before each pop while it was the current
    // matrix, in the order of the pops.
    std::vector<Matrix> modelviewPopped;
    // The calls that leave OpenGL no trace to read back, by name, in the
    // order they were made: each sphere and cylinder, each push and pop of
    // the modelview matrix, each flush.
    std::vector<std::string> calls;
};

Material ReadMaterial(GLenum face);
Matrix ReadMatrix(GLenum which);

}  // namespace quelmar_test
