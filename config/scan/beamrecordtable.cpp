#include "config/scan/beamrecordtable.h"

#include "config/part/partconfig.h"
#include "config/part/partlengthleaves.h"
#include "config/probe/probeconfig.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/pointalongsegment.h"
#include "config/scan/probeparamref.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/raypathstart.h"
#include "config/scan/raypathstatustext.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanrecord.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/scankind.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/pointtypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// The probe members whose change moves the beams of every scan.
const QList<QStringList> &beamTableProbePaths()
{
    static const QList<QStringList> paths{{QStringLiteral("nbElements")},
                                          {QStringLiteral("firstElement")},
                                          {QStringLiteral("elementLayout")},
                                          {QStringLiteral("frequency")}};
    return paths;
}

// What else the ray-path computation reads of both probes: the element grid
// with its size, pitch, offsets and states, and the wedge's velocity,
// heights, angles, footprint, radius and where the probe sits on it. The
// wedge's contact surface is left out: a surface the part refuses would
// make the table and all that follows it invalid instead of giving the
// computation's status.
const QList<QStringList> &beamTableComputationPaths()
{
    static const QList<QStringList> paths = [] {
        QList<QStringList> members;
        for (const char *member :
             {"userType", "extendedAperture", "nbElementsDim1", "nbElementsDim2", "elementSizeDim1", "elementSizeDim2",
              "elementPitchDim1", "elementPitchDim2", "elementOffsetDim1", "elementOffsetDim2", "elementStates"})
            members.append({QString::fromLatin1(member)});
        for (const char *member : {"lwVelocity", "height", "backHeight", "cutAngle", "roofAngle", "width", "length",
                                   "diameter", "probeBackDistance", "probeSideDistance", "probeInset"})
            members.append({QStringLiteral("wedges"), QStringLiteral("#0"), QString::fromLatin1(member)});
        return members;
    }();
    return paths;
}

// Those that matter once the receiver is a probe of its own: its kind, and
// what the crossing of a tandem pair and the placements read of the wedges
// and positions.
const QList<QStringList> &beamTableReceiverPaths()
{
    static const QList<QStringList> paths{
        {QStringLiteral("type")},
        {QStringLiteral("wedges")},
        {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("refractedAngle")},
        {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("exitPt")},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::xKey)},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::yKey)},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::zKey)},
        {QStringLiteral("wedgePos"), QStringLiteral("rotationZ")}};
    return paths;
}

// Those of the structures that take the probes' extra paths.
const QList<QStringList> &beamTableExtraPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("hasIntegratedWedge")}};
    return paths;
}

// As much of the probe's start as it can give: a member it cannot give
// leaves its part of the start empty, which the solver refuses in its own
// words; a probe without a wedge starts without one.
void beamTableFillStart(ProbeConfig *probe, RayPathStart &start)
{
    probe->fillProbeRecord(start.probe);
    probe->fillElementBlock(start.elementStates.data());
    try {
        probe->wedge()->fillGeometryRecord(start.probe.wedge);
    } catch (const HException &) {
        start.probe.wedge = WedgeGeometryRecord();
    }
}

void beamTableRegister(ScanConfig *scan, hmi::param::Param *watcher, const QList<QStringList> &paths)
{
    scan->registerPathWatchesOnProbeRefs(watcher, paths);
}

void beamTableRemove(ScanConfig *scan, hmi::param::Param *watcher, const QList<QStringList> &paths)
{
    hmi::param::removePathWatches(scan->probeNameTx(), watcher, paths);
    hmi::param::removePathWatches(scan->probeNameRx(), watcher, paths);
}

} // namespace

const QList<QStringList> &BeamRecordTable::probePaths()
{
    return beamTableProbePaths();
}

BeamRecordTable::BeamRecordTable(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : GroupNodeBeamRecords(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    m_value.reserve(kReservedRecords);
    hmi::param::Param *element = scan->element();
    for (const char *input :
         {"scanKind", "probeNameRx", "probeNameTx", "soundVelocity", "firstActiveElementTx", "lastActiveElementTx",
          "firstActiveElementRx", "lastActiveElementRx", "computedFlagA", "sequence", "sequenceImportedFlag"})
        addInput(element->child(QString::fromLatin1(input)));
    // The crossing of a tandem pair follows the part's geometry.
    if (PartConfig *part = scan->part())
        addInput(part->partGeometry());
    beamTableRegister(scan, trigger(), beamTableProbePaths());
    beamTableRegister(scan, trigger(), beamTableComputationPaths());
    // Not an input, but the receiver's paths follow it.
    watch(scan->separateRxProbe());
    applyConditionalInputs();
}

BeamRecordTable::~BeamRecordTable()
{
    hmi::param::ParamLocker locker;
    m_scan->unregisterPathWatchOnProbeRefs(trigger());
}

void BeamRecordTable::applyConditionalInputs()
{
    hmi::param::ParamLocker locker;
    const bool separate = m_scan->separateRxProbe()->value();
    if (separate && !m_receiverPathsRegistered) {
        beamTableRegister(m_scan, trigger(), beamTableReceiverPaths());
        m_receiverPathsRegistered = true;
    } else if (!separate && m_receiverPathsRegistered) {
        beamTableRemove(m_scan, trigger(), beamTableReceiverPaths());
        m_receiverPathsRegistered = false;
    }

    // A flagged scan's beams follow the part's radius and thickness.
    const bool flagged = m_scan->probePathFlag()->value();
    if (PartConfig *part = m_scan->part()) {
        const QSet<hmi::param::Param *> inputs = trigger()->watchedParams();
        for (hmi::param::Param *member :
             {static_cast<hmi::param::Param *>(part->radius()), static_cast<hmi::param::Param *>(part->thickness())}) {
            if (flagged && !inputs.contains(member))
                addInput(member);
            else if (!flagged && inputs.contains(member))
                removeInput(member);
        }
    }
    const bool extra = flagged && m_scan->isBeamSecondaryTfmOrOmegaScan() && m_scan->hasExtraProbePaths();
    if (extra && !m_extraPathsRegistered) {
        beamTableRegister(m_scan, trigger(), beamTableExtraPaths());
        m_extraPathsRegistered = true;
    } else if (!extra && m_extraPathsRegistered) {
        beamTableRemove(m_scan, trigger(), beamTableExtraPaths());
        m_extraPathsRegistered = false;
    }

    hmi::param::Param *kindFlag = m_scan->element()->child(QStringLiteral("computedFlagB"));
    if (m_scan->isTfmScan()) {
        if (!trigger()->watchedParams().contains(kindFlag))
            addInput(kindFlag);
    } else if (trigger()->watchedParams().contains(kindFlag)) {
        removeInput(kindFlag);
    }
}

void BeamRecordTable::watchedParamChanged(hmi::param::Param *source)
{
    applyConditionalInputs();
    ComputedParam::watchedParamChanged(source);
}

BeamRecords BeamRecordTable::profileRecords()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    hmi::param::Param *element = m_scan->element();
    if (m_scan->scanKind()->currentKind() != TfmScanKind
        || element->child(QStringLiteral("computedFlagB"))->variantValue().toBool())
        return m_value;
    const int d = element->child(QStringLiteral("usableElementCountTx"))->variantValue().toInt();
    BeamRecords diagonal;
    diagonal.reserve(std::max(d, 0));
    for (int i = 0; i < d && i * (d + 1) < m_value.size(); ++i)
        diagonal.append(m_value[i * (d + 1)]);
    return diagonal;
}

quint64 BeamRecordTable::nextRecordsVersion()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

bool BeamRecordTable::compute()
{
    m_value.clear();
    m_recordsVersion = nextRecordsVersion();
    m_statusDetail = 0;
    m_statusExtra = 0;
    // A scan without a valid record has no beams; that is its status, as
    // the solver's failures are, and not a failed computation: a failure
    // would make every transaction that touches the scan's inputs fail its
    // validation, so that a scan outside a configuration with probes could
    // not even be created.
    ScanRecord record;
    RayPathStart transmitter;
    RayPathStart receiver;
    bool sameProbe = false;
    bool originStarts = false;
    RayPathSolver *solver = nullptr;
    try {
        if (!m_scan->fillScanRecord(record)) {
            m_statusCode = kScanRecordUnavailable;
            return true;
        }
        if (m_scan->sequenceImportedFlag()->value()) {
            // The imported laws are the beams, shared with the sequence.
            m_value = m_scan->importedSequence()->records();
            m_statusCode = 0;
            return true;
        }
        solver = RayPathSolver::installed();
        if (!solver) {
            m_statusCode = RayPathStatus::Unavailable;
            return true;
        }
        beamTableFillStart(m_scan->probeNameTx()->target(), transmitter);
        beamTableFillStart(m_scan->probeNameRx()->target(), receiver);
        if (PartConfig *part = m_scan->part()) {
            record.partRadius = part->radius()->value();
            record.thickness = part->thickness()->value();
        }
        sameProbe = m_scan->probeRefsDesignateSameProbe();
        // Both sides start at the origin when one probe serves both, and for
        // a single-element scan of the third kind on a curved part.
        originStarts = sameProbe || (m_scan->isTofdScan() && m_scan->hasCurvedPart());
        if (!originStarts)
            m_scan->fillProbePlacements(transmitter.probe, receiver.probe);
    } catch (const HException &) {
        // A reference whose probe has just left the list.
        m_statusCode = kScanRecordUnavailable;
        return true;
    }
    const RayPathStatus status = solver->solve(record, transmitter, receiver, originStarts, sameProbe, m_value, false);
    m_statusCode = status.code;
    m_statusDetail = status.detail;
    m_statusExtra = status.extra;
    // A tandem pair on a curved part: the two paths meet.
    if (m_scan->isPlainScan() && m_scan->hasCurvedPart() && m_scan->separateRxProbe()->value()) {
        try {
            crossFirstBeam();
        } catch (const HException &) {
            // A probe that cannot be placed has no beams.
            m_value.clear();
            m_statusCode = kScanRecordUnavailable;
        }
    }
    // The solver's failures are the status; the computation itself ran.
    return true;
}

bool BeamRecordTable::checkValid(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!m_scan->probeNameTx()->isValid(message) || !m_scan->probeNameRx()->isValid(message))
        return false;
    if (!ComputedParam::isValid(message))
        return false;
    if (m_statusCode == 0)
        return true;
    if (message && !message->isNull()) {
        // The ranges and the aperture that the sentences on them name, as
        // far as the scan can give them.
        ScanRecord record;
        if (m_statusCode == RayPathStatus::TooManyElementsInRange || m_statusCode == RayPathStatus::RangeSizesDiffer
            || m_statusCode == RayPathStatus::ApertureLargerThanRange) {
            try {
                m_scan->fillScanRecord(record);
            } catch (const HException &) {
                record = ScanRecord();
            }
        }
        const QString fillFailure = m_statusCode == kScanRecordUnavailable ? m_scan->fillFailureText() : QString();
        if (!fillFailure.isEmpty()) {
            *message = fillFailure;
            return false;
        }
        const RayPathStatus status{m_statusCode, m_statusDetail, m_statusExtra};
        *message = QCoreApplication::translate("BeamRecordTable", "The beams of the scan %1 cannot be computed: %2.")
                       .arg(m_scan->element()->objectName(), rayPathStatusText(status, record));
    }
    return false;
}

namespace {

constexpr double kTandemHalfTurn = 3.14159265358979323846;
constexpr double kTandemDegrees = 180.0 / kTandemHalfTurn;

// Where the probe's wedge sends its sound into the part: the wedge's exit
// point, through the wedge's frame and the probe's position.
Point3D beamTableReferencePoint(ProbeConfig *probe)
{
    WedgeParams *wedge = probe->wedge();
    WedgePositionParams *position = probe->wedgePosition();
    const Point3D inWedge = hmi::param::CoordinateFrame::mapPoint(wedge->frameChain(), wedge->exitPoint()->point());
    return hmi::param::CoordinateFrame::mapPoint(position->frameChain(), inWedge);
}

// The end of the side's path moved to the distance from its start, towards
// where it ended, in single precision.
void beamTableMoveEnd(BeamRecordHalf &side, double distance)
{
    const Point3F start(float(side.startPoint[0]), float(side.startPoint[1]), float(side.startPoint[2]));
    const Point3F end(float(side.endPoint[0]), float(side.endPoint[1]), float(side.endPoint[2]));
    const Point3F moved = pointAlongSegment(start, end, distance);
    for (int i = 0; i < 3; ++i)
        side.endPoint[i] = double(moved[i]);
}

} // namespace

bool BeamRecordTable::crossTandem(BeamRecord &beam, double b, double radius, double receiverAngle,
                                  double transmitterAngle)
{
    const double chord = kTandemChordShare * b;
    const double f = std::asin(std::sqrt(radius * radius - chord * chord) / radius) * kTandemDegrees;
    const double atReceiver = (f - receiverAngle) / kTandemDegrees;
    const double atTransmitter = (f - transmitterAngle) / kTandemDegrees;
    const double apex = std::sin(kTandemHalfTurn - atReceiver - atTransmitter);
    const double dR = b * std::sin(atReceiver) / apex;
    const double dT = b * std::sin(atTransmitter) / apex;
    // No triangle: a face narrower than the chord, probes at one place,
    // paths that never meet in front of the probes.
    if (!std::isfinite(dR) || !std::isfinite(dT) || !(dR > 0.0) || !(dT > 0.0))
        return false;
    beamTableMoveEnd(beam.receive, dR);
    beamTableMoveEnd(beam.transmit, dT);
    return true;
}

void BeamRecordTable::crossFirstBeam()
{
    if (m_value.isEmpty())
        return;
    ProbeConfig *transmitter = m_scan->probeNameTx()->target();
    ProbeConfig *receiver = m_scan->probeNameRx()->target();
    const Point3D t = beamTableReferencePoint(transmitter);
    const Point3D r = beamTableReferencePoint(receiver);
    const double b = (t - r).norm();
    WedgeParams *receiving = receiver->wedge();
    const double radius = receiving->faceRadius()->value();
    crossTandem(m_value.first(), b, radius, receiving->refractedAngle()->value(),
                transmitter->wedge()->refractedAngle()->value());
}
