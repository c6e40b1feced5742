#pragma once

#include "support/pathpolyline.h" // rows are held by value

#include <QVector>

// The quadrilateral between two neighbouring rows, in drawing order: row r
// vertex k-1, row r-1 vertex k-1, row r-1 vertex k, row r vertex k.
struct PathQuad
{
    const PathVertex *corners[4];
};

// A fan of polylines (neighbours adjacent) and the quadrilaterals that join
// them into a surface. The quads point into the rows: the rows must not be
// changed or resized while the quads are in use.
struct PathMesh
{
    QVector<PathPolyline> rows;
    QVector<PathQuad> quads;
};

// Appends the quads between every pair of adjacent rows; the surplus
// vertices of the longer row of a pair are not joined.
void buildQuadsBetweenRows(PathMesh &mesh);
