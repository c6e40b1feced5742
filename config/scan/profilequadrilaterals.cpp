/*
 * Computes the four-cornered area each beam covers by crossing its two boundary rays with two
 * lines drawn across its axis. A computation fetches the table's up-to-date profile, picks one ray
 * order for the whole profile, then builds and stores one entry per segment. The two static
 * functions hold the geometry and touch no node state, so they work on any profile; the parameter
 * lock is taken by the constructor and by the computation.
 */
#include "config/scan/profilequadrilaterals.h"

#include "config/scan/probedependentarrayparam.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"

#include "support/intersections.h"
#include "support/logging.h"

#include <utility>

namespace {

using Line = std::pair<Point2D, Point2D>;

// A ray from a point in the direction d(angle) = (sin, cos).
Line rayLine(const Point3D &point, double cos, double sin)
{
    const Point2D from(point.x(), point.z());
    // The second point lies one unit along the ray, with the angle measured from the z axis: sin 0
    // and cos 1 give (0, 1), straight along z. Note that the cosine comes before the sine in the
    // parameters.
    return {from, from + Point2D(sin, cos)};
}

// The line across the axis through a point.
Line acrossLine(const Point3D &point, const ProfileSegment &segment)
{
    const Point2D from(point.x(), point.z());
    // Perpendicular to the axis direction (axisSin, axisCos), since -cos * sin + sin * cos is 0.
    return {from, from + Point2D(-segment.axisCos, segment.axisSin)};
}

} // namespace

ProfileQuadrilaterals::ProfileQuadrilaterals(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                             ProbeDependentArrayParam *table)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
    , m_table(table)
{
    hmi::param::ParamLocker locker;
    addInput(table);
    addInput(scan->scanKind());
}

ProfileQuadrilaterals::~ProfileQuadrilaterals() = default;

ProfileQuadrilaterals::Quadrilateral ProfileQuadrilaterals::quadrilateralOf(const ProfileSegment &segment,
                                                                            bool startFirst, bool beamScan)
{
    const Line startRay = rayLine(segment.startPoint, segment.startCos, segment.startSin);
    const Line endRay = rayLine(segment.endPoint, segment.endCos, segment.endSin);
    const Line &nearRay = startFirst ? startRay : endRay;
    const Line &farRay = startFirst ? endRay : startRay;
    const Line nearAcross = acrossLine(segment.nearPoint, segment);
    const Line farAcross = acrossLine(segment.farPoint, segment);
    // A beam scan's margins follow its axis; the others' are vertical.
    const Point2D nearShift =
        beamScan ? Point2D(segment.axisSin * kMargin, -segment.axisCos * kMargin) : Point2D(0.0, -kMargin);
    const Point2D farShift =
        beamScan ? Point2D(-segment.axisSin * kMargin, segment.axisCos * kMargin) : Point2D(0.0, kMargin);
    const Optional<Point2D> corners[] = {
        segmentIntersection(nearAcross, nearRay), segmentIntersection(farAcross, nearRay),
        segmentIntersection(farAcross, farRay), segmentIntersection(nearAcross, farRay)};
    Quadrilateral quadrilateral;
    for (int i = 0; i < 4; ++i) {
        // One missing crossing discards the corners already gathered, so a quadrilateral has
        // either four corners or none.
        if (!corners[i])
            return Quadrilateral();
        quadrilateral.append(*corners[i] + (i == 0 || i == 3 ? nearShift : farShift));
    }
    return quadrilateral;
}

QVector<ProfileQuadrilaterals::Quadrilateral>
ProfileQuadrilaterals::quadrilateralsOf(const BeamProfile &profile, bool beamScan, const QString &path)
{
    QVector<Quadrilateral> quadrilaterals;
    if (profile.isEmpty())
        return quadrilaterals;
    // Decided once from the outer segments so that the corners of every beam run in the same
    // order. A profile of one segment compares with itself and takes the start ray first.
    const bool startFirst = profile.last().nearPoint.x() >= profile.first().nearPoint.x();
    int firstMissing = -1;
    int missing = 0;
    for (int i = 0; i < profile.size(); ++i) {
        quadrilaterals.append(quadrilateralOf(profile.at(i), startFirst, beamScan));
        // The emptiness test must stay on the left: the short circuit keeps complete beams out of
        // the count. The old count is compared, so only the first empty beam sets the index.
        if (quadrilaterals.last().isEmpty() && missing++ == 0)
            firstMissing = i;
    }
    if (missing > 0)
        logError(QStringLiteral("%1: %2 of %3 beams, the first beam %4, have boundary lines that do not cross and "
                                "cover no area")
                     .arg(path)
                     .arg(missing)
                     .arg(profile.size())
                     .arg(firstMissing + 1));
    return quadrilaterals;
}

bool ProfileQuadrilaterals::isValid(QString *message)
{
    // A table that is already deleted reads as null here and leaves the node valid, while the
    // computation fails in that state.
    return !m_table || m_table->isValid(message);
}

bool ProfileQuadrilaterals::compute()
{
    hmi::param::ParamLocker locker;
    // Cleared before the table is asked, so a failed computation leaves no areas of an earlier
    // profile behind.
    m_quadrilaterals.clear();
    const BeamProfile *profile = m_table ? m_table->upToDateProfile(m_errorText) : nullptr;
    if (!profile)
        return false;
    m_errorText.clear();
    m_quadrilaterals = quadrilateralsOf(*profile, m_scan->isBeamScan(), path());
    return true;
}
