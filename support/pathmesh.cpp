#include "support/pathmesh.h"

#include <algorithm>

void buildQuadsBetweenRows(PathMesh &mesh)
{
    // Unshared rows first, so that the addresses stay those of the mesh.
    mesh.rows.detach();
    for (PathPolyline &row : mesh.rows)
        row.detach();
    for (int r = 1; r < mesh.rows.size(); ++r) {
        const PathPolyline &row = mesh.rows[r];
        const PathPolyline &previous = mesh.rows[r - 1];
        const int m = std::min(row.size(), previous.size());
        for (int k = 1; k < m; ++k)
            mesh.quads.append(PathQuad{{&row[k - 1], &previous[k - 1], &previous[k], &row[k]}});
    }
}
