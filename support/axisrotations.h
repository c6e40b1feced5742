#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Right-handed turns of a point about a coordinate axis through the origin,
// in place: counter-clockwise seen from the positive axis towards the
// origin. Angles are in radians; the coordinate along the axis is left as
// it is.

// y' = cos a y - sin a z, z' = sin a y + cos a z.
void rotateAboutX(Point3D &point, double angle);
// x' = cos a x + sin a z, z' = -sin a x + cos a z.
void rotateAboutY(Point3D &point, double angle);
// x' = cos a x - sin a y, y' = sin a x + cos a y.
void rotateAboutZ(Point3D &point, double angle);
// rotateAboutY in single precision, the angle rounded to float first, for
// the scene's float points.
void rotateAboutYFloat(Point3F &point, double angle);
