/*
 * Turns the laws of an ESBT file into the records a scan applies: law records by placing each law
 * as an imported one, beam records through makeEsbtBeamRecords.
 */
#include "compute/laws/esbtsequencelaw.h"

#include "compute/laws/esbtfocallaws.h"

#include "config/scan/importedsequencenode.h"

#include <utility>

EsbtSequenceLaw::EsbtSequenceLaw(EsbtFocalLawSet laws)
    : m_laws(std::move(laws))
{
}

LawRecords EsbtSequenceLaw::makeLawRecords(int transmitCount, int receiveCount, bool) const
{
    LawRecords records;
    records.reserve(m_laws.lawCount());
    for (int i = 0; i < m_laws.lawCount(); ++i) {
        BeamRecord beam;
        LawRecord record;
        // Laws are numbered from 1, though the set counts from 0; the beam filled alongside is
        // dropped.
        ImportedSequenceNode::placeLaw(m_laws.laws().law(i), i + 1, transmitCount, receiveCount, QString(), QString(),
                                       beam, record);
        records.append(record);
    }
    return records;
}

BeamRecords EsbtSequenceLaw::makeBeamRecords(const LawComputationContext &context) const
{
    return makeEsbtBeamRecords(m_laws.laws(), context);
}
