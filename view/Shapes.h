// The shapes the scene is built from, each a GLU quadric drawn at the
// current origin with the current material. Each leaves the modelview matrix
// as it found it.
#pragma once

// Wire sphere: 16 slices, 16 stacks, poles on the z axis.
void DrawWireSphere(double radius);
// Open tube along the y axis, from y = 1 down to y = 1 - height.
void DrawSolidCylinder(double radius, double height);
// Open cone along +z: base circle at z = 0, apex at z = height.
void DrawSolidCone(double radius, double height);
