/*
 * Answers questions about a set of ESBT laws that it owns: element ranges and counts over the
 * whole set, timing tables, and focal laws on a probe pair. The ranges and counts all go through
 * one helper that scans the laws on each call, so nothing is cached. The timing tables use the
 * placement routine of imported sequences, while the focal laws are delegated to esbtFocalLaws().
 */
#include "compute/laws/esbtfocallawset.h"

#include "compute/laws/esbtfocallaws.h"

#include "config/scan/importedsequencenode.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The extreme of one value over the laws, -1 without laws.
int esbtSetExtreme(const EsbtLawSet &laws, int (EsbtLaw::*value)() const, bool largest)
{
    // This is the answer for an empty set, not a starting value for the comparison.
    int extreme = -1;
    for (int i = 0; i < laws.lawCount(); ++i) {
        const int v = (laws.law(i).*value)();
        // The first law always replaces the -1; otherwise a smallest value could never rise above
        // it. First elements 5, 3 and 8 give 5, then 3, and stay at 3.
        if (i == 0 || (largest ? v > extreme : v < extreme))
            extreme = v;
    }
    return extreme;
}

QVector<ElementTiming> esbtSetTimings(const BeamRecordHalf &beam, const LawRecordHalf &law)
{
    // The delays set the length, and the beam's elements are read at the same indices, so the beam
    // half must hold at least as many elements as the law half has delays.
    QVector<ElementTiming> timings(law.delays.size());
    for (int e = 0; e < timings.size(); ++e)
        timings[e] = {qint32(law.delays.at(e)), beam.elements.at(e).isUsed()};
    return timings;
}

} // namespace

EsbtFocalLawSet::EsbtFocalLawSet(EsbtLawSet laws)
    : m_laws(std::move(laws))
{
}

std::unique_ptr<FocalLawSet> EsbtFocalLawSet::clone() const
{
    // The copy constructor takes the laws along, so the clone does not depend on this object's
    // lifetime.
    return std::make_unique<EsbtFocalLawSet>(*this);
}

int EsbtFocalLawSet::firstTransmitElement() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::firstTransmitElement, false);
}

int EsbtFocalLawSet::lastTransmitElement() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::lastTransmitElement, true);
}

int EsbtFocalLawSet::firstReceiveElement() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::firstReceiveElement, false);
}

int EsbtFocalLawSet::lastReceiveElement() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::lastReceiveElement, true);
}

int EsbtFocalLawSet::maxTransmitElements() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::usedTransmitElements, true);
}

int EsbtFocalLawSet::maxReceiveElements() const
{
    return esbtSetExtreme(m_laws, &EsbtLaw::usedReceiveElements, true);
}

LawTimingTables EsbtFocalLawSet::timingTables(int transmitCount, int receiveCount) const
{
    LawTimingTables tables;
    tables.reserve(m_laws.lawCount());
    for (int i = 0; i < m_laws.lawCount(); ++i) {
        // Placed as the scan places an imported law.
        BeamRecord beam;
        // Both records are made anew for each law, so nothing placed for one law carries over to
        // the next.
        LawRecord record;
        // Fills both records in one call: the beam tells which elements are used, the law record
        // holds the delays and shifts. Law numbers passed here count from 1.
        ImportedSequenceNode::placeLaw(m_laws.law(i), i + 1, transmitCount, receiveCount, QString(), QString(), beam,
                                       record);
        LawTimingTable table;
        table.transmitShift = qint32(record.transmit.shift);
        table.transmit = esbtSetTimings(beam.transmit, record.transmit);
        table.receiveShift = qint32(record.receive.shift);
        table.receive = esbtSetTimings(beam.receive, record.receive);
        tables.append(table);
    }
    return tables;
}

FocalLaws EsbtFocalLawSet::focalLaws(const PlacedProbePair &pair) const
{
    // An HException about a law that does not fit the pair passes through to the caller.
    return esbtFocalLaws(m_laws, pair);
}
