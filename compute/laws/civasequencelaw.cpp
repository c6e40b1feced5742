/*
 * Adapts a CIVA sequence to the record types a scan works with. Delay records come from the
 * sequence's timing tables, and beam records from its focal laws after the scan's two probes have
 * been placed as a pair.
 */
#include "compute/laws/civasequencelaw.h"

#include "compute/laws/focallawrecords.h"
#include "compute/laws/focallawstatus.h"
#include "compute/laws/placedprobepair.h"
#include "compute/laws/probedescription.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The delays keep one entry per probe element, with 0 where no timing is set. Timings set at 2, 3
// and 5 give firstElement 2 and usedElements 3, so the used elements need not be adjacent.
LawRecordHalf civaSequenceLawHalf(qint32 shift, const QVector<ElementTiming> &timings)
{
    LawRecordHalf half;
    half.shift = shift;
    half.delays = QVector<std::int64_t>(timings.size(), 0);
    bool seen = false;
    for (int i = 0; i < timings.size(); ++i) {
        if (!timings.at(i).set)
            continue;
        half.delays[i] = timings.at(i).value;
        if (!seen)
            half.firstElement = i;
        seen = true;
        ++half.usedElements;
    }
    return half;
}

} // namespace

CivaSequenceLaw::CivaSequenceLaw(CivaSequence sequence)
    : m_sequence(std::move(sequence))
{
}

LawRecords CivaSequenceLaw::makeLawRecords(int transmitCount, int receiveCount, bool probesDiffer) const
{
    LawRecords records;
    // probesDiffer is passed as keepOrder: when true, the tables are not reversed even if the
    // points run towards lower x.
    const LawTimingTables tables = m_sequence.timingTables(transmitCount, receiveCount, probesDiffer);
    records.reserve(tables.size());
    for (const LawTimingTable &table : tables) {
        LawRecord record;
        record.transmit = civaSequenceLawHalf(table.transmitShift, table.transmit);
        record.receive = civaSequenceLawHalf(table.receiveShift, table.receive);
        records.append(record);
    }
    return records;
}

BeamRecords CivaSequenceLaw::makeBeamRecords(const LawComputationContext &context) const
{
    PlacedProbePair pair;
    try {
        pair = makePlacedProbePair(probeDescriptionOf(context.transmitter()), probeDescriptionOf(context.receiver()),
                                   context.velocity(), context.probesDiffer());
    } catch (const FocalLawStatus &) {
        throw HException(QCoreApplication::translate("CivaLawReader",
                                                     "The probes of the scan cannot take the laws: a probe's element "
                                                     "count is 0 or not that of its grid, or its wedge is flat with "
                                                     "unequal heights."),
                         HException::MissingElement);
    }
    // Kept outside the try block, so errors from focalLaws reach the caller with their own type
    // and text.
    return beamRecordsOf(m_sequence.focalLaws(pair));
}
