#pragma once

#include "compute/laws/esbtfocallawset.h" // held by value
#include "config/scan/sequencelaw.h"      // base class

// The laws of an ESBT file as a scan applies them: each law placed on the
// scan's probes as an imported law is, with its element delays.
class EsbtSequenceLaw : public SequenceLaw
{
public:
    explicit EsbtSequenceLaw(EsbtFocalLawSet laws);

    int firstElementTx() const override { return m_laws.firstTransmitElement(); }
    int lastElementTx() const override { return m_laws.lastTransmitElement(); }
    int firstElementRx() const override { return m_laws.firstReceiveElement(); }
    int lastElementRx() const override { return m_laws.lastReceiveElement(); }
    int lawValueE() const override { return m_laws.maxTransmitElements(); }
    int lawValueF() const override { return m_laws.maxReceiveElements(); }

    // Throws HException naming the law and the element when a used element
    // lies beyond its probe.
    LawRecords makeLawRecords(int transmitCount, int receiveCount, bool probesDiffer) const override;
    // Throws as makeEsbtBeamRecords does.
    BeamRecords makeBeamRecords(const LawComputationContext &context) const override;

private:
    EsbtFocalLawSet m_laws;
};
