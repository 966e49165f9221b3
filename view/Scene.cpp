// The light, the projection and the scene of the view.
#include "QuelmarView.h"
#include "Shapes.h"

void CQuelmarView::SetupLighting()
{
    GLfloat lightAmbient[] = {0.3f, 0.3f, 0.3f, 1.0f};
    GLfloat lightDiffuse[] = {0.1f, 0.1f, 0.1f, 1.0f};
    GLfloat lightSpecular[] = {0.3f, 0.3f, 0.1f, 1.0f};
    // Directional, from the +x side; given once under the identity matrix,
    // so it stays fixed to the viewer whatever the scene turns.
    GLfloat lightPosition[] = {100.0f, 0.0f, 0.0f, 0.0f};

    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

// The frustum is square: the picture stretches with the window.
void CQuelmarView::SetupProjection(int cx, int cy)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1.0, 1.0, -1.0, 1.0, 2.0, 7.0);
    glViewport(0, 0, cx, cy);
}

void CQuelmarView::DrawScene()
{
    GLfloat materialSpecular[] = {0.4f, 0.4f, 0.4f, 0.1f};
    GLfloat sphereColour[] = {0.0f, 0.0f, 0.4f, 1.0f};
    GLfloat rodColour[] = {0.1f, 0.4f, 0.1f, 10.0f};
    GLfloat coneColour[] = {0.9f, 0.1f, 0.1f, 10.2f};

    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();

    glMaterialf(GL_FRONT, GL_SHININESS, 0.3f);
    glMaterialfv(GL_FRONT, GL_SPECULAR, materialSpecular);
    glMaterialfv(GL_FRONT, GL_EMISSION, materialSpecular);

    // The wire sphere
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, sphereColour);
    glTranslatef(0.0f, 0.0f, -6.0f);
    glRotated(45.0, 1.0, 0.0, 0.0);
    glRotated(-30.0, 0.0, 1.0, 0.0);
    glRotated(60.0, 0.0, 0.0, 1.0);
    DrawWireSphere(1.0);

    // The rod through it
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, rodColour);
    glTranslatef(0.0f, 0.5f, 0.0f);
    DrawSolidCylinder(0.1, 3.0);
    glTranslatef(0.0f, -0.5f, 0.0f);

    // The cone on its upper end
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, coneColour);
    glTranslatef(0.0f, 1.5f, 0.0f);
    glRotated(-90.0, 1.0, 0.0, 0.0);
    DrawSolidCone(0.4, 0.8);
    glRotated(90.0, 1.0, 0.0, 0.0);
    glTranslatef(0.0f, -1.5f, 0.0f);

    glPopMatrix();
    glFlush();
}
