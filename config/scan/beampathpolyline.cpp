/*
 * Carries a record's start and target points through the wedge's chain into scene axes, has the
 * model trace between them, and maps the vertices back through the same chain. The segment is set
 * on the caller's model, so each call replaces the one set before.
 */
#include "config/scan/beampathpolyline.h"

#include "param/core/coordinateframe.h"

#include "support/beampathmodel.h"
#include "support/scenecoordinates.h"

namespace {

using hmi::param::CoordinateFrame;

Point3D recordPoint(const double (&words)[3])
{
    return Point3D(words[0], words[1], words[2]);
}

// From the wedge's coordinates to the part's, in the scene's axes.
Vec3f sceneInPart(const hmi::param::FrameChain &wedge, const double (&words)[3])
{
    return sceneFromConfig(CoordinateFrame::mapPoint(wedge, recordPoint(words)));
}

} // namespace

PathPolyline scanBeamPathPolyline(BeamPathModel &model, const hmi::param::FrameChain &wedge, const BeamRecord &record,
                                  bool receiveSide, bool flagged, double stopPath, int pointCount)
{
    const BeamRecordHalf &side = receiveSide ? record.receive : record.transmit;
    const bool endsAtThirdPoint = flagged && record.receive.pathKind == 1;
    const Vec3f start = sceneInPart(wedge, side.startPoint);
    const Vec3f end = sceneInPart(wedge, endsAtThirdPoint ? record.receive.pointR : side.endPoint);
    const Point3D from = start.cast<double>();
    // The end point gives only the direction: from (0, 0, 0) towards (0, 0, 10) with a stopPath of
    // 25, q is (0, 0, 25), beyond the recorded end.
    const Point3D towards = end.cast<double>() - from;
    // A beam without a direction stays at its start.
    const Point3D q = towards.norm() > 0.0 ? Point3D(from + towards.normalized() * stopPath) : from;
    const double length = distanceFromRecordOrigin(from.data(), q);
    model.setSegment(start, q.cast<float>(), float(length));
    int count = pointCount;
    PathPolyline polyline;
    model.traceBeamPath(count, polyline);
    mapPolylineIntoWedge(wedge, polyline);
    return polyline;
}

void mapPolylineIntoWedge(const hmi::param::FrameChain &wedge, PathPolyline &polyline)
{
    // unmapPoint works in the configuration's axes, so each vertex leaves the scene's axes before
    // it and returns to them after. Vertices change in place.
    for (PathVertex &vertex : polyline)
        vertex.position = sceneFromConfig(CoordinateFrame::unmapPoint(wedge, configFromScene(vertex.position)));
}
