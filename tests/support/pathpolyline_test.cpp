/*
 * Checks lookups and cuts by distance along a polyline, and the quads that join neighbouring rows
 * of a mesh. Polylines are built from bare positions, and renumberPolyline then fills in the
 * distances and segment lengths. polylineFrom keeps the part after a distance and polylineSplitAt
 * the part before it; both keep the distances of the whole path, so cuts can follow one another.
 * The mesh tests count the quads that buildQuadsBetweenRows adds and follow their corner pointers
 * into the rows.
 */
#include "support/pathmesh.h"
#include "support/pathpolyline.h"

#include "support/hexception.h"

#include "vec3fexpectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

PathPolyline numbered(const std::vector<Vec3f> &points)
{
    PathPolyline polyline;
    for (const Vec3f &point : points) {
        PathVertex vertex;
        vertex.position = point;
        polyline.append(vertex);
    }
    // Must follow the last append, since the distances are summed over all vertices.
    renumberPolyline(polyline);
    return polyline;
}

// Legs of 10, 20 and 5 along the axes: vertices at distances 0, 10, 30, 35.
PathPolyline bentPath()
{
    return numbered({Vec3f(0, 0, 0), Vec3f(10, 0, 0), Vec3f(10, 20, 0), Vec3f(10, 20, 5)});
}

TEST(PathPolyline, renumberingSumsTheSegmentLengthsFromZero)
{
    const PathPolyline path = bentPath();
    const double distances[] = {0, 10, 30, 35};
    // A vertex holds the length of the segment that ends at it, so the first one has 0.
    const double lengths[] = {0, 10, 20, 5};
    for (int i = 0; i < path.size(); ++i) {
        EXPECT_DOUBLE_EQ(path[i].distance, distances[i]) << i;
        EXPECT_DOUBLE_EQ(path[i].segmentLength, lengths[i]) << i;
    }
}

TEST(PathPolyline, distanceAndInterpolationAreThoseOfTheSegment)
{
    EXPECT_FLOAT_EQ(distance3D(Vec3f(1, 2, 3), Vec3f(4, 6, 3)), 5.0f);
    // Only the first three values are the origin, and the 99 must not count. The points differ in
    // z alone: 5 - 3 = 2.
    const double record[] = {1, 2, 3, 99};
    EXPECT_DOUBLE_EQ(distanceFromRecordOrigin(record, Point3D(1, 2, 5)), 2.0);
    // The last argument is a length, not a fraction: 1 along a segment of 4 gives y = 1. It is not
    // limited to the segment, so 6 goes on to y = 6.
    expectNearVec3f(interpolateAlong(Vec3f(0, 0, 0), Vec3f(0, 4, 0), 1.0), Vec3f(0, 1, 0), 1e-5f, "inside");
    expectNearVec3f(interpolateAlong(Vec3f(0, 0, 0), Vec3f(0, 4, 0), 6.0f), Vec3f(0, 6, 0), 1e-5f, "beyond the end");
    // A segment without length stays at its start, whatever the distance.
    EXPECT_EQ(interpolateAlong(Vec3f(1, 2, 3), Vec3f(1, 2, 3), 0.0), Vec3f(1, 2, 3));
    EXPECT_EQ(interpolateAlong(Vec3f(1, 2, 3), Vec3f(1, 2, 3), 2.5f), Vec3f(1, 2, 3));
}

TEST(PathPolyline, lookupsFindTheSegmentThatHoldsTheDistance)
{
    struct Case
    {
        const char *name;
        double x;
        // The vertex at the end of the segment that holds x. A distance at a vertex belongs to the
        // segment ending there, so 10 gives 1 and 10.5 gives 2. Distance 0 has no segment before
        // it and takes the first.
        int index;
        Vec3f point;
    } cases[] = {
        {"zero", 0.0, 1, Vec3f(0, 0, 0)},
        {"inside the first leg", 4.0, 1, Vec3f(4, 0, 0)},
        {"at a vertex", 10.0, 1, Vec3f(10, 0, 0)},
        {"just after a vertex", 10.5, 2, Vec3f(10, 0.5f, 0)},
        {"inside the second leg", 25.0, 2, Vec3f(10, 15, 0)},
        {"at the end", 35.0, 3, Vec3f(10, 20, 5)},
    };
    const PathPolyline path = bentPath();
    for (const Case &c : cases) {
        EXPECT_EQ(polylineIndexAt(path, c.x), c.index) << c.name;
        expectNearVec3f(polylinePointAt(path, c.x), c.point, 1e-5f, c.name);
    }
    // A beam without a direction stays at its start.
    const PathPolyline still = numbered({Vec3f(1, 2, 3), Vec3f(1, 2, 3)});
    expectNearVec3f(polylinePointAt(still, 0.0), Vec3f(1, 2, 3), 0.0f, "a segment without length");
}

bool isFinite(const Vec3f &point)
{
    // Dividing by the length of a segment between two equal points would show as NaN or infinity
    // in a coordinate.
    return std::isfinite(point.x()) && std::isfinite(point.y()) && std::isfinite(point.z());
}

TEST(PathPolyline, aRepeatedVertexGivesFinitePointsToEveryLookupAndCut)
{
    PathPolyline tailOnRepeat = numbered({Vec3f(1, 2, 3), Vec3f(1, 2, 3), Vec3f(5, 2, 3)});
    // Makes the polyline look like a tail cut from a longer path: it starts at distance 4, and its
    // first two vertices share that distance.
    for (PathVertex &vertex : tailOnRepeat)
        vertex.distance += 4.0;
    struct Case
    {
        const char *name;
        PathPolyline polyline;
        // The first entry is also the one used for the check of firstCut, so its place matters.
        // For the shifted tail it is 2, before the start at 4; the first segment has no direction
        // to walk back along, so the cut stays at (1, 2, 3).
        std::vector<double> distances;
        // Where a cut at the first distance lands.
        Vec3f firstCut;
    } cases[] = {
        {"repeated at the start",
         numbered({Vec3f(1, 2, 3), Vec3f(1, 2, 3), Vec3f(5, 2, 3)}),
         {0, 2, 4},
         Vec3f(1, 2, 3)},
        {"repeated inside",
         numbered({Vec3f(0, 0, 0), Vec3f(10, 0, 0), Vec3f(10, 0, 0), Vec3f(10, 5, 0)}),
         {10, 0, 5, 12, 15},
         Vec3f(10, 0, 0)},
        {"a tail whose first vertex repeats", tailOnRepeat, {2, 4, 6, 8}, Vec3f(1, 2, 3)},
        {"nothing but one point", numbered({Vec3f(1, 2, 3), Vec3f(1, 2, 3)}), {0}, Vec3f(1, 2, 3)},
    };
    for (const Case &c : cases) {
        for (double x : c.distances) {
            const std::string name = std::string(c.name) + " at " + std::to_string(x);
            EXPECT_TRUE(isFinite(polylinePointAt(c.polyline, x))) << name;
            for (const PathPolyline &cut : {polylineFrom(c.polyline, x), polylineSplitAt(c.polyline, x)})
                for (const PathVertex &vertex : cut)
                    EXPECT_TRUE(isFinite(vertex.position)) << name;
        }
        const double x = c.distances.front();
        expectNearVec3f(polylineFrom(c.polyline, x).first().position, c.firstCut, 1e-5f, c.name);
        const PathPolyline head = polylineSplitAt(c.polyline, x);
        // A cut at or before the first vertex leaves no head, and last() must not be called on an
        // empty list.
        if (!head.isEmpty())
            expectNearVec3f(head.last().position, c.firstCut, 1e-5f, c.name);
    }
}

TEST(PathPolyline, distancesOutsideThePathAreRefused)
{
    const PathPolyline path = bentPath();
    // One vertex makes no segment, so even distance 0 is refused here, though it is valid on a
    // longer path.
    const PathPolyline single = numbered({Vec3f(1, 1, 1)});
    struct Case
    {
        const char *name;
        PathPolyline polyline;
        double x;
    } cases[] = {
        {"negative", path, -0.5},
        {"beyond the end", path, 35.5},
        {"on an empty path", PathPolyline(), 1.0},
        {"zero on a single vertex", single, 0.0},
    };
    for (const Case &c : cases) {
        try {
            polylinePointAt(c.polyline, c.x);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal) << c.name;
            // A refused distance other than 0 must be named in the message, as QString::number
            // writes it, such as 35.5.
            if (c.x != 0.0) {
                EXPECT_TRUE(e.message().contains(QString::number(c.x))) << c.name << ": " << e.message().toStdString();
            }
        }
        EXPECT_THROW(polylineFrom(c.polyline, c.x), HException) << c.name;
        EXPECT_THROW(polylineSplitAt(c.polyline, c.x), HException) << c.name;
    }
}

TEST(PathPolyline, cuttingTheTailThenTheHeadGivesTheSectionBetween)
{
    const PathPolyline path = bentPath();
    const PathPolyline tail = polylineFrom(path, 5.0);
    // The cut falls inside the first leg: a new vertex at (5, 0, 0) takes the place of the first
    // one and the other three stay.
    ASSERT_EQ(tail.size(), 4);
    expectNearVec3f(tail[0].position, Vec3f(5, 0, 0), 1e-5f, "tail start");
    EXPECT_DOUBLE_EQ(tail[0].distance, 5.0) << "a tail keeps the distances of its path";
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(tail[k].position, path[k].position) << k;
        EXPECT_DOUBLE_EQ(tail[k].distance, path[k].distance) << k;
    }

    // The 20 counts from the start of the whole path, not of the tail. It lies 10 into the second
    // leg, so the section ends at (10, 10, 0) with a last segment of 10.
    const PathPolyline section = polylineSplitAt(tail, 20.0);
    ASSERT_EQ(section.size(), 3);
    expectNearVec3f(section[0].position, Vec3f(5, 0, 0), 1e-5f, "section start");
    EXPECT_EQ(section[1].position, path[1].position);
    expectNearVec3f(section[2].position, Vec3f(10, 10, 0), 1e-5f, "section end");
    EXPECT_DOUBLE_EQ(section[2].distance, 20.0);
    EXPECT_DOUBLE_EQ(section[2].segmentLength, 10.0);
}

TEST(PathPolyline, cutsAtOrBeforeTheFirstVertex)
{
    // A tail that starts at distance 4: a cut at 2 walks back along its
    // first segment's line, beyond its first vertex.
    const PathPolyline tail = polylineFrom(bentPath(), 4.0);
    const PathPolyline extended = polylineFrom(tail, 2.0);
    // The first vertex is moved back, and none is added.
    ASSERT_EQ(extended.size(), tail.size());
    expectNearVec3f(extended[0].position, Vec3f(2, 0, 0), 1e-5f, "moved first vertex");
    EXPECT_DOUBLE_EQ(extended[0].distance, 2.0);
    EXPECT_TRUE(polylineSplitAt(tail, 2.0).isEmpty());
    EXPECT_TRUE(polylineSplitAt(tail, 4.0).isEmpty()) << "at the first vertex's own distance";
    // A tail of one vertex has no segment to walk back along.
    PathVertex last;
    last.position = Vec3f(10, 20, 5);
    last.distance = 35.0;
    // The distance 20 lies before the vertex at 35; the result is an empty polyline, not an
    // exception.
    EXPECT_TRUE(polylineFrom(PathPolyline{last}, 20.0).isEmpty());
}

TEST(PathPolyline, theWholeDistanceCutsNothingAndSharesTheStorage)
{
    const PathPolyline path = bentPath();
    const PathPolyline tail = polylineFrom(path, wholePolylineDistance);
    const PathPolyline head = polylineSplitAt(path, wholePolylineDistance);
    // constData() does not detach, so equal addresses prove that the vertices were not copied.
    EXPECT_EQ(tail.constData(), path.constData());
    EXPECT_EQ(head.constData(), path.constData());
}

TEST(PathMesh, neighbouringRowsAreJoinedOverTheShorterRow)
{
    struct Case
    {
        const char *name;
        std::vector<int> rowLengths;
        // Two neighbouring rows give one quad less than the shorter has vertices: 5 and 3 give 2,
        // 1 and 4 give none, and 3, 3, 2 give 2 + 1 = 3.
        int quads;
    } cases[] = {
        {"five and three vertices", {5, 3}, 2},
        {"a single vertex", {1, 4}, 0},
        {"three rows", {3, 3, 2}, 3},
        {"one row", {4}, 0},
    };
    for (const Case &c : cases) {
        PathMesh mesh;
        for (int length : c.rowLengths) {
            // The row is appended only after its points are made, so mesh.rows.size() is the index
            // it will get and serves as y.
            std::vector<Vec3f> points;
            for (int k = 0; k < length; ++k)
                points.emplace_back(float(k), float(mesh.rows.size()), 0.0f);
            mesh.rows.append(numbered(points));
        }
        buildQuadsBetweenRows(mesh);
        EXPECT_EQ(mesh.quads.size(), c.quads) << c.name;
    }
}

TEST(PathMesh, quadsPointIntoTheMeshInDrawingOrder)
{
    const PathPolyline shared = bentPath();
    PathMesh mesh;
    // Both rows start out sharing the storage of one polyline. The quads need addresses in each
    // row's own vertices, so the rows have to be detached before the pointers are taken.
    mesh.rows = {shared, shared};
    mesh.quads.append(PathQuad{{nullptr, nullptr, nullptr, nullptr}});
    buildQuadsBetweenRows(mesh);
    ASSERT_EQ(mesh.quads.size(), 4);
    EXPECT_EQ(mesh.quads[0].corners[0], nullptr) << "earlier quads stay in front";
    // Behind the earlier quad at index 0 this is the second new one, between vertices 1 and 2. Its
    // corners go round the outline: row 1 and row 0 at vertex 1, then row 0 and row 1 at vertex 2.
    const PathQuad &quad = mesh.quads[2];
    // Read through constData() so that the check itself cannot detach a row. The quads hold plain
    // addresses, which are valid only while the rows keep their storage.
    EXPECT_EQ(quad.corners[0], &mesh.rows[1].constData()[1]);
    EXPECT_EQ(quad.corners[1], &mesh.rows[0].constData()[1]);
    EXPECT_EQ(quad.corners[2], &mesh.rows[0].constData()[2]);
    EXPECT_EQ(quad.corners[3], &mesh.rows[1].constData()[2]);
    EXPECT_NE(mesh.rows[0].constData(), shared.constData()) << "the rows no longer share the source";
}

} // namespace
