/*
 * Keeps a probe's place and rotation on a flat or curved part, and holds a following probe beside
 * its master. The two offsets and the rotation are stored; coordinates, tilts and the quarter-turn
 * flag are computed from them and from a Situation read off the part and the wedge, and two frames
 * turn the results into matrices. With a master set, the spacing writes the offsets and the
 * rotation, which then stop being editable, and is itself measured anew when the follower moves.
 * Members must be built in dependency order, and the spacing deleted before the master reference.
 */
#include "config/wedge/wedgepositionparams.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/elementgeometrynode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probetag.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionangles.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/parentorthrow.h"
#include "param/values/prevalidation.h"

#include "support/arcsandangles.h"
#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

using hmi::param::Param;
using hmi::param::ParamLocker;
using namespace wedgeposition;

namespace {

const char kWeldOrientationKey[] = "direction";
const char kValueAttribute[] = "value";
const char kRotationZContext[] = "WedgePositionParams::rotationZ";

// The angle, in degrees, of an arc of the length on the circle of the radius.
double wedgePositionArcAngle(double arc, double radius)
{
    // Half a circumference, radius * kPi, stands for 180 degrees: with radius 100 an arc of 157.08
    // gives 90. The division needs a radius other than zero; the callers come here on a curved
    // part.
    return arc / (radius * kPi) * kHalfTurn;
}

// The length of the arc under the chord; a chord beyond the diameter takes
// the half circumference rather than no number.
double wedgePositionArcOfChord(double radius, double chord)
{
    // With radius 100, a chord of 100 gives 200 * asin(0.5), an arc of 104.72. The clamp keeps the
    // argument within the domain of asin.
    return radius * 2.0 * std::asin(std::clamp(chord / (2.0 * radius), -1.0, 1.0));
}

double wedgePositionValue(const hmi::param::Leaf *leaf)
{
    return leaf->variantValue().toDouble();
}

// The label texts of the members the editors show per probe: the probe's
// number takes %1.
QString wedgePositionLabel(const char *context, const char *text, const WedgePositionParams *group)
{
    return QCoreApplication::translate(context, text).arg(group->probeNumber(), 0, 10);
}

// The name of the probe that the probe follows; empty when its master
// reference designates none: empty, naming no probe, or not built yet.
QString wedgePositionMasterOf(const Param *node)
{
    auto *probe = dynamic_cast<const ProbeConfig *>(node);
    if (!probe || probe->isBeingDestroyed() || !probe->wedgePosition())
        return QString();
    const WedgePositionParams::MasterProbe *master = probe->wedgePosition()->masterProbeName();
    // The pointer is null once the group's destructor has deleted its reference, and siblings may
    // still ask then.
    if (!master || master->value().isEmpty())
        return QString();
    try {
        return master->target()->objectName();
    } catch (const HException &) {
        return QString();
    }
}

// Whether a configuration root encloses the node.
bool wedgePositionInConfiguration(const Param *node)
{
    try {
        // A null root and an exception both count as being outside a configuration, so callers
        // need no handler of their own.
        return hmi::param::findConfigRoot(node) != nullptr;
    } catch (const HException &) {
        return false;
    }
}

// Whether a scan of the configuration transmits or receives with the probe.
bool wedgePositionScanUses(ScanConfig *scan, const ProbeConfig *probe)
{
    const QString &name = probe->objectName();
    return scan->probeNameTx()->targetName() == name || scan->probeNameRx()->targetName() == name;
}

// The scan's probes resolve and suit its kind.
bool wedgePositionScanChecks(ScanConfig *scan)
{
    QString *none = nullptr;
    return scan->probeNameTx()->isValid(none) && scan->probeNameRx()->isValid(none);
}

} // namespace

// These strings name the children built in the constructor. The first five are also the element
// names that readXml moves or drops in version 1 data, and translationKey is part of a watched
// path in masterPaths, so changing one reaches further than the constructor.
const char *const WedgePositionParams::xKey = "probeXCoor";
const char *const WedgePositionParams::yKey = "probeYCoor";
const char *const WedgePositionParams::zKey = "probeZCoor";
const char *const WedgePositionParams::rotationXKey = "rotationX";
const char *const WedgePositionParams::rotationYKey = "rotationY";
const char *const WedgePositionParams::quarterTurnKey = "rotationIsQuarterTurn";
const char *const WedgePositionParams::translationKey = "translate";
const char *const WedgePositionParams::rotationFrameKey = "rotate";

// --- the master and the mode ------------------------------------------------------

WedgePositionParams::MasterProbe::MasterProbe(WedgePositionParams *group, const QString &name, Param *probes)
    : TaggedParamRef(group, name, probes, probeTag, true)
    , m_group(group)
{
}

WedgePositionParams::MasterProbe::~MasterProbe() = default;

QString WedgePositionParams::MasterProbe::displayName() const
{
    return wedgePositionLabel("WedgePositionParams::masterProbeName", "Master of probe %1", m_group);
}

bool WedgePositionParams::MasterProbe::isActive() const
{
    return isAvailable() && TaggedParamRef::isActive();
}

bool WedgePositionParams::MasterProbe::isAvailable() const
{
    ParamLocker locker;
    const Param *probes = container();
    // A probe alone in its list has nobody to follow, so the reference is unavailable, and
    // therefore inactive, below two children.
    return probes && probes->childCount() > 1;
}

hmi::param::NamedValueList WedgePositionParams::MasterProbe::allowedValues(bool filter) const
{
    ParamLocker locker;
    hmi::param::NamedValueList values;
    // The entry carries an empty string as its value, which masterPosition and
    // wedgePositionMasterOf read as having no master.
    values.append(qMakePair(QStringLiteral("None"), QVariant(QString())));
    values.append(TaggedParamRef::allowedValues(filter));
    return values;
}

bool WedgePositionParams::MasterProbe::acceptsTarget(Param *node) const
{
    auto *probe = dynamic_cast<ProbeConfig *>(node);
    if (!probe || !probetag::acceptsProbe(*probe, tag()) || !TaggedParamRef::acceptsTarget(node))
        return false;
    ParamLocker locker;
    // A null string from refusal means accepted; a reason is a translated text and so not null.
    return refusal(*probe).isNull();
}

// Looks for a broken link rule first and leaves the remaining checks to the base class. An empty
// reference, a target that cannot be resolved and a target that is no probe leave the candidate
// null, so the base class alone decides about them.
int WedgePositionParams::MasterProbe::preValidate(QString *message)
{
    ParamLocker locker;
    ProbeConfig *candidate = nullptr;
    if (!value().isEmpty()) {
        try {
            candidate = dynamic_cast<ProbeConfig *>(target());
        } catch (const HException &) {
            // The base check names the probe that is missing.
        }
    }
    if (candidate) {
        const QString reason = refusal(*candidate);
        if (!reason.isNull()) {
            // A caller that passes no string, or a null one, gets no text but still the verdict
            // Invalid.
            if (message && !message->isNull())
                message->append(reason);
            return hmi::param::PreValidation::Invalid;
        }
    }
    return TaggedParamRef::preValidate(message);
}

// Keeps links one level deep and one to one. If B follows A, then A cannot follow C because A is
// followed, C cannot follow A because A has its follower, and C cannot follow B because B follows
// another probe. B asked again about A passes, so an existing link stays valid. The result is the
// reason, or a null string when the candidate is fine; a group outside a probe has no
// restrictions.
QString WedgePositionParams::MasterProbe::refusal(const ProbeConfig &candidate) const
{
    const ProbeConfig *own = m_group->probe();
    if (!own)
        return QString();
    const QString &ownName = own->objectName();
    // The path replaces %1 here, so the arg calls made on the result fill %2 and %3.
    const auto refused = [this](const char *text) {
        return QCoreApplication::translate("WedgePositionParams::masterProbeName", text).arg(path());
    };
    if (candidate.objectName() == ownName)
        return refused("%1: a probe cannot follow itself");
    if (Param *probes = container()) {
        for (Param *probe : probes->children()) {
            if (wedgePositionMasterOf(probe) == ownName) {
                return refused("%1: probe %2 follows this probe, which therefore cannot follow another one")
                    .arg(probe->objectName());
            }
        }
    }
    // The own probe may already be the candidate's follower; that is the link under validation and
    // no reason to refuse it.
    const ProbeConfig *other = follower(candidate);
    if (other && other->objectName() != ownName) {
        return refused("%1: probe %2 is followed by probe %3 already").arg(candidate.objectName(), other->objectName());
    }
    // Asked again about its own master too: a chain set in one step is
    // refused on its last link.
    if (!wedgePositionMasterOf(&candidate).isEmpty())
        return refused("%1: probe %2 follows another probe and cannot be followed").arg(candidate.objectName());
    return QString();
}

// Returns the first probe in list order that names the candidate as its master, or null. The
// candidate itself is skipped, since a self-reference is refused under its own rule.
ProbeConfig *WedgePositionParams::MasterProbe::follower(const ProbeConfig &candidate) const
{
    Param *probes = container();
    if (!probes)
        return nullptr;
    const QString &name = candidate.objectName();
    for (Param *probe : probes->children()) {
        if (probe->objectName() != name && wedgePositionMasterOf(probe) == name)
            return dynamic_cast<ProbeConfig *>(probe);
    }
    return nullptr;
}

QString WedgePositionParams::MasterProbe::translatedSecondText() const
{
    return wedgePositionLabel("WedgePositionParams::masterProbeName", "The probe that probe %1 follows", m_group);
}

WedgePositionParams::SlavePositionMode::~SlavePositionMode() = default;

// --- the spacing ------------------------------------------------------------------

WedgePositionParams::ProbeCenterSpacing::ProbeCenterSpacing(WedgePositionParams *group, const QString &name)
    : LengthLeaf(group, name, 0.0)
    , m_group(group)
{
    // The group must already have its master reference and its mode, because the watches attach to
    // both here. The path watches reach nodes inside the master; the plain ones report a change of
    // the reference or of the mode.
    ParamLocker locker;
    Param::registerPathWatches(group->masterProbeName(), this, masterPaths());
    watch(group->slavePositionMode());
    watch(group->masterProbeName());
}

WedgePositionParams::ProbeCenterSpacing::~ProbeCenterSpacing()
{
    ParamLocker locker;
    // Uses the master reference once more, which is why the group deletes the spacing before it.
    hmi::param::unregisterPathWatch(m_group->masterProbeName(), this);
}

// Names the master's rotation and translation frame, the same two nodes that watchedParamChanged
// compares its source with. A path added here without a branch there would lead to a notification
// but not to a new placement.
const QList<QStringList> &WedgePositionParams::ProbeCenterSpacing::masterPaths()
{
    static const QList<QStringList> paths = {
        {QStringLiteral("wedgePos"), QStringLiteral("rotationZ")},
        {QStringLiteral("wedgePos"), QString::fromLatin1(translationKey)},
    };
    return paths;
}

// Places the follower at the given distance from its master, then stores the distance. On a flat
// part the place from the master goes straight into the offsets. On a curved part one offset is an
// arc around the circumference, the index offset for weldOrientation 1 and the scan offset
// otherwise, so the spacing, a straight chord, may have to be converted before it is added to the
// master's offset. Without a master the value is just stored.
bool WedgePositionParams::ProbeCenterSpacing::setValue(const double &spacing)
{
    ParamLocker locker;
    if (m_group->resolveLinkedMember()) {
        // Storing the offsets moves the own translation frame, which this leaf watches. The flag
        // makes watchedParamChanged return during the writes; without it a half-finished placement
        // would be measured and written back as a new spacing.
        m_updating = true;
        try {
            WedgePositionParams *master = m_group->masterPosition();
            const Point2D place = m_group->slavePositionFromMaster(spacing);
            const Situation s = m_group->situation();
            const double radius = s.effectiveRadius();
            if (!s.curved()) {
                WedgePositionParams::storeValue(m_group->indexOffset(), place.x());
                WedgePositionParams::storeValue(m_group->scanOffset(), place.y());
            } else if (s.weldOrientation == 1) {
                double index = place.x();
                // With an effective radius of 100, a spacing of 100 and a master at index 0, the
                // arc is 104.72: the follower gets 104.72 when the master stands at 90 and -104.72
                // when it stands at 270. At other rotations it keeps the master's index. When
                // acrossWidth holds, the coordinate from slavePositionFromMaster is used as it is.
                if (!s.acrossWidth()) {
                    const double arc = wedgePositionArcOfChord(radius, spacing);
                    index = master->indexOffset()->value();
                    if (master->isRotationQuarterA())
                        index += arc;
                    else if (master->angleValueUnderLock())
                        index -= arc;
                }
                WedgePositionParams::storeValue(m_group->indexOffset(), index);
                WedgePositionParams::storeValue(m_group->scanOffset(), place.y());
            } else {
                double scan = place.y();
                // The same conversion for the scan offset, where the sign follows the axial
                // rotations: a master at 0 adds the arc, one at 180 or -180 subtracts it.
                if (!s.acrossWidth()) {
                    const double arc = wedgePositionArcOfChord(radius, spacing);
                    scan = master->scanOffset()->value();
                    if (master->isRotationZero())
                        scan += arc;
                    else if (master->isRotationHalf())
                        scan -= arc;
                }
                WedgePositionParams::storeValue(m_group->scanOffset(), scan);
                WedgePositionParams::storeValue(m_group->indexOffset(), place.x());
            }
            WedgePositionParams::storeValue(m_group->rotationZ(), m_group->slaveRotationFromMaster());
        } catch (const HException &error) {
            logWarning(path() + QStringLiteral(": cannot place the probe beside its master: ") + error.message());
        }
        m_updating = false;
    }
    // Reached after a failed placement too: the failure is logged and the spacing is still stored.
    return LengthLeaf::setValue(spacing);
}

// Where the spacing is a chord of the part it cannot exceed the diameter, 200 for an effective
// radius of 100. Elsewhere, and when the situation cannot be read, the general offset limit holds.
double WedgePositionParams::ProbeCenterSpacing::maximum() const
{
    ParamLocker locker;
    try {
        const Situation s = m_group->situation();
        if (s.curved() && !s.acrossWidth())
            return 2.0 * s.effectiveRadius();
    } catch (const HException &) {
    }
    return kOffsetMaximum;
}

QString WedgePositionParams::ProbeCenterSpacing::displayName() const
{
    return wedgePositionLabel("WedgePositionParams::probeCenterSpacing", "Spacing of probe %1", m_group);
}

QString WedgePositionParams::ProbeCenterSpacing::translatedSecondText() const
{
    return wedgePositionLabel("WedgePositionParams::probeCenterSpacing",
                              "Distance from the centre of probe %1 to its master's", m_group);
}

bool WedgePositionParams::ProbeCenterSpacing::isEditable() const
{
    // The reverse of the offsets and the rotation: the spacing can be edited with a master, those
    // without one.
    return m_group->resolveLinkedMember() && LengthLeaf::isEditable();
}

// Works in two directions. When the master moves or turns, or the mode changes, the spacing stays
// and the follower is placed again. When the follower's own frame moves, the spacing is measured
// from the new place and set, which also puts the follower back on the line its mode prescribes. A
// change of the master reference itself just passes the notification on.
void WedgePositionParams::ProbeCenterSpacing::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    if (m_updating)
        return;
    WedgePositionParams *master = m_group->masterPosition();
    if (master) {
        if (source == master->translationFrame() || source == master->rotationZ()
            || source == m_group->slavePositionMode()) {
            setValue(value());
        } else if (source == m_group->translationFrame()) {
            const Point3D origin = zeroPoint3D;
            const Point3D own = hmi::param::CoordinateFrame::mapPointDouble(m_group->translationFrame(), origin);
            const Point3D other = hmi::param::CoordinateFrame::mapPointDouble(master->translationFrame(), origin);
            // The straight distance in three dimensions, height included, is the chord that
            // setValue turns into an arc on a curved part. Centres 30 and 40 apart in the plane at
            // equal height give 50.
            setValue((own - other).norm());
        }
    }
    notifyChanged();
}

// --- the offsets ------------------------------------------------------------------

WedgePositionParams::Offset::Offset(WedgePositionParams *group, const QString &name, bool index)
    : SignedLengthLeaf(group, name, 0.0)
    , m_group(group)
    , m_index(index)
{
    ParamLocker locker;
    // isEditable depends on whether a master is set, so a change of the reference concerns the
    // offset too.
    watch(group->masterProbeName());
}

WedgePositionParams::Offset::~Offset() = default;

// A scan offset that runs around the part is bounded by half the circumference, -314.16 for an
// effective radius of 100. An index offset on a curved part takes the bounds of the scans that use
// the probe. The fixed limit serves the other cases and failures to read the surroundings.
double WedgePositionParams::Offset::minimum() const
{
    ParamLocker locker;
    try {
        const Situation s = m_group->situation();
        if (!m_index && s.curved() && s.weldOrientation != 1)
            return s.effectiveRadius() * kArcMinimumFactor;
        if (m_index && s.curved()) {
            double lower = kOffsetMinimum;
            double upper = kOffsetMaximum;
            indexBounds(lower, upper);
            return lower;
        }
    } catch (const std::exception &) {
    }
    return kOffsetMinimum;
}

double WedgePositionParams::Offset::maximum() const
{
    ParamLocker locker;
    try {
        const Situation s = m_group->situation();
        if (!m_index && s.curved() && s.weldOrientation != 1)
            return s.effectiveRadius() * kArcMaximumFactor;
        if (m_index && s.curved()) {
            double lower = kOffsetMinimum;
            double upper = kOffsetMaximum;
            indexBounds(lower, upper);
            return upper;
        }
    } catch (const std::exception &) {
    }
    return kOffsetMaximum;
}

// Narrows the range the caller passes in, so both references must hold the widest bounds
// beforehand. Without a probe, a configuration root or scans they stay as they are.
void WedgePositionParams::Offset::indexBounds(double &lower, double &upper) const
{
    const Situation s = m_group->situation();
    ProbeConfig *probe = m_group->probe();
    auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(const_cast<Offset *>(this)));
    if (!probe || !root || !root->scans())
        return;
    const double radius = s.radius;
    const double around = s.effectiveRadius() * kArcMaximumFactor;
    // The room the wedge leaves beyond its exit point, as arcs on the part.
    double room = 0.0;
    if (probe->elementGeometry()->wedgeElements().centres.size() >= 3) {
        const Point3D exit = probe->projectedExitPoint();
        // Both lengths are chords on the part: the arc under the whole wedge less the arc out to
        // the exit point is what remains. With fewer than three element centres the room stays 0.
        room = arcLengthFromChord(radius, m_group->wedge()->length()->value())
            - arcLengthFromChord(radius, std::hypot(exit.x(), exit.z()));
    }
    for (Param *element : root->scans()->children()) {
        auto *node = dynamic_cast<KindTaggedNode *>(element);
        ScanConfig *scan = node ? node->scanParameters() : nullptr;
        if (!scan || !wedgePositionScanUses(scan, probe))
            continue;
        double low = -around;
        double high = around;
        // The wedge limits one side, and the rotation decides which. With a radius of 100 and a
        // room of 20 the range is -314.16 to 20 at 90 or -270 degrees, and -20 to 314.16 at other
        // rotations.
        if (scan->isFlaggedBeamSecondaryTfmOrOmegaScan() && wedgePositionScanChecks(scan)) {
            if (m_group->isRotationQuarterA()) {
                low = radius * kArcMinimumFactor;
                high = room;
            } else {
                low = -room;
                high = radius * kPi;
            }
        } else if (s.weldOrientation != 1) {
            // Here the index offset runs along the part instead of around it, so a scan without
            // the wedge limit does not restrict it.
            continue;
        }
        // Taking the larger lower and the smaller upper bound leaves the range that suits all
        // scans using the probe, whatever their order.
        lower = std::max(lower, low);
        upper = std::min(upper, high);
    }
}

QString WedgePositionParams::Offset::displayName() const
{
    return m_index ? wedgePositionLabel("WedgePositionParams::indexOffset", "Index offset of probe %1", m_group)
                   : wedgePositionLabel("WedgePositionParams::scanOffset", "Scan offset of probe %1", m_group);
}

QString WedgePositionParams::Offset::translatedSecondText() const
{
    return m_index
        ? wedgePositionLabel("WedgePositionParams::indexOffset", "Offset of probe %1 along the index axis", m_group)
        : wedgePositionLabel("WedgePositionParams::scanOffset", "Offset of probe %1 along the scan axis", m_group);
}

bool WedgePositionParams::Offset::isEditable() const
{
    return !m_group->resolveLinkedMember() && SignedLengthLeaf::isEditable();
}

// --- the position -----------------------------------------------------------------

WedgePositionParams::PositionCoordinate::PositionCoordinate(WedgePositionParams *group, const QString &name, int axis)
    : ComputedDoubleLeafUpsilon(group, name, true)
    , m_group(group)
    , m_axis(axis)
{
}

WedgePositionParams::PositionCoordinate::~PositionCoordinate() = default;

// Axis 0 follows the index offset, axis 1 the scan offset and axis 2 the surface height under
// them. On a curved part the offset that runs around it is an arc and has to be projected; the
// other is a coordinate already. A failure is logged and reported as false, without setting a
// value.
bool WedgePositionParams::PositionCoordinate::recompute()
{
    ParamLocker locker;
    try {
        const Situation s = m_group->situation();
        const double index = m_group->indexOffset()->value();
        const double scan = m_group->scanOffset()->value();
        const double radius = s.effectiveRadius();
        // The offset that runs around a curved part, as its angle projected.
        const auto around = [radius](double offset) {
            // The cosine of the angle less 90 degrees is its sine, so offset 0 projects to 0. With
            // radius 100 an arc of 52.36 is 30 degrees and gives 50; a quarter of the
            // circumference, 157.08, gives 100.
            return radius * std::cos((wedgePositionArcAngle(offset, radius) - kReferenceAngle) * kPi / kHalfTurn);
        };
        if (m_axis == 0) {
            setComputedValue(s.curved() && s.weldOrientation == 1 ? around(index) : index);
        } else if (m_axis == 1) {
            setComputedValue(s.curved() && s.weldOrientation != 1 ? around(scan) : scan);
        } else if (!s.curved()) {
            setComputedValue(0.0);
        } else {
            const bool alongIndex = s.weldOrientation == 1;
            // Reads the projected coordinate rather than the offset, hence the dependencies of z
            // on x and y in the group's constructor.
            const double u = alongIndex ? m_group->positionX()->value() : m_group->positionY()->value();
            const double offset = alongIndex ? index : scan;
            const double t1 = radius * kPi * kHalf;
            const double t2 = kThreeQuarters * radius * kPi * kHalf;
            // Rounding can push u slightly beyond the radius; the lower limit of 0 keeps the
            // square root from yielding no number.
            const double w = std::sqrt(std::max(0.0, radius * radius - u * u));
            // The same projection fits two points of the circle, so the offset has to tell them
            // apart. From a quarter to three quarters of the circumference, in either direction,
            // the probe is on the far half. With radius 100, offset 0 gives z = 0 and offset
            // 314.16 gives z = 200.
            const bool farSide = (t1 < offset && offset < t2) || (-t2 < offset && offset < -t1);
            double z = radius + (farSide ? w : -w);
            // Shifts or mirrors the height for the side and the geometry. With z 30 and thickness
            // 10, an inner contact gives 40 for geometry 1 and -30 for geometry 2; otherwise
            // geometry 2 gives -20 and the rest keep 30.
            if (s.inner() && s.geometry == 1)
                z += s.thickness;
            else if (s.inner() && s.geometry == 2)
                z = -z;
            else if (s.geometry == 2)
                z = s.thickness - z;
            setComputedValue(z);
        }
        return true;
    } catch (const HException &error) {
        logWarning(path() + QStringLiteral(": no position: ") + error.message());
        return false;
    }
}

// --- the tilts --------------------------------------------------------------------

WedgePositionParams::Tilt::Tilt(WedgePositionParams *group, const QString &name, bool aboutY)
    : ComputedAngleLeaf(group, name)
    , m_group(group)
    , m_aboutY(aboutY)
{
}

WedgePositionParams::Tilt::~Tilt() = default;

// One of the two tilts follows the offset around a curved part: the one about Y for
// weldOrientation 1, the one about X otherwise. The other is 0, or 180 where the wedge is upside
// down. On a flat part both are 0.
bool WedgePositionParams::Tilt::recompute()
{
    ParamLocker locker;
    try {
        const Situation s = m_group->situation();
        double tilt = 0.0;
        // Around the part the probe tilts with its offset; along it a wedge
        // may stand upside down on its surface.
        const bool aroundPart = m_aboutY ? s.weldOrientation == 1 : s.weldOrientation != 1;
        const bool upsideDown = (s.inner() && s.geometry == 1) || (!s.inner() && s.geometry == 2);
        if (s.curved() && aroundPart) {
            const double radius = s.effectiveRadius();
            if (m_aboutY) {
                tilt = -wedgePositionArcAngle(m_group->indexOffset()->value(), radius);
                // With an effective radius of 100, an index offset of 52.36 and a correction of 5,
                // the tilt is -25 at 90 or -270 degrees and -35 at other rotations. An inner
                // contact reverses the final sign, so this step must come before it.
                tilt +=
                    m_group->isRotationQuarterA() ? m_group->wedgeTiltCorrection(s) : -m_group->wedgeTiltCorrection(s);
                if (s.inner())
                    tilt = -tilt;
            } else {
                tilt = -wedgePositionArcAngle(m_group->scanOffset()->value(), radius);
                if (s.geometry == 1)
                    tilt = -tilt;
            }
        } else if (s.curved() && upsideDown) {
            tilt = kHalfTurn;
        }
        setComputedValue(tilt);
    } catch (const std::exception &error) {
        logWarning(path() + QStringLiteral(": no tilt: ") + QString::fromLocal8Bit(error.what()));
        // Unlike a coordinate, a tilt that cannot be worked out becomes 0 and still counts as
        // computed.
        setComputedValue(0.0);
    }
    return true;
}

// --- the rotation -----------------------------------------------------------------

WedgePositionParams::RotationZ::RotationZ(WedgePositionParams *group, const QString &name)
    : AngleLeaf(group, name, 0.0)
    , m_group(group)
{
    ParamLocker locker;
    watch(group->masterProbeName());
}

WedgePositionParams::RotationZ::~RotationZ() = default;

// Tells whether the part restricts the rotation and, if so, to which angles. Quarter turns are
// required when acrossWidth is false and weldOrientation is 1, or when acrossWidth is true and
// weldOrientation is not 1; the two mixed cases require 0 or a half turn. On false the argument is
// left untouched. A situation that cannot be read imposes no rule.
bool WedgePositionParams::RotationZ::curvedRule(bool &quarter) const
{
    try {
        const Situation s = m_group->situation();
        if (!s.curved())
            return false;
        quarter = !s.acrossWidth() == (s.weldOrientation == 1);
        return true;
    } catch (const HException &) {
        return false;
    }
}

double WedgePositionParams::RotationZ::minimum() const
{
    ParamLocker locker;
    bool quarter = false;
    // The order of the conditions matters: situation throws outside a configuration, and it is
    // asked here once curvedRule has read it successfully.
    if (!curvedRule(quarter) || m_group->situation().contactSurface == 0)
        return kRotationMinimum;
    // The range is 90 to 270 for quarter turns and -180 to 180 for axial ones; accept narrows it
    // to the exact angles.
    return quarter ? kReferenceAngle : -kHalfTurn;
}

double WedgePositionParams::RotationZ::maximum() const
{
    ParamLocker locker;
    bool quarter = false;
    if (!curvedRule(quarter) || m_group->situation().contactSurface == 0)
        return kRotationMaximum;
    return quarter ? kFullTurn - kReferenceAngle : kHalfTurn;
}

bool WedgePositionParams::RotationZ::accept(const double &value) const
{
    ParamLocker locker;
    bool quarter = false;
    if (!curvedRule(quarter)) {
        // The tolerance at the ends admits values that rounding carries just past a bound, such as
        // 360.0000005.
        return (value >= minimum() || fuzzyEqual(value, minimum(), kTolerance))
            && (value <= maximum() || fuzzyEqual(value, maximum(), kTolerance));
    }
    if (m_group->situation().contactSurface == 0)
        return AngleLeaf::accept(value);
    return quarter ? isAngleQuarter(value) : isAngleAxial(value);
}

// Judges the stored angle, which can stop fitting without being edited, for instance when the part
// becomes curved. The message is optional; the verdict does not depend on it.
int WedgePositionParams::RotationZ::preValidate(QString *message)
{
    ParamLocker locker;
    bool quarter = false;
    if (curvedRule(quarter)) {
        const double angle = value();
        if (!(quarter ? isAngleQuarter(angle) : isAngleAxial(angle))) {
            if (message) {
                message->append(QCoreApplication::translate(kRotationZContext,
                                                            quarter ? "The rotation %1 is not a quarter turn."
                                                                    : "The rotation %1 is neither 0 nor a half turn.")
                                    .arg(angle, 0, 'g'));
            }
            return hmi::param::PreValidation::Invalid;
        }
    }
    return AngleLeaf::preValidate(message);
}

bool WedgePositionParams::RotationZ::isEditable() const
{
    return !m_group->resolveLinkedMember() && AngleLeaf::isEditable();
}

WedgePositionParams::QuarterTurn::QuarterTurn(WedgePositionParams *group, const QString &name)
    : ComputedFlagLeaf(group, name)
    , m_group(group)
{
}

WedgePositionParams::QuarterTurn::~QuarterTurn() = default;

bool WedgePositionParams::QuarterTurn::recompute()
{
    setComputedValue(m_group->isRotationQuarter());
    return true;
}

// --- the frames -------------------------------------------------------------------

WedgePositionParams::TranslationFrame::TranslationFrame(WedgePositionParams *group, const QString &name)
    : CoordinateFrame(group, name)
    , m_group(group)
{
    // The inputs are exactly the leaves that compute reads, and they must exist before the frame
    // is built. A further value read there needs its own addInput.
    addInput(group->positionX());
    addInput(group->positionY());
    addInput(group->positionZ());
}

WedgePositionParams::TranslationFrame::~TranslationFrame() = default;

bool WedgePositionParams::TranslationFrame::compute()
{
    ParamLocker locker;
    m_matrix.setToIdentity();
    m_matrix.translate(float(m_group->positionX()->value()), float(m_group->positionY()->value()),
                       float(m_group->positionZ()->value()));
    return true;
}

WedgePositionParams::RotationFrame::RotationFrame(WedgePositionParams *group, const QString &name)
    : CoordinateFrame(group, name)
    , m_group(group)
{
    addInput(group->rotationX());
    addInput(group->rotationY());
    addInput(group->rotationZ());
}

WedgePositionParams::RotationFrame::~RotationFrame() = default;

bool WedgePositionParams::RotationFrame::compute()
{
    ParamLocker locker;
    m_matrix.setToIdentity();
    // Each call multiplies on the right, so a point is turned about Z first, then Y, then X;
    // another order gives another orientation on a tilted probe. The turn about Z is 90 less the
    // rotation, as in the slave offsets: a probe at 90 is not turned at all.
    m_matrix.rotate(float(m_group->rotationX()->value()), 1.0f, 0.0f, 0.0f);
    m_matrix.rotate(float(m_group->rotationY()->value()), 0.0f, 1.0f, 0.0f);
    m_matrix.rotate(float(kReferenceAngle - m_group->rotationZ()->value()), 0.0f, 0.0f, 1.0f);
    return true;
}

hmi::param::CoordinateFrame *WedgePositionParams::RotationFrame::parentFrame(void *) const
{
    // Nesting the rotation in the translation turns the probe about its own origin before it is
    // moved to its place.
    return m_group->translationFrame();
}

// --- the group --------------------------------------------------------------------

WedgePositionParams::WedgePositionParams(Param *parent, const QString &name)
    : Param(parent, name)
{
    ParamLocker locker;
    // The probe is looked up first because the wedge and the probe number are reached through it.
    // Then the order follows the members' constructors: the reference and the mode before the
    // spacing, the coordinates before the translation frame, tilts and rotation before the
    // rotation frame.
    m_probe = dynamic_cast<ProbeConfig *>(parentOrThrow(this));
    m_master = new MasterProbe(this, QStringLiteral("masterProbeName"), m_probe ? m_probe->parentParam() : nullptr);
    m_mode = new SlavePositionMode(this, QStringLiteral("slavePositionMode"), 0);
    m_spacing = new ProbeCenterSpacing(this, QStringLiteral("probeCenterSpacing"));
    m_indexOffset = new Offset(this, QStringLiteral("indexOffset"), true);
    m_scanOffset = new Offset(this, QStringLiteral("scanOffset"), false);
    m_x = new PositionCoordinate(this, QString::fromLatin1(xKey), 0);
    m_y = new PositionCoordinate(this, QString::fromLatin1(yKey), 1);
    m_z = new PositionCoordinate(this, QString::fromLatin1(zKey), 2);
    m_rotationX = new Tilt(this, QString::fromLatin1(rotationXKey), false);
    m_rotationZ = new RotationZ(this, QStringLiteral("rotationZ"));
    m_rotationY = new Tilt(this, QString::fromLatin1(rotationYKey), true);
    m_quarter = new QuarterTurn(this, QString::fromLatin1(quarterTurnKey));
    m_translation = new TranslationFrame(this, QString::fromLatin1(translationKey));
    m_rotation = new RotationFrame(this, QString::fromLatin1(rotationFrameKey));

    // These edges mirror what the recompute methods read. The tilt about Y needs the rotation as
    // well, since that picks the sign of the wedge correction.
    m_x->addDependency(m_indexOffset);
    m_y->addDependency(m_scanOffset);
    m_z->addDependency(m_x);
    m_z->addDependency(m_y);
    m_rotationX->addDependency(m_scanOffset);
    m_rotationY->addDependency(m_indexOffset);
    m_rotationY->addDependency(m_rotationZ);
    m_quarter->addDependency(m_rotationZ);
    watchAllSurroundings();
    // Lets a direct move of the probe reach the spacing, which measures itself anew.
    m_spacing->watch(m_translation);
}

// Runs at construction and again when the wedge list changes, because the wedge may not exist the
// first time. The index offset is stored rather than computed, so it watches its surroundings
// where the computed members take dependencies.
void WedgePositionParams::watchAllSurroundings()
{
    for (auto *member : {m_x, m_y, m_z})
        watchSurroundings(member, false);
    watchSurroundings(m_rotationX, false);
    // The tilt about Y alone uses the wedge's length, through wedgeTiltCorrection.
    watchSurroundings(m_rotationY, true);
    try {
        // The index offset's bounds follow the part, the wedge and the
        // probe's elements.
        if (m_probe) {
            m_indexOffset->watchIfNotWatched(m_probe->child(QStringLiteral("index")));
            if (Param *geometry = m_probe->findChild(QStringLiteral("elementGeometry")))
                m_indexOffset->watchIfNotWatched(geometry);
        }
        if (!wedgePositionInConfiguration(this))
            return;
        m_indexOffset->watchIfNotWatched(configurationPart()->radius());
        if (m_probe && m_probe->hasWedge()) {
            m_indexOffset->watchIfNotWatched(wedge()->length());
            m_indexOffset->watchIfNotWatched(wedge()->contactSurface());
        }
    } catch (const std::exception &error) {
        logWarning(path() + QStringLiteral(": the index offset cannot watch its bounds: ")
                   + QString::fromLocal8Bit(error.what()));
    }
}

// Keeps the list so that watchedParamChanged can recognise it, and connects at once to a wedge
// that is there already.
void WedgePositionParams::followWedges(Param *wedgeList)
{
    ParamLocker locker;
    m_wedgeList = wedgeList;
    watch(wedgeList);
    watchAllSurroundings();
}

void WedgePositionParams::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    // A group being torn down must not attach new watches.
    if (source == m_wedgeList && !isBeingDestroyed())
        watchAllSurroundings();
}

int WedgePositionParams::probeNumber() const
{
    ParamLocker locker;
    // The watcher counts anew once the list changed; -1 outside a list.
    const auto *watcher = m_probe
        ? dynamic_cast<const hmi::param::GrandparentWatcher *>(m_probe->findChild(QStringLiteral("index")))
        : nullptr;
    // The watcher counts from 0 and the labels from 1: index 0 gives 1, and -1 gives 0, as does a
    // missing probe or watcher.
    return watcher ? std::max(watcher->index() + 1, 0) : 0;
}

// The angle between the wedge's middle and its edge when its length lies as a chord on the part:
// length 100 on radius 100 gives asin(0.5), 30 degrees. The result is 0 for other kinds of wedge,
// for integrated wedge geometry, without a positive radius and for a wedge longer than the
// diameter.
double WedgePositionParams::wedgeTiltCorrection(const Situation &s) const
{
    WedgeParams *wedgeNode = wedge();
    const double radius = s.effectiveRadius();
    const double length = wedgeNode->length()->value();
    if (!wedgeNode->computedKindIsFirst() || (m_probe && m_probe->hasIntegratedWedgeGeometry()) || radius <= 0.0)
        return 0.0;
    if (length > 2.0 * radius && !fuzzyEqual(length, 2.0 * radius, kTolerance))
        return 0.0;
    // A length equal to the diameter within the tolerance passes the check above and may exceed it
    // slightly; the cap at 1 then gives 90 degrees.
    return std::asin(std::min(1.0, length * kHalf / radius)) * kHalfTurn / kPi;
}

WedgePositionParams::~WedgePositionParams()
{
    ParamLocker locker;
    // The spacing goes first because its destructor removes its path watches from the master
    // reference.
    delete m_spacing;
    delete m_mode;
    delete m_master;
    // The other probes' rules ask for this reference until the group is gone.
    m_master = nullptr;
}

// Coordinates and tilts have different base types, so the member is cast to both and the one that
// fits takes the input. A member of neither type gets nothing, and missing inputs are skipped.
void WedgePositionParams::watchSurroundings(Param *member, bool withLength)
{
    auto *computed = dynamic_cast<hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>> *>(member);
    auto *angle = dynamic_cast<ComputedAngleLeaf *>(member);
    const auto add = [computed, angle](Param *input) {
        if (!input)
            return;
        if (computed)
            computed->addDependency(input);
        else if (angle)
            angle->addDependency(input);
    };
    try {
        // A group outside a configuration, or a probe without its wedge yet,
        // has nothing more to watch.
        if (!wedgePositionInConfiguration(this))
            return;
        PartConfig *part = configurationPart();
        add(part->partGeometry());
        add(part->radius());
        add(part->thickness());
        if (Param *weld = part->firstWeld())
            add(weld->findChild(QString::fromLatin1(kWeldOrientationKey)));
        // The part's inputs are added before this check, so a probe without a wedge still follows
        // the part.
        if (!m_probe || !m_probe->hasWedge())
            return;
        WedgeParams *wedgeNode = wedge();
        add(wedgeNode->contactSurface());
        if (withLength)
            add(wedgeNode->length());
    } catch (const HException &error) {
        logWarning(member->path() + QStringLiteral(": cannot watch the part and the wedge: ") + error.message());
    }
}

// Reads the part and the wedge under one lock, so the rules work on values that belong together.
// It throws outside a configuration with a part or outside a probe, even for a caller that needs
// just one of the fields; the callers handle that or ask after a successful read.
WedgePositionParams::Situation WedgePositionParams::situation() const
{
    ParamLocker locker;
    Situation s;
    PartConfig *part = configurationPart();
    s.geometry = part->partGeometry()->integerValue();
    s.radius = part->radius()->value();
    s.thickness = part->thickness()->value();
    s.weldOrientation = part->firstWeldDirection();
    s.contactSurface = wedge()->contactSurface()->integerValue();
    return s;
}

// Throws instead of returning null, which lets callers use the result without a test of their own.
PartConfig *WedgePositionParams::configurationPart() const
{
    auto *root = dynamic_cast<ConfigRoot *>(const_cast<Param *>(hmi::param::findConfigRoot(this)));
    if (!root || !root->part()) {
        throw HException(
            QCoreApplication::translate("WedgePositionParams", "%1 is in no configuration with a part").arg(path()),
            HException::MissingObject);
    }
    return root->part();
}

WedgeParams *WedgePositionParams::wedge() const
{
    if (!m_probe) {
        throw HException(QCoreApplication::translate("WedgePositionParams", "%1 is not in a probe").arg(path()),
                         HException::MissingObject);
    }
    return m_probe->wedge();
}

// Changes nothing: it answers whether a master position can be reached at the moment. The
// editability of the spacing, the offsets and the rotation hangs on it.
bool WedgePositionParams::resolveLinkedMember() const
{
    return masterPosition() != nullptr;
}

// A name that cannot be resolved counts as no master, so the offsets and the rotation become
// editable instead of staying tied to a missing probe.
WedgePositionParams *WedgePositionParams::masterPosition() const
{
    ParamLocker locker;
    try {
        Param *master = m_master->targetName().isEmpty() ? nullptr : m_master->target();
        return master ? dynamic_cast<WedgePositionParams *>(master->findChild(QStringLiteral("wedgePos"))) : nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// Returns an angle in degrees and does not consult the mode: 0 on a curved part where acrossWidth
// holds, 90 otherwise and when the situation cannot be read.
double WedgePositionParams::defaultOffsetForMode() const
{
    ParamLocker locker;
    try {
        const Situation s = situation();
        return s.curved() && s.acrossWidth() ? 0.0 : kReferenceAngle;
    } catch (const HException &) {
        return kReferenceAngle;
    }
}

bool WedgePositionParams::isRotationQuarterA() const
{
    return isAngleQuarterA(m_rotationZ->value());
}

// True at 270 or -90 degrees, the counterpart of isRotationQuarterA; the spacing subtracts its arc
// in this case. It takes no lock itself.
bool WedgePositionParams::angleValueUnderLock() const
{
    return isAngleQuarterB(m_rotationZ->value());
}

bool WedgePositionParams::isRotationZero() const
{
    return isAngleZero(m_rotationZ->value());
}

bool WedgePositionParams::isRotationHalf() const
{
    return isAngleHalf(m_rotationZ->value());
}

bool WedgePositionParams::isRotationQuarter() const
{
    return isAngleQuarter(m_rotationZ->value());
}

bool WedgePositionParams::isRotationAxial() const
{
    return isAngleAxial(m_rotationZ->value());
}

// Starts from the master's coordinates, which are projected on a curved part, so the spacing's
// setValue goes back to the master's offsets for an arc. In mode 0 with spacing 50, a master at
// (10, 20) puts the follower at (60, 20) when rotated by 90 and at (10, 70) when rotated by 0.
Point2D WedgePositionParams::slavePositionFromMaster(double spacing) const
{
    ParamLocker locker;
    const WedgePositionParams *master = masterPosition();
    if (!master)
        return Point2D(0.0, 0.0);
    return slavePosition(m_mode->value(), spacing, master->positionX()->value(), master->positionY()->value(),
                         master->rotationZ()->value());
}

// A master at 90 gives 270 in mode 0 and 90 in mode 1; without a master the result is 0.
double WedgePositionParams::slaveRotationFromMaster() const
{
    ParamLocker locker;
    const WedgePositionParams *master = masterPosition();
    return master ? slaveRotation(m_mode->value(), master->rotationZ()->value()) : 0.0;
}

// Skips a leaf that another transaction holds, and a value equal within the tolerance, so that
// placing a follower again where it stands writes nothing.
void WedgePositionParams::storeValue(hmi::param::Leaf *leaf, double value)
{
    if (leaf->isLockedByOtherTransaction() || fuzzyEqual(wedgePositionValue(leaf), value, kTolerance))
        return;
    leaf->setValueFromVariant(value);
}

hmi::param::FrameChain WedgePositionParams::frameChain() const
{
    // Starts at the rotation frame, whose parent is the translation frame, so the chain covers
    // both.
    return hmi::param::FrameChain(m_rotation, Param::frameChain().context);
}

// Version 1 data kept the place in the coordinate elements, which are computed now. Their values
// become the offsets: a probeXCoor of 12.5 is read as an indexOffset of 12.5. Other versions are
// read as they are.
void WedgePositionParams::readXml(const QDomElement &element)
{
    ParamLocker locker;
    if (hmi::param::readXmlVersion(element) != 1) {
        readChildrenXml(element);
        return;
    }
    // DOM elements share their data when copied, so a deep clone is needed to leave the caller's
    // document unchanged.
    QDomElement copy = element.cloneNode(true).toElement();
    const auto moveValue = [&copy](const char *from, const QString &to) {
        const QDomElement old = copy.firstChildElement(QString::fromLatin1(from));
        // Without an old value no offset element is made, so nothing is invented for it.
        if (old.isNull() || !old.hasAttribute(QLatin1String(kValueAttribute)))
            return;
        bool ok = false;
        const double value =
            QLocale::c().toDouble(old.attribute(QLatin1String(kValueAttribute), QStringLiteral("0.0")), &ok);
        QDomElement moved = copy.ownerDocument().createElement(to);
        // Seventeen significant digits bring a double back exactly, and the C locale keeps the
        // decimal point whatever the user's settings. A text that is no number becomes 0.
        moved.setAttribute(QLatin1String(kValueAttribute), QLocale::c().toString(ok ? value : 0.0, 'g', 17));
        copy.appendChild(moved);
    };
    moveValue(xKey, QStringLiteral("indexOffset"));
    moveValue(yKey, QStringLiteral("scanOffset"));
    // Must follow the two moves, which still read the old coordinates. Dropping the elements keeps
    // outdated positions and tilts away from the computed members.
    for (const char *key : {rotationXKey, rotationYKey, xKey, yKey, zKey}) {
        const QDomElement stale = copy.firstChildElement(QString::fromLatin1(key));
        if (!stale.isNull())
            copy.removeChild(stale);
    }
    readChildrenXml(copy);
}
