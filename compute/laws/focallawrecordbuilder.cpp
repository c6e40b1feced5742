/*
 * Turns beam records into law records by way of FocalLawComputer. Each build method makes a
 * computer over a local delay table, runs one step of it and hands status and table to
 * builderAppend(), which throws on a failure before it touches the caller's list. The methods
 * differ in the step: flags only, delays by geometry, or stored laws with or without a reference
 * taken from the nearest element. Entries already in the list stay in front of the new ones.
 */
#include "compute/laws/focallawrecordbuilder.h"

#include "compute/laws/focallawcomputer.h"
#include "compute/laws/focallawrecords.h"

#include "config/scan/probepairrecord.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

QString builderText(const char *text)
{
    return QCoreApplication::translate("FocalLawRecordBuilder", text);
}

// transmitCopiesReceive keeps its default of false, so computeLaws() works out both sides on their
// own.
FocalLawDelaySettings builderSettings(const ProbePairRecord &pair)
{
    FocalLawDelaySettings settings;
    settings.receiveWedgeOffset = pair.rxHasWedge;
    settings.transmitWedgeOffset = pair.txHasWedge;
    settings.partVelocity = pair.velocity;
    settings.receiveWedgeVelocity = pair.rxWedgeValue;
    settings.transmitWedgeVelocity = pair.txWedgeValue;
    settings.offsetValues = pair.auxiliaryList;
    return settings;
}

// The stored laws as timings: every element a record holds takes part
// wherever its beam fires it.
LawTimingTables builderTimingsOf(const LawRecords &records)
{
    const auto timingsOf = [](const LawRecordHalf &half) {
        QVector<ElementTiming> timings;
        timings.reserve(half.delays.size());
        for (std::int64_t delay : half.delays)
            timings.append({qint32(delay), true});
        return timings;
    };
    LawTimingTables tables;
    tables.reserve(records.size());
    for (const LawRecord &record : records) {
        LawTimingTable table;
        table.transmitShift = qint32(record.transmit.shift);
        table.transmit = timingsOf(record.transmit);
        table.receiveShift = qint32(record.receive.shift);
        table.receive = timingsOf(record.receive);
        tables.append(table);
    }
    return tables;
}

LawRecordHalf builderHalfOf(const SideDelays &side)
{
    LawRecordHalf half;
    half.shift = side.referenceDelay;
    // -1 marks that no active element has been met yet; a 0 could not be told from element 0.
    half.firstElement = -1;
    half.delays.reserve(side.delays.size());
    for (int e = 0; e < side.delays.size(); ++e) {
        const bool active = side.active.at(e);
        if (active) {
            ++half.usedElements;
            if (half.firstElement < 0)
                half.firstElement = e;
        }
        // Inactive elements keep a place with delay 0, so an entry's position is still the
        // element's index.
        half.delays.append(active ? side.delays.at(e) : 0);
    }
    // With flags 0, 0, 1, 1 the first element is 2; without an active element the marker becomes
    // 0, the same value as for a side that starts at element 0.
    half.firstElement = std::max<std::int64_t>(half.firstElement, 0);
    return half;
}

QString builderRefusalText(const FocalLawStatus &status)
{
    switch (status.value) {
    case FocalLawStatus::DelayOutOfRange:
        // Law indexes count from 0 and the messages from 1: index 4 reads as law 5.
        return builderText("The delays of law %1 are beyond the range of the instrument.").arg(status.index + 1);
    case FocalLawStatus::StoredLawsMismatch:
        return builderText("The imported laws do not cover law %1 of the scan and its elements.").arg(status.index + 1);
    default:
        return builderText("The delays of law %1 cannot be computed: its times of flight are not numbers.")
            .arg(status.index + 1);
    }
}

// The delays as law records, appended; throws when the step failed.
void builderAppend(const FocalLawStatus &status, const LawDelayTable &delays, LawRecords &laws)
{
    // The message is in the local 8-bit encoding, so whoever shows what() has to decode it as
    // such.
    if (status.code != FocalLawStatus::Success)
        throw std::runtime_error(builderRefusalText(status).toLocal8Bit().toStdString());
    laws.reserve(laws.size() + delays.size());
    for (const LawDelays &law : delays) {
        LawRecord record;
        record.transmit = builderHalfOf(law.transmit);
        record.receive = builderHalfOf(law.receive);
        laws.append(record);
    }
}

} // namespace

void FocalLawRecordBuilder::buildFromBeamElements(const BeamRecords &beams, const ProbePairRecord &pair,
                                                  LawRecords &laws)
{
    LawDelayTable delays;
    // The computer writes through its reference to delays, which is declared first so that it
    // outlives the computer.
    FocalLawComputer computer(focalLawsOf(beams), delays, builderSettings(pair));
    builderAppend(computer.copyElementFlags(), delays, laws);
}

void FocalLawRecordBuilder::buildStandard(const BeamRecords &beams, const ProbePairRecord &pair, LawRecords &laws)
{
    LawDelayTable delays;
    FocalLawComputer computer(focalLawsOf(beams), delays, builderSettings(pair));
    // The step has finished before the body of builderAppend() starts, and delays goes in by
    // reference, so the filled table is read whatever the order of the arguments.
    builderAppend(computer.computeLaws(), delays, laws);
}

void FocalLawRecordBuilder::buildFromCustomLaws(const BeamRecords &beams, const LawRecords &imported,
                                                const ProbePairRecord &pair, LawRecords &laws)
{
    LawDelayTable delays;
    FocalLawComputer computer(focalLawsOf(beams), delays, builderSettings(pair));
    builderAppend(computer.copyStoredLawsWithReference(builderTimingsOf(imported)), delays, laws);
}

void FocalLawRecordBuilder::buildFromImportedLaws(const BeamRecords &beams, const LawRecords &imported,
                                                  const ProbePairRecord &pair, LawRecords &laws)
{
    LawDelayTable delays;
    FocalLawComputer computer(focalLawsOf(beams), delays, builderSettings(pair));
    // The stored shift stays the reference delay here, even where the nearest element's delay
    // differs.
    builderAppend(computer.copyStoredLaws(builderTimingsOf(imported)), delays, laws);
}
