/*
 * Each shape makes its own GLU quadric, draws with it once and frees it on return; if GLU cannot
 * allocate one, the shape is skipped silently.
 */
#include "Shapes.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <memory>

namespace {

struct QuadricDeleter {
    void operator()(GLUquadricObj* quadric) const { gluDeleteQuadric(quadric); }
};
using Quadric = std::unique_ptr<GLUquadricObj, QuadricDeleter>;

Quadric NewQuadric(GLenum drawStyle)
{
    Quadric quadric(gluNewQuadric());
    if (quadric)
        gluQuadricDrawStyle(quadric.get(), drawStyle);
    return quadric;
}

}  // namespace

void DrawWireSphere(double radius)
{
    Quadric quadric = NewQuadric(GLU_LINE);
    if (!quadric)
        return;
    gluSphere(quadric.get(), radius, 16, 16);
}

void DrawSolidCylinder(double radius, double height)
{
    Quadric quadric = NewQuadric(GLU_FILL);
    if (!quadric)
        return;
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    glPushMatrix();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    // The turn above sends local +z to -y, so moving -1 along z starts the tube at y = 1; height 3
    // then ends it at y = -2.
    glTranslatef(0.0f, 0.0f, -1.0f);
    gluCylinder(quadric.get(), radius, radius, height, 12, 2);
    glPopMatrix();
}

void DrawSolidCone(double radius, double height)
{
    Quadric quadric = NewQuadric(GLU_FILL);
    if (!quadric)
        return;
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    // The zero top radius narrows the tube to the apex.
    gluCylinder(quadric.get(), radius, 0.0, height, 15, 10);
}
