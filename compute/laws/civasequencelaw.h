#pragma once

#include "compute/laws/civasequence.h" // held by value
#include "config/scan/sequencelaw.h"   // base class

// A CIVA sequence as a scan applies it: its laws placed on the scan's
// probes, with the element delays of each law.
class CivaSequenceLaw : public SequenceLaw
{
public:
    explicit CivaSequenceLaw(CivaSequence sequence);

    int firstElementTx() const override { return m_sequence.firstTransmitElement(); }
    int lastElementTx() const override { return m_sequence.lastTransmitElement(); }
    int firstElementRx() const override { return m_sequence.firstReceiveElement(); }
    int lastElementRx() const override { return m_sequence.lastReceiveElement(); }
    int lawValueE() const override { return m_sequence.maxTransmitElements(); }
    int lawValueF() const override { return m_sequence.maxReceiveElements(); }

    // Facing probes keep the file's law order, as their beam records do.
    LawRecords makeLawRecords(int transmitCount, int receiveCount, bool probesDiffer) const override;
    // Throws HException when a probe cannot be placed, and as
    // CivaSequence::focalLaws does.
    BeamRecords makeBeamRecords(const LawComputationContext &context) const override;

    const CivaSequence &sequence() const { return m_sequence; }

private:
    CivaSequence m_sequence;
};
