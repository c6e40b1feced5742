/*
 * Computes the beams, element laws and sample count of an FMC scan from its acquisition set-up and
 * recording window. The factories make the params without inputs, and each attach then registers
 * the members to compute from. The element laws pull the beam table during their own computation,
 * because each side's delays follow the elements its beam uses. Accessors update under the param
 * lock before returning, and a failed computation of beams or laws is told through a status.
 */
#include "config/fmc/fmcscanvariants.h"

#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/acquisitiondatareading.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanrecord.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmsurroundings.h"
#include "config/tfm/transmitreceivepairs.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QDomElement>

#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// The entry of one element of a side: its centre, used or not.
BeamElementEntry fmcElementEntry(const hmi::param::RayPathWorkspace &elements, int index)
{
    // Centres lie flat, three coordinates per element, so element 2 reads positions 6 to 8. A
    // coordinate beyond the end of the list stays 0.
    BeamElementEntry entry;
    std::fill(std::begin(entry.v), std::end(entry.v), 0.0);
    for (int axis = 0; axis < 3 && 3 * index + axis < elements.centres.size(); ++axis)
        entry.v[axis] = elements.centres.at(3 * index + axis);
    return entry;
}

void fmcUseElement(QVector<BeamElementEntry> &entries, int id)
{
    if (id >= 0 && id < entries.size())
        entries[id].used = 1;
}

void fmcPlaceAperture(BeamRecordHalf &half, const FmcRayPathWorkspace &workspace)
{
    // The point is taken from the entries marked as used, so a half needs its fmcUseElement calls
    // before this.
    const std::array<double, 3> point = aperturePoint(workspace, half.elements);
    std::copy(point.begin(), point.end(), half.pointT);
    half.directionRays = 1;
}

// The side's delays: 1 for each element the beam uses.
void fmcMarkSide(LawRecordHalf &side, const QVector<BeamElementEntry> &entries)
{
    // Both values start afresh, so marking a side again does not add to an earlier count. With
    // elements 0 and 2 used out of 4, delays become 1, 0, 1, 0 and usedElements 2.
    side.delays = QVector<std::int64_t>(entries.size(), 0);
    side.usedElements = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).isUsed()) {
            side.delays[i] = 1;
            ++side.usedElements;
        }
    }
}

// --- the factories ------------------------------------------------------------------

// The plain scan's range, as its own factory makes it.
class FmcRangeFactory final : public ScanConfig::MemberFactory
{
public:
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *) override
    {
        auto *range = new ScanConfig::ScanBoundDoubleParam(parent, name);
        range->setValue(range->defaultValue());
        return range;
    }
};

class FmcLawRecordFactory final : public ScanConfig::MemberFactory
{
public:
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new FmcElementRecordVector(parent, name, scan);
    }
};

class FmcBeamRecordFactory final : public ScanConfig::MemberFactory
{
public:
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new FmcBeamRecordTable(parent, name, scan);
    }
};

class FmcSampleCountFactory final : public ScanConfig::MemberFactory
{
public:
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new FmcAlignedSampleCountLeaf(parent, name, scan);
    }
};

} // namespace

// --- beam records -------------------------------------------------------------------

FmcBeamRecordTable::FmcBeamRecordTable(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : BeamRecordTable(parent, name, scan)
{
}

FmcBeamRecordTable::~FmcBeamRecordTable() = default;

void FmcBeamRecordTable::attach(FmcScanParams *scan)
{
    hmi::param::ParamLocker locker;
    m_fmc = scan;
    addInput(scan->acquisitionSetup());
}

bool FmcBeamRecordTable::compute()
{
    // Emptied first, so that an early return or an exception below leaves no beams of an earlier
    // set-up behind.
    setRecords(BeamRecords());
    if (!m_fmc) {
        m_status = ReconstructionStatus{ReconstructionStatus::ScanRecordUnavailable, 0, 0};
        return true;
    }
    // A status is the outcome: like the scan structure's table, the
    // computation itself has run, so that the scan stays editable.
    try {
        ScanRecord record;
        FmcProbeRecord transmitting;
        FmcProbeRecord receiving;
        if (!m_fmc->fillRecords(record, transmitting, receiving)) {
            m_status = ReconstructionStatus{ReconstructionStatus::ScanRecordUnavailable, 0, 0};
            return true;
        }
        FmcAcquisitionGroup *acquisition = m_fmc->acquisitionSetup();
        if (!acquisition->refresh()) {
            m_status = ReconstructionStatus{ReconstructionStatus::Failed, 0, 0};
            return true;
        }
        const TfmPairGroups beams = buildTransmitReceivePairs(acquisition->elementSet());
        BeamRecords records(int(beams.size()));
        FmcRayPathWorkspace workspace;
        solveRayPathWithWorkspace(workspace, transmitting);
        m_status = checkFmcFeasibility(record, workspace);
        if (m_status.code != ReconstructionStatus::Succeeded) {
            // The beams stay as default records here: the table keeps its size, from which the
            // element laws of recorded data take their number.
            setRecords(records);
            return true;
        }
        for (std::size_t i = 0; i < beams.size(); ++i) {
            BeamRecord &beam = records[int(i)];
            // Both halves list the transmitting probe's elements, so receiver ids are positions in
            // that same list. If element 3 of 8 transmits and all 8 receive, the transmit half
            // marks entry 3 alone, the receive half all its entries.
            for (BeamRecordHalf *half : {&beam.transmit, &beam.receive}) {
                half->elements.clear();
                for (int element = 0; element < transmitting.elementCount; ++element)
                    half->elements.append(fmcElementEntry(transmitting.elements, element));
            }
            // The test guards front(), which must not be called on an empty group; such a beam has
            // no used element.
            if (!beams[i].empty())
                fmcUseElement(beam.transmit.elements, beams[i].front().transmitter.id);
            for (const TfmPairRecord &pair : beams[i])
                fmcUseElement(beam.receive.elements, pair.receiver.id);
            fmcPlaceAperture(beam.transmit, workspace);
            fmcPlaceAperture(beam.receive, workspace);
        }
        setRecords(records);
        m_status = ReconstructionStatus{};
    } catch (const ReconstructionStatus &status) {
        m_status = status;
    } catch (const std::logic_error &) {
        // Logic errors are caught ahead of std::exception, their base class; in the other order
        // they would be reported as ComputationFailed.
        m_status = ReconstructionStatus{ReconstructionStatus::Failed, 0, 0};
    } catch (const std::exception &) {
        m_status = ReconstructionStatus{ReconstructionStatus::ComputationFailed, 0, 0};
    }
    return true;
}

BeamRecords FmcBeamRecordTable::fmcRecords()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return records();
}

ReconstructionStatus FmcBeamRecordTable::status()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_status;
}

// --- element records ----------------------------------------------------------------

LawRecords makeFmcElementRecords(const QVector<int> &openings, int roundTripTime)
{
    // Openings 120 and 124 with a time of 337 give shifts 120 and 124 on both sides, transmit
    // first elements 0 and 1, and the value 337 twice. The receive side's first element keeps its
    // default.
    LawRecords records;
    records.reserve(openings.size());
    for (int i = 0; i < openings.size(); ++i) {
        LawRecord record;
        record.transmit.shift = openings.at(i);
        record.transmit.firstElement = i;
        record.receive.shift = openings.at(i);
        record.value = roundTripTime;
        records.append(record);
    }
    return records;
}

FmcElementRecordVector::FmcElementRecordVector(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ReportingComputedParam(parent, name)
    , m_scan(scan)
{
}

FmcElementRecordVector::~FmcElementRecordVector() = default;

void FmcElementRecordVector::attach(FmcScanParams *scan, FmcBeamRecordTable *beams)
{
    hmi::param::ParamLocker locker;
    m_fmc = scan;
    m_beams = beams;
    addInput(beams);
    addInput(scan->acquisitionSetup());
    addInput(scan->gateTable());
    // The round-trip time of the records follows the velocity.
    if (hmi::param::Param *velocity = tfmsurroundings::scanMember(scan, "soundVelocity"))
        addInput(velocity);
    if (hmi::param::Param *flag = tfmsurroundings::acquisitionDataFlag(scan->element()))
        addInput(flag);
}

bool FmcElementRecordVector::compute()
{
    // Success is returned with records and status untouched, so the last result stays in place
    // until the inputs are there and loading has ended.
    if (!m_fmc || tfmsurroundings::isLoading(m_scan->element()))
        return true;
    m_status = ReconstructionStatus{};
    const int beams = m_beams->fmcRecords().size();
    if (tfmsurroundings::holdsAcquisitionData(m_scan->element())) {
        markActiveElements(LawRecords(beams));
        return true;
    }
    const double velocity = tfmsurroundings::soundVelocity(m_scan);
    FmcSampleIndexTable *table = m_fmc->gateTable();
    // On failure the table's own text and status are passed on, and the return comes before
    // markActiveElements, so the previous records stay.
    if (!table->refresh()) {
        m_errorText = table->errorText();
        m_status = table->status();
        return false;
    }
    // A velocity of 5.92 mm/µs gives 2000 / 5.92 = 337.8, cut to 337.
    const double roundTrip = std::trunc(pathSamplesNumerator / velocity);
    // The negated comparison refuses NaN too. The upper limit is tested on the double because
    // converting a value beyond the int range to int is undefined.
    if (!(velocity > 0.0) || !std::isfinite(roundTrip) || roundTrip > double(std::numeric_limits<int>::max())) {
        m_errorText = QCoreApplication::translate("FmcScanParams", "%1: the sound velocity %2 gives no round-trip time")
                          .arg(path())
                          .arg(velocity);
        m_status = ReconstructionStatus{ReconstructionStatus::ComputationFailed, 0, 0};
        return false;
    }
    markActiveElements(makeFmcElementRecords(table->table().values, int(roundTrip)));
    return true;
}

void FmcElementRecordVector::markActiveElements(LawRecords records)
{
    hmi::param::ParamLocker locker;
    const BeamRecords beams = m_beams ? m_beams->fmcRecords() : BeamRecords();
    // The shorter list ends the marking: with 5 records and 3 beams, records 3 and 4 keep the
    // delays they came with. Before attach there are no beams, and no record is marked.
    for (int i = 0; i < records.size() && i < beams.size(); ++i) {
        fmcMarkSide(records[i].transmit, beams.at(i).transmit.elements);
        fmcMarkSide(records[i].receive, beams.at(i).receive.elements);
    }
    m_records = records;
}

LawRecords FmcElementRecordVector::lawRecords()
{
    hmi::param::ParamLocker locker;
    // After a failed update the records returned are the last ones stored, so callers need
    // status() to tell the difference.
    updateIfNeeded();
    return m_records;
}

ReconstructionStatus FmcElementRecordVector::status()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_status;
}

// --- the aligned sample count -------------------------------------------------------

int alignedSampleCount(int span)
{
    // Adding 3 and clearing the two lowest bits turns 13 into 16 and leaves 16 alone. A negative
    // span gives 0 or less, such as -4 for -5. The sum must fit in an int.
    return (span + 3) & ~3;
}

FmcAlignedSampleCountLeaf::FmcAlignedSampleCountLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : FmcAlignedSampleCount(parent, name, scan, true)
{
}

FmcAlignedSampleCountLeaf::~FmcAlignedSampleCountLeaf() = default;

void FmcAlignedSampleCountLeaf::attach(FmcSampleIndexTable *table)
{
    hmi::param::ParamLocker locker;
    m_table = table;
    addDependency(table);
}

QDomElement FmcAlignedSampleCountLeaf::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    // Base is named directly to pass over overrides in the classes between, so that readXml finds
    // the count in a data file.
    return ComputedCountLeaf::Base::writeXml(snapshot);
}

void FmcAlignedSampleCountLeaf::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    readChildrenXml(element);
    // Children are read in either case, but the stored count is taken only with recorded data;
    // otherwise recompute derives it from the window.
    if (!AcquisitionDataReading::holdsAcquisitionData(this))
        return;
    bool read = false;
    const uint count = element.attribute(QStringLiteral("value")).toUInt(&read);
    // A missing attribute or text such as 12.5 leaves read false. The count already held then
    // stays, and loading goes on with a warning.
    if (!read || count > maximum()) {
        logWarning(QStringLiteral("%1: the data file stores no sample count it can take, the count stays %2")
                       .arg(path())
                       .arg(value()));
        return;
    }
    // A recompute after this does not replace the count, because it returns early while the
    // configuration holds recorded data or loads.
    setComputedValue(count);
    invalidate();
}

bool FmcAlignedSampleCountLeaf::recompute()
{
    const hmi::param::Param *element = scan()->element();
    if (!m_table || tfmsurroundings::holdsAcquisitionData(element) || tfmsurroundings::isLoading(element))
        return true;
    // The floor of 0 matters because the count is unsigned, and a negative one would turn into a
    // huge number. A span of 13 gives 16, a span of -5 gives 0.
    setComputedValue(std::max(0, alignedSampleCount(m_table->span())));
    return true;
}

std::unique_ptr<ScanConfig::MemberFactory> makeFmcRangeFactory()
{
    return std::make_unique<FmcRangeFactory>();
}

std::unique_ptr<ScanConfig::MemberFactory> makeFmcLawRecordFactory()
{
    return std::make_unique<FmcLawRecordFactory>();
}

std::unique_ptr<ScanConfig::MemberFactory> makeFmcBeamRecordFactory()
{
    return std::make_unique<FmcBeamRecordFactory>();
}

std::unique_ptr<ScanConfig::MemberFactory> makeFmcSampleCountFactory()
{
    return std::make_unique<FmcSampleCountFactory>();
}
