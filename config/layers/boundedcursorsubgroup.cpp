/*
 * Computes where a scan's data limit a cursor point, as four derived members under one group. The
 * beam end and the path limit read the scan, the path left subtracts the point's position from the
 * path limit, and the level margin uses only the point's own readings. Each member registers its
 * inputs when built and recomputes from current values. The point must already hold its level, and
 * the path limit must be made before the path left.
 */
#include "config/layers/boundedcursorsubgroup.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace boundedcursorsubgroup {

// The scan that the point's layer shows.
SourceScan scanOf(const Param *node)
{
    // Looked up anew at each call, with nothing cached. The lookup can throw HException, so the
    // callers keep it inside a try block.
    return SourceScan(*LayerProperties::fileNodeOf(node));
}

void logScanFailure(const Param &member, const HException &e)
{
    logError(QStringLiteral("%1 cannot read its scan: %2").arg(member.path(), e.message()));
}

} // namespace boundedcursorsubgroup

// The end of the point's beam.

BoundedCursorSubgroup::BeamEnd::BeamEnd(BoundedCursorSubgroup *group, const QString &name)
    : EntryC019(group, name)
    , m_point(group->point())
{
    // The base is already built with the group as parent, so the scan can be looked up from this
    // node.
    ParamLocker locker;
    addDependency(m_point->beamIndex());
    try {
        addDependency(boundedcursorsubgroup::scanOf(this).config().beamRecords());
    } catch (const HException &e) {
        // The member still comes into being, following the beam index alone.
        boundedcursorsubgroup::logScanFailure(*this, e);
    }
}

BoundedCursorSubgroup::BeamEnd::~BeamEnd() = default;

bool BoundedCursorSubgroup::BeamEnd::recompute()
{
    double end = 0.0;
    try {
        const QVector<SourceScan::Beam> beams = boundedcursorsubgroup::scanOf(this).beams();
        const int beam = m_point->record().beamIndex;
        // The index is checked against the list just read: with 64 beams 0 to 63 pass, while -1 or
        // 64 leaves the end at 0.
        if (beam >= 0 && beam < beams.size())
            end = beams.at(beam).endX;
    } catch (const HException &e) {
        boundedcursorsubgroup::logScanFailure(*this, e);
    }
    setComputedValue(end);
    return true;
}

// The path limit.

BoundedCursorSubgroup::PathLimit::PathLimit(BoundedCursorSubgroup *group, const QString &name)
    : EntryC020(group, name)
    , m_point(group->point())
{
    ParamLocker locker;
    try {
        addDependency(boundedcursorsubgroup::scanOf(this).stopPathLeaf());
    } catch (const HException &e) {
        boundedcursorsubgroup::logScanFailure(*this, e);
    }
}

BoundedCursorSubgroup::PathLimit::~PathLimit() = default;

bool BoundedCursorSubgroup::PathLimit::recompute()
{
    double limit = 0.0;
    try {
        limit = boundedcursorsubgroup::scanOf(this).stopPath();
    } catch (const HException &e) {
        boundedcursorsubgroup::logScanFailure(*this, e);
    }
    // Stored after a failure too, as 0, which the path left then takes as its limit.
    setComputedValue(limit);
    return true;
}

// The path left to the limit.

BoundedCursorSubgroup::PathLeft::PathLeft(BoundedCursorSubgroup *group, const QString &name)
    : EntryC021(group, name)
    , m_group(group)
{
    ParamLocker locker;
    addDependency(group->point()->ultrasoundPosition());
    addDependency(group->pathLimit());
}

BoundedCursorSubgroup::PathLeft::~PathLeft() = default;

bool BoundedCursorSubgroup::PathLeft::recompute()
{
    // Not clamped: a limit of 80 gives 30 at position 50 and -15 at position 95, so a negative
    // value means the point lies past the limit.
    setComputedValue(m_group->pathLimit()->value() - m_group->point()->ultrasoundPosition()->value());
    return true;
}

// The margin above the level.

BoundedCursorSubgroup::LevelMargin::LevelMargin(BoundedCursorSubgroup *group, const QString &name)
    : EntryC022(group, name)
    , m_point(group->point())
{
    ParamLocker locker;
    addDependency(m_point->amplitude());
    addDependency(m_point->onData());
    addDependency(m_point->level());
}

BoundedCursorSubgroup::LevelMargin::~LevelMargin() = default;

bool BoundedCursorSubgroup::LevelMargin::recompute()
{
    const bool onData = m_point->onData()->value();
    // Only the amplitude loses its sign: -70 against a level of 50 gives 20, and 30 gives -20. A
    // result of 0 can mean either off the data or exactly at the level.
    setComputedValue(onData ? qAbs(m_point->amplitude()->value()) - m_point->level()->value() : 0.0);
    return true;
}

// The group.

BoundedCursorSubgroup::BoundedCursorSubgroup(BoundedCursorParams *point, const QString &name)
    : EntryC023(point, name)
    , m_point(point)
{
    // The initialiser list has set m_point by now, which the members' constructors need when they
    // call point().
    ParamLocker locker;
    m_beamEnd = new BeamEnd(this, QStringLiteral("x"));
    m_pathLimit = new PathLimit(this, QStringLiteral("y"));
    // Takes pathLimit() in its constructor, so it has to follow the line above.
    m_pathLeft = new PathLeft(this, QStringLiteral("z"));
    m_levelMargin = new LevelMargin(this, QStringLiteral("w"));
}

// The members go in the reverse order of their making.
BoundedCursorSubgroup::~BoundedCursorSubgroup()
{
    ParamLocker locker;
    delete m_levelMargin;
    // Goes before the path limit that it follows and reads.
    delete m_pathLeft;
    delete m_pathLimit;
    delete m_beamEnd;
}

bool BoundedCursorSubgroup::recompute()
{
    // The group has no reading of its own; the results are in its members.
    setComputedValue(0.0);
    return true;
}
