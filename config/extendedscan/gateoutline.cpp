/*
 * Builds the closed polygon that shows a calibration gate across the beams of the scan.
 * computeOutline checks its inputs, turns the chosen beams into segments, cuts them at the gate's
 * start and end and joins the two rows of points into a ring. The points and the current flag are
 * cached together: the flag tells whether the inputs allowed a result, and a current outline may
 * still be empty. Readers go through points and isCurrent, which bring the cache up to date under
 * the lock.
 */
#include "config/extendedscan/gateoutline.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatecurves.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/invalidvalueexception.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <cmath>

namespace {

// The fewest points that outline an area.
constexpr int kOutlineMinimumPoints = 3;

bool gateOutlinePointsCoincide(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= GateOutline::coincidence && std::abs(a.y() - b.y()) <= GateOutline::coincidence;
}

} // namespace

GateOutline::GateOutline(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                         GateBeamPolicy policy, hmi::param::Leaf *modeSource, GateRequestedValue *start,
                         GateRequestedValue *range, GateFirstBeam *firstBeam, GateBeamCount *beamCount)
    : ComputedParam(parent, name)
    , m_scan(scan)
    , m_policy(policy)
    , m_modeSource(modeSource)
    , m_start(start)
    , m_range(range)
    , m_firstBeam(firstBeam)
    , m_beamCount(beamCount)
{
    hmi::param::ParamLocker locker;
    addInput(scan->beamGeometryTable());
    addInput(range);
    addInput(firstBeam);
    addInput(beamCount);
    addInput(scan->curvedPartFlagLeaf());
}

GateOutline::~GateOutline() = default;

bool GateOutline::compute()
{
    // The computation counts as done even when it gives no outline; m_current carries that result
    // instead. The exception is caught here, so too few points never reach the callers.
    try {
        m_current = computeOutline();
    } catch (const InvalidValueException &error) {
        // One or two points outline nothing the views could draw.
        logWarning(QStringLiteral("%1: the gate has no outline: ").arg(path()) + error.message());
        m_points.clear();
        m_current = false;
    }
    return true;
}

GatePoints GateOutline::points()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    // After a computation that lacked its inputs this can still be the previous outline, so
    // callers that need a fresh one must ask isCurrent as well.
    return m_points;
}

bool GateOutline::isCurrent()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return !isDirty() && m_current;
}

BeamSegments GateOutline::beamSegments(const BeamGeometryList &beams, int firstBeam, int beamCount)
{
    BeamSegments segments;
    if (firstBeam < 0 || firstBeam >= beams.size() || beamCount < 1)
        return segments;
    // A single line encloses no area, so one beam is drawn as its two edges. With a half width of
    // 1.5, a beam starting at x 10 gives lines starting at 8.5 and 11.5.
    if (beamCount == 1) {
        const BeamGeometry &beam = beams.at(firstBeam);
        if (beam.start.isNull())
            return segments;
        const QLineF line(beam.start, beam.end);
        const QPointF shift(beam.halfWidth(), 0.0);
        segments.append(line.translated(-shift));
        segments.append(line.translated(shift));
        return segments;
    }
    // The end is held to the list: first beam 60 with a count of 8 among 64 beams takes 60 to 63.
    // Beams starting at (0, 0) are skipped, so the result may be shorter than the count.
    const int last = std::min(firstBeam + beamCount, int(beams.size()));
    for (int i = firstBeam; i < last; ++i) {
        if (!beams.at(i).start.isNull())
            segments.append(QLineF(beams.at(i).start, beams.at(i).end));
    }
    return segments;
}

bool GateOutline::computeOutline()
{
    // Until the points are cleared further down, a return of false leaves the old outline in place
    // and only marks it as not current.
    hmi::param::Leaf *startPath = m_scan->startPathLeaf();
    if (!startPath->isValid(nullptr) || !m_scan->beamCountLeaf()->isValid(nullptr) || !m_start->hasValue()
        || !m_range->hasValue() || !m_firstBeam->isValid(nullptr) || !m_beamCount->isValid(nullptr))
        return false;
    BeamGeometryList beams;
    if (!m_scan->beamGeometry(&beams))
        return false;
    const BeamSegments segments = beamSegments(beams, int(m_firstBeam->value()), int(m_beamCount->value()));
    if (segments.isEmpty())
        return false;

    // From here on the inputs are good, so an early return of true means a current outline that is
    // empty. A mode that is neither sound path nor depth ends that way, as both rows stay empty.
    m_points.clear();
    const int mode = gatemode::modeOf(m_modeSource);
    const double start = m_start->value();
    const double end = start + m_range->value();
    GatePoints nearPoints;
    GatePoints farPoints;
    if (mode == gatemode::kSoundPath) {
        const double origin = startPath->variantValue().toDouble();
        nearPoints = rangeFromScanA(*m_scan, segments, origin, start);
        farPoints = rangeFromScanA(*m_scan, segments, origin, end);
    } else if (gatemode::isDepth(mode) && m_policy == GateBeamPolicy::CommonRange) {
        // Both B and C leave out beams that miss a depth, which would shift the later indices. The
        // size check is what ensures that entry i of each row lies on the same beam.
        const bool curved = m_scan->curvedPartFlag();
        nearPoints = curved ? rangeFromScanB(*m_scan, segments, start) : rangeFromScanC(*m_scan, segments, start);
        farPoints = curved ? rangeFromScanB(*m_scan, segments, end) : rangeFromScanC(*m_scan, segments, end);
        // Every beam must reach both depths.
        if (nearPoints.size() != segments.size() || farPoints.size() != segments.size())
            return true;
    } else if (gatemode::isDepth(mode)) {
        // Beams that stop short are held to their nearer end, so both rows keep one point per
        // segment and need no size check.
        nearPoints = rangeFromScanD(*m_scan, segments, start);
        farPoints = rangeFromScanD(*m_scan, segments, end);
    }
    if (nearPoints.isEmpty() || farPoints.isEmpty())
        return true;

    // A beam whose near and far points coincide adds nothing to the outline.
    QVector<bool> dropped(std::max(nearPoints.size(), farPoints.size()), false);
    for (int i = farPoints.size() - 1; i >= 0; --i) {
        if (i < nearPoints.size() && gateOutlinePointsCoincide(nearPoints.at(i), farPoints.at(i)))
            dropped[i] = true;
    }
    // The near row is walked forwards and the far row backwards, so the ring does not cross
    // itself. Three beams give near 0, 1, 2, then far 2, 1, 0.
    for (int i = 0; i < nearPoints.size(); ++i) {
        if (!dropped.at(i))
            m_points.append(nearPoints.at(i));
    }
    for (int i = farPoints.size() - 1; i >= 0; --i) {
        if (!dropped.at(i))
            m_points.append(farPoints.at(i));
    }
    // With a range of 0 each pair coincides and is dropped; that is a plain empty outline and
    // raises no exception.
    if (m_points.isEmpty())
        return true;
    // A single remaining beam leaves just its near and far point, which ends in the exception that
    // compute catches.
    if (m_points.size() < kOutlineMinimumPoints)
        throw InvalidValueException(InvalidValueException::TooFewPointsReason, QString());
    // Repeating the first point closes the ring, so three beams give seven points.
    m_points.append(m_points.first());
    return true;
}
