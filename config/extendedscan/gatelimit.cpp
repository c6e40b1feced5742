/*
 * Works out one end of a calibration gate, in sound path or in depth as the mode source says.
 * followMode keeps the trigger watching just the input that the present mode needs, and recompute
 * reads that same input, so the two must choose alike. A recompute that returns false leaves the
 * limit without a usable value, which hasValue reports.
 */
#include "config/extendedscan/gatelimit.h"

#include "config/extendedscan/extendedscancontext.h"

#include "param/core/paramlocker.h"

#include <algorithm>

GateLimit::GateLimit(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan, Bound bound,
                     GateBeamPolicy policy, hmi::param::Leaf *modeSource)
    : ComputedDoubleLeafUpsilon(parent, name)
    , m_scan(scan)
    , m_bound(bound)
    , m_policy(policy)
    , m_modeSource(modeSource)
{
    hmi::param::ParamLocker locker;
    if (modeSource)
        watch(modeSource);
    // The first subscription is made here, so the bound and the mode source must already be set.
    followMode();
}

GateLimit::~GateLimit() = default;

void GateLimit::watchedParamChanged(hmi::param::Param *source)
{
    // The mode source reads as null once it is deleted; the first test keeps a null source from
    // matching it then.
    if (source && source == m_modeSource)
        followMode();
    invalidate();
}

bool GateLimit::hasValue()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return !isDirty();
}

void GateLimit::followMode()
{
    const int mode = gatemode::modeOf(m_modeSource);
    hmi::param::Param *wanted = nullptr;
    if (mode == gatemode::kSoundPath)
        wanted = m_bound == Bound::Minimum ? m_scan->startPathLeaf() : m_scan->stopPathLeaf();
    else if (gatemode::isDepth(mode))
        wanted = m_scan->beamGeometryTable();
    // Going from mode 0 to 2 keeps the geometry table as the target, so nothing is unsubscribed or
    // subscribed again.
    if (wanted == m_followed)
        return;
    // A followed parameter that has been deleted reads as null here and is not touched.
    if (m_followed)
        trigger()->unwatch(m_followed);
    m_followed = wanted;
    if (wanted)
        trigger()->watch(wanted);
}

bool GateLimit::recompute()
{
    const int mode = gatemode::modeOf(m_modeSource);
    if (mode == gatemode::kSoundPath) {
        hmi::param::Leaf *bound = m_bound == Bound::Minimum ? m_scan->startPathLeaf() : m_scan->stopPathLeaf();
        setComputedValue(bound->variantValue().toDouble());
        return true;
    }
    // Any other code leaves the limit as it stands.
    if (!gatemode::isDepth(mode))
        return true;
    BeamGeometryList beams;
    if (!m_scan->beamGeometry(&beams))
        return false;
    // The 0 is only a placeholder: returning false is what tells callers that there is no limit.
    if (beams.isEmpty()) {
        setComputedValue(0.0);
        return false;
    }
    const bool common = m_policy == GateBeamPolicy::CommonRange;
    // The first beam gives the starting value, so no artificial extreme is needed. For beams
    // starting at depths 2, 5 and 3 the lower limit is 5 when all must reach it and 2 when any
    // may. For ends at 40, 30 and 50 the upper limit is 30 or 50.
    double limit = m_bound == Bound::Minimum ? beams.first().start.y() : beams.first().end.y();
    for (const BeamGeometry &beam : qAsConst(beams)) {
        if (m_bound == Bound::Minimum)
            limit = common ? std::max(limit, beam.start.y()) : std::min(limit, beam.start.y());
        else
            limit = common ? std::min(limit, beam.end.y()) : std::max(limit, beam.end.y());
    }
    setComputedValue(limit);
    return true;
}
