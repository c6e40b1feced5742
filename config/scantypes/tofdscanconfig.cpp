/*
 * Derives the timing and geometry of a two-probe scan from its path distances, sound velocity,
 * probes, wedges and part, and checks that the two probes suit each other. The constructor hangs
 * the members on the scan's element and gives the computed ones a formula bound to this object,
 * which runs on a read after a declared dependency or watched path changed. Distances and velocity
 * give the range times, these bound the lateral wave's position, and that position in turn bounds
 * the tolerance. The depth mapping then draws on these results. Members take pointers to earlier
 * ones, so the order of construction matters, and a formula that reads a new input needs a
 * matching dependency.
 */
#include "config/scantypes/tofdscanconfig.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partsurfacenodes.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/geometrytransformrecord.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/probekind.h"

#include "support/beampathmodel.h"
#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/pointtypes.h"
#include "support/reflectingsurface.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const char *const kTofdContext = "TofdScanConfig";

// The key must name an existing child that is a leaf, because the cast is not checked. Reading
// through the variant spares the caller the leaf's concrete type.
double tofdLeafValue(KindTaggedNode *element, const char *key)
{
    return static_cast<hmi::param::Leaf *>(element->child(QLatin1String(key)))->variantValue().toDouble();
}

// The configuration that holds the scan; null outside one.
ConfigRoot *tofdConfigRootOf(hmi::param::Param *element)
{
    // The lookup reports a missing root by throwing; turning that into null lets the constructor
    // simply leave out the watches. A root of another type gives null as well, through the dynamic
    // cast.
    try {
        return dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(element));
    } catch (const HException &) {
        return nullptr;
    }
}

// A caller that wants no reason passes a null pointer or a null QString. An empty string that is
// not null still counts as a request for the text.
void tofdReplaceMessage(QString *message, const char *text)
{
    if (message && !message->isNull())
        *message = QCoreApplication::translate(kTofdContext, text);
}

} // namespace

TofdScanConfig::TofdScanConfig(KindTaggedNode *element)
    : PlainScanConfig(element)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *velocity = element->child(QStringLiteral("soundVelocity"));
    // The formula keeps the bare distanceKey pointer long after this lambda has returned, so the
    // keys must be string literals or live as long as the scan.
    const auto timeOf = [this, element, velocity](const char *key, const char *distanceKey) {
        auto *time = new TofdValue(element, QLatin1String(key),
                                   [this, distanceKey](double *value) { return roundTripTime(distanceKey, value); });
        // The formula reads both inputs by name at run time, so nothing but these two dependencies
        // tells the time that it is out of date.
        time->addDependency(element->child(QLatin1String(distanceKey)));
        time->addDependency(velocity);
        return time;
    };
    m_startTime = timeOf("tofdStartTime", "startPath");
    m_stopTime = timeOf("tofdStopTime", "stopPath");
    m_rangeTime = timeOf("tofdRangeTime", "rangePath");

    // The initial request of 0 is not what is read back: with a start time of 2.000 the bound
    // gives out 2.100, and the position moves along with the start while the request stays at 0.
    m_lateralWavePosition =
        new TofdBoundedRequest(element, QStringLiteral("lateralWavePosition"), 0.0,
                               [this](long long request, long long *value) { return boundPosition(request, value); });
    m_lateralWavePosition->addDependency(m_startTime);
    m_lateralWavePosition->addDependency(m_stopTime);

    m_probeCenterSpacing = new TofdLengthValue(element, QStringLiteral("probeCenterSpacing"),
                                               [this](double *value) { return computeSpacing(value); });
    // The watches follow changes inside the probes the references point to, while the two
    // dependencies below cover a reference that is switched to another probe. The formula needs
    // both.
    registerPathWatchesOnProbeRefs(m_probeCenterSpacing, spacingPaths());
    m_probeCenterSpacing->addDependency(probeNameTx());
    m_probeCenterSpacing->addDependency(probeNameRx());

    m_meetingDepth = new TofdLengthValue(element, QStringLiteral("beamIntersectionDepth"),
                                         [this](double *value) { return computeMeetingDepth(value); });
    m_meetingDepth->addDependency(m_probeCenterSpacing);
    m_meetingDepth->addDependency(beamRecords());
    m_depthShare = new TofdValue(element, QStringLiteral("beamIntersectionDepthPct"),
                                 [this](double *value) { return computeDepthShare(value); });
    m_depthShare->addDependency(m_meetingDepth);
    // Without a part these inputs do not exist. The meeting depth then reads 0 and its share
    // cannot be computed.
    if (PartConfig *section = part()) {
        m_meetingDepth->addDependency(section->surfaceModel());
        m_depthShare->addDependency(section->thickness());
    }

    // Watches the probe paths itself instead of depending on the spacing: two probes shifted alike
    // keep their spacing, yet their midpoint moves.
    m_midpoint = new TofdMidpoint(element, QStringLiteral("probesMidpoint"),
                                  [this](Point3D *value) { return computeMidpoint(value); });
    registerPathWatchesOnProbeRefs(m_midpoint, spacingPaths());
    m_midpoint->addDependency(probeNameTx());
    m_midpoint->addDependency(probeNameRx());

    // The lateral wave runs straight from one probe to the other, so the spacing is its whole path
    // and is not doubled as the range distances are.
    m_lateralWaveTime = new TofdValue(element, QStringLiteral("theoreticalTimeLateralWave"), [this](double *value) {
        return oneWayTime(m_probeCenterSpacing->value(), value);
    });
    m_lateralWaveTime->addDependency(m_probeCenterSpacing);
    m_lateralWaveTime->addDependency(velocity);
    m_backwallTime = new TofdValue(element, QStringLiteral("theoreticalTimeBackwall"),
                                   [this](double *value) { return computeBackwallTime(value); });
    m_backwallTime->addDependency(m_probeCenterSpacing);
    m_backwallTime->addDependency(velocity);
    if (PartConfig *section = part())
        m_backwallTime->addDependency(section->thickness());

    // Has to exist before the tolerance, the polarity and the indicators, which take it as the
    // switch they are offered under.
    m_straightening = new FlagLeaf(element, QStringLiteral("activateStraightening"), false);
    m_tolerance = new TofdBoundedRequest(
        element, QStringLiteral("lateralWaveIFTTolerance"), initialTolerance,
        [this](long long request, long long *value) { return boundTolerance(request, value); }, m_straightening);
    // The bound reads the position and both times but not the switch, which is listed because it
    // gates the setting. The casts give the braced list one common pointer type.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_lateralWavePosition), static_cast<hmi::param::Param *>(m_startTime),
          static_cast<hmi::param::Param *>(m_stopTime), static_cast<hmi::param::Param *>(m_straightening)})
        m_tolerance->addDependency(input);
    m_polarity = new TofdPeakPolarity(element, QStringLiteral("lateralWaveIFTPeakPolarity"), m_straightening);
    m_straighteningIndicators =
        new TofdGatedFlag(element, QStringLiteral("showStraighteningIndicators"), m_straightening, true);

    m_removal = new RemovalSwitch(element, QStringLiteral("lwRemovalActive"), false);
    m_removalIndicators = new TofdRemovalIndicators(element, QStringLiteral("lWRemovalIndicators"), m_removal);
    m_threshold = new RemovalThreshold(element, QStringLiteral("lwRemovalThreshold"), initialRemovalThreshold);
    // The start must be built before the range, which is handed the start as the point it is
    // measured from.
    m_zoneStart = new TofdRemovalZone(element, QStringLiteral("lwRemovalZoneStart"), m_startTime, m_stopTime);
    m_zoneRange = new TofdRemovalZone(element, QStringLiteral("lwRemovalZoneRange"), m_zoneStart, m_stopTime);
    // Offered with the file's acquisition data.
    if (ConfigRoot *root = tofdConfigRootOf(element)) {
        for (hmi::param::Param *member :
             {static_cast<hmi::param::Param *>(m_removalIndicators), static_cast<hmi::param::Param *>(m_zoneStart),
              static_cast<hmi::param::Param *>(m_zoneRange)})
            member->watch(root->acquisitionDataFlag());
    }
}

// The members are the element's children and go with it; the spacing's and
// the midpoint's watches go first, while the probe references still stand.
TofdScanConfig::~TofdScanConfig()
{
    hmi::param::ParamLocker locker;
    unregisterPathWatchOnProbeRefs(m_midpoint);
    unregisterPathWatchOnProbeRefs(m_probeCenterSpacing);
}

const QList<QStringList> &TofdScanConfig::spacingPaths()
{
    // Built once on first use and shared by all scans, so the returned reference stays good. The
    // bare "wedges" path stands for the list itself; with five shape members and four position
    // members that makes ten paths.
    static const QList<QStringList> paths = [] {
        QList<QStringList> list{{QStringLiteral("wedges")}};
        for (const char *member : {"length", "height", "cutAngle", "probeBackDistance", "xOffset"})
            list.append({QStringLiteral("wedges"), QStringLiteral("#0"), QLatin1String(member)});
        for (const char *member : {"probeCenterSpacing", "indexOffset", "scanOffset", "rotationZ"})
            list.append({QStringLiteral("wedgePos"), QLatin1String(member)});
        return list;
    }();
    return paths;
}

std::unique_ptr<GeometryTransformRecord> TofdScanConfig::depthMapping(int convertLength) const
{
    hmi::param::ParamLocker locker;
    const double velocity = tofdLeafValue(element(), "soundVelocity");
    const double range = m_rangeTime->value();
    // Written as negated comparisons so that NaN is refused along with zero and negative numbers.
    // Infinity passes a plain comparison, hence the separate test of the range.
    if (!(velocity > 0.0) || !(range > 0.0) || !std::isfinite(range))
        throw HException(QStringLiteral("the TOFD scan %1 has no time range to place depths in (range %2 us, "
                                        "sound velocity %3)")
                             .arg(element()->path())
                             .arg(range)
                             .arg(velocity),
                         HException::TreeAccess);
    // The radius is read only for a curved part and passed as 0 otherwise. The part is used
    // unchecked here, which relies on hasCurvedPart() being true only when there is one.
    const bool curved = hasCurvedPart();
    const double radius = curved ? part()->radius()->value() : 0.0;
    // Seven doubles follow one another, so a swapped pair would still compile; keep them in the
    // order of the record's constructor. They are the values at the time of this call, so a holder
    // has to ask for a new mapping when one of depthMappingInputs() changes.
    return std::make_unique<GeometryTransformRecord>(range, m_startTime->value(), m_lateralWavePosition->value(),
                                                     m_lateralWaveTime->value(), m_probeCenterSpacing->value(),
                                                     velocity, radius, convertLength, curved);
}

QList<hmi::param::Param *> TofdScanConfig::depthMappingInputs() const
{
    QList<hmi::param::Param *> inputs{m_startTime,           m_rangeTime,
                                      m_lateralWavePosition, m_lateralWaveTime,
                                      m_probeCenterSpacing,  element()->child(QStringLiteral("soundVelocity"))};
    // Both are listed for a flat part too, since a change of its geometry can make it curved and
    // bring the radius into the mapping.
    if (PartConfig *section = part())
        inputs << section->partGeometry() << section->radius();
    return inputs;
}

bool TofdScanConfig::checkProbes(QString *message)
{
    hmi::param::ParamLocker locker;
    try {
        if (!checkFirstProbeKind(message))
            return false;
        ProbeConfig *transmitter = probeNameTx()->target();
        ProbeConfig *receiver = probeNameRx()->target();
        // An unset reference is no mismatch between probes, so the check passes.
        if (!transmitter || !receiver)
            return true;
        // This test looks at the transmitter alone and comes before the wedges are touched, so a
        // missing wedge does not hide its result.
        if (transmitter->probeKind() == DeltaProbeKind) {
            tofdReplaceMessage(message, "A TOFD scan cannot transmit with a probe of this kind.");
            return false;
        }
        if (!fuzzyEqual(transmitter->wedge()->refractedAngle()->value(), receiver->wedge()->refractedAngle()->value(),
                        angleTolerance)) {
            tofdReplaceMessage(message, "The wedges of the two probes of a TOFD scan must refract at the same angle.");
            return false;
        }
    } catch (const HException &) {
        // A probe that cannot be found, or one without a wedge, is judged
        // by the probe references.
    }
    return true;
}

bool TofdScanConfig::fillProbeGeometry(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    // The plain fill has to come first: its success is what allows the probe targets below to be
    // used without a null check.
    if (!PlainScanConfig::fillProbeGeometry(record) || !m_probeCenterSpacing->isValid())
        return false;
    try {
        // The plain fill has found both probes.
        WedgeParams::ExitPoint *receiving = probeNameRx()->target()->wedge()->exitPoint();
        WedgeParams::ExitPoint *transmitting = probeNameTx()->target()->wedge()->exitPoint();
        if (!receiving->isValid())
            return false;
        // Each distance is the exit point's offset, taken without its sign, plus half the spacing:
        // an offset of -5 and a spacing of 40 give 5 + 20 = 25.
        const double half = midpointShare * m_probeCenterSpacing->value();
        record.probeDistanceRx = std::abs(receiving->point().x()) + half;
        record.probeDistanceTx = std::abs(transmitting->point().x()) + half;
        return true;
    } catch (const HException &) {
        return false;
    }
}

bool TofdScanConfig::roundTripTime(const char *distanceKey, double *time) const
{
    // The sound travels the distance there and back: a distance of 30 at a velocity of 6 gives 60
    // / 6 = 10.
    return oneWayTime(2.0 * tofdLeafValue(element(), distanceKey), time);
}

bool TofdScanConfig::oneWayTime(double distance, double *time) const
{
    const double velocity = tofdLeafValue(element(), "soundVelocity");
    // Also true for NaN. The output is left untouched, and the false result keeps the member from
    // storing a value.
    if (!(velocity > 0.0))
        return false;
    *time = distance / velocity;
    return true;
}

// A probe reference without its probe, or a probe without a wedge, spaces
// the probes 0 apart.
bool TofdScanConfig::computeSpacing(double *spacing) const
{
    // Failure is answered with a valid 0 rather than with false, so members that depend on the
    // spacing still compute; the lateral wave's time, for one, becomes 0.
    try {
        ProbeConfig *transmitter = probeNameTx()->target();
        ProbeConfig *receiver = probeNameRx()->target();
        *spacing =
            transmitter && receiver ? (wedgeReferencePoint(receiver) - wedgeReferencePoint(transmitter)).norm() : 0.0;
    } catch (const HException &) {
        *spacing = 0.0;
    }
    return true;
}

// Midway from the transmitting to the receiving probe, in the frames the
// scan sits in; the origin while a probe cannot be placed.
bool TofdScanConfig::computeMidpoint(Point3D *point) const
{
    try {
        ProbeConfig *transmitter = probeNameTx()->target();
        ProbeConfig *receiver = probeNameRx()->target();
        if (!transmitter || !receiver) {
            *point = zeroPoint3D;
            return true;
        }
        // Both reference points must be in the same outer frame for the halving to make sense; the
        // result is then taken back into the frame the midpoint member sits in. Along one axis,
        // probes at -20 and 30 give -20 + 50 * 0.5 = 5. The formula uses m_midpoint itself, so it
        // must not run before the constructor has assigned that member.
        const Point3D from = wedgeReferencePoint(transmitter);
        const Point3D midway = from + (wedgeReferencePoint(receiver) - from) * midpointShare;
        *point = hmi::param::CoordinateFrame::unmapPoint(m_midpoint->frameChain(), midway);
    } catch (const HException &) {
        *point = zeroPoint3D;
    }
    return true;
}

bool TofdScanConfig::computeBackwallTime(double *time) const
{
    PartConfig *section = part();
    if (!section)
        return false;
    // The echo goes down to the back wall midway between the probes and up again, two equal
    // slanted legs. With thickness 30 and spacing 80 each leg is sqrt(30^2 + 40^2) = 50, so the
    // path is 100 and at a velocity of 5 the time is 20.
    const double thickness = section->thickness()->value();
    const double half = 0.5 * m_probeCenterSpacing->value();
    return oneWayTime(2.0 * std::sqrt(thickness * thickness + half * half), time);
}

// The end of the first beam's receiving path, where the two paths meet, in
// the part's coordinates, to the nearest point of the part's entry surface;
// 0 without beams, part, probe or wedge.
bool TofdScanConfig::computeMeetingDepth(double *depth) const
{
    *depth = 0.0;
    PartConfig *section = part();
    auto *table = static_cast<BeamRecordTable *>(beamRecords());
    // Brings the beam records up to date before they are read, as they may lag behind the settings
    // they are computed from.
    table->updateIfNeeded();
    if (!section || table->records().isEmpty())
        return true;
    try {
        ProbeConfig *receiver = probeNameRx()->target();
        if (!receiver)
            return true;
        const BeamRecordHalf &side = table->records().first().receive;
        // The end point is stored relative to the receiving wedge, so it goes through the wedge's
        // frames before it can be compared with the part.
        const Point3D meeting = hmi::param::CoordinateFrame::mapPoint(
            receiver->wedge()->frameChain(), Point3D(side.endPoint[0], side.endPoint[1], side.endPoint[2]));
        // The surface model's depth grows downwards, the wedge's upwards.
        const Vec3f inPart(float(meeting.x()), float(-meeting.y()), float(-meeting.z()));
        // The first surface serves as the entry surface. The depth is the length of the vector to
        // the projected point, hence never negative, and it keeps the 0 set at the top when the
        // model has no surfaces.
        const BeamPathModel &model = section->surfaceModel()->model();
        if (!model.surfaces().isEmpty())
            *depth = double((model.surfaces().first()->projectOnto(inPart) - inPart).norm());
    } catch (const HException &) {
        *depth = 0.0;
    }
    return true;
}

bool TofdScanConfig::computeDepthShare(double *share) const
{
    PartConfig *section = part();
    // A missing part counts as thickness 0, so one test covers both cases and guards the division.
    // A depth of 15 in a thickness of 30 gives 50.
    const double thickness = section ? section->thickness()->value() : 0.0;
    if (!(thickness > 0.0))
        return false;
    *share = m_meetingDepth->value() / thickness * percent;
    return true;
}

bool TofdScanConfig::boundPosition(long long request, long long *value) const
{
    // Works in whole grid steps of a thousandth, so the comparisons are free of rounding residue.
    // With start 10.000 and stop 20.000 the margin is 100 steps: a request of 0 gives 10100, and
    // one of 19900 is capped at 20000 - 200 = 19800.
    const long long start = TofdBoundedRequest::toGrid(m_startTime->value());
    const long long stop = TofdBoundedRequest::toGrid(m_stopTime->value());
    const long long margin = TofdBoundedRequest::toGrid(lateralWaveMargin);
    if (request <= start)
        *value = start + margin;
    else
        *value = request < stop - 2 * margin ? request : stop - 2 * margin;
    return true;
}

bool TofdScanConfig::boundTolerance(long long request, long long *value) const
{
    const long long start = TofdBoundedRequest::toGrid(m_startTime->value());
    const long long stop = TofdBoundedRequest::toGrid(m_stopTime->value());
    // Uses the bounded position, not the one asked for. With start 10000, stop 20000 and a request
    // of 500, a position of 10300 would reach back to 9800, so the tolerance becomes 300; a
    // position of 19800 would reach 20300, so it becomes 200.
    const long long position = TofdBoundedRequest::toGrid(m_lateralWavePosition->value());
    if (position - request < start)
        *value = position - start;
    else
        *value = stop < position + request ? stop - position : request;
    return true;
}
