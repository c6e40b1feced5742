#include "config/scan/beamrecordtable.h"

#include "config/kindtaggednode.h"
#include "config/part/partlengthleaves.h"
#include "config/partconfig.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanrecord.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"

#include <QCoreApplication>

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

// Those that matter once the receiver is a probe of its own.
const QList<QStringList> &beamTableReceiverPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("type")}, {QStringLiteral("wedges")}};
    return paths;
}

// Those of the structures that take the probes' extra paths.
const QList<QStringList> &beamTableExtraPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("hasIntegratedWedge")}};
    return paths;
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
    : GroupNode(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    m_records.reserve(kReservedRecords);
    hmi::param::Param *element = scan->element();
    for (const char *input : {"scanKind", "probeNameRx", "probeNameTx", "soundVelocity", "firstActiveElementTx",
                              "lastActiveElementTx", "firstActiveElementRx", "lastActiveElementRx",
                              "computedFlagA", "sequence", "sequenceImportedFlag"})
        addInput(element->child(QString::fromLatin1(input)));
    beamTableRegister(scan, trigger(), beamTableProbePaths());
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
        for (hmi::param::Param *member : {static_cast<hmi::param::Param *>(part->radius()),
                                          static_cast<hmi::param::Param *>(part->thickness())}) {
            if (flagged && !inputs.contains(member))
                addInput(member);
            else if (!flagged && inputs.contains(member))
                removeInput(member);
        }
    }
    const bool extra = flagged && m_scan->isKindZeroOneOrSix() && m_scan->hasExtraProbePaths();
    if (extra && !m_extraPathsRegistered) {
        beamTableRegister(m_scan, trigger(), beamTableExtraPaths());
        m_extraPathsRegistered = true;
    } else if (!extra && m_extraPathsRegistered) {
        beamTableRemove(m_scan, trigger(), beamTableExtraPaths());
        m_extraPathsRegistered = false;
    }

    hmi::param::Param *kindFlag = m_scan->element()->child(QStringLiteral("computedFlagB"));
    if (m_scan->isKindFour()) {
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

bool BeamRecordTable::compute()
{
    m_records.clear();
    m_statusDetail = 0;
    m_statusExtra = 0;
    // A scan without a valid record has no beams; that is its status, as
    // the solver's failures are, and not a failed computation: a failure
    // would make every transaction that touches the scan's inputs fail its
    // validation, so that a scan outside a configuration with probes could
    // not even be created.
    ScanRecord record;
    bool sameProbe = false;
    try {
        if (!m_scan->fillScanRecord(record)) {
            m_statusCode = kScanRecordUnavailable;
            return true;
        }
        if (m_scan->sequenceImportedFlag()->value()) {
            // The imported laws are the beams, shared with the sequence.
            m_records = m_scan->importedSequence()->records();
            m_statusCode = 0;
            return true;
        }
        if (PartConfig *part = m_scan->part()) {
            record.partRadius = part->radius()->value();
            record.thickness = part->thickness()->value();
        }
        sameProbe = m_scan->probeRefsDesignateSameProbe();
    } catch (const HException &) {
        // A reference whose probe has just left the list.
        m_statusCode = kScanRecordUnavailable;
        return true;
    }
    RayPathSolver *solver = RayPathSolver::installed();
    if (!solver) {
        m_statusCode = RayPathSolver::kUnavailable;
        return true;
    }
    // Both sides start at the origin when one probe serves both, and for a
    // single-element scan of the third kind on a curved part.
    const bool originStarts = sameProbe || (m_scan->isKindThree() && m_scan->hasCurvedPart());
    const RayPathStatus status = solver->solve(record, originStarts, sameProbe, m_records, false);
    m_statusCode = status.code;
    m_statusDetail = status.detail;
    m_statusExtra = status.extra;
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
    if (message && !message->isNull())
        *message = QCoreApplication::translate("BeamRecordTable", "The beams of the scan cannot be computed (%1).")
                       .arg(m_statusCode);
    return false;
}
