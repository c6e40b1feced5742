#pragma once

#include "compute/laws/focallawset.h" // base class
#include "config/scan/esbtlawset.h"   // held by value

// The laws of an ESBT file as a focal-law set: the file's laws in file
// order, each side's used elements with their delays, the law's delay
// offset shared out between the two sides' shifts.
class EsbtFocalLawSet : public FocalLawSet
{
public:
    explicit EsbtFocalLawSet(EsbtLawSet laws);

    std::unique_ptr<FocalLawSet> clone() const override;
    int lawCount() const override { return m_laws.lawCount(); }
    // -1 for the first and last of a set without laws.
    int firstTransmitElement() const override;
    int lastTransmitElement() const override;
    int firstReceiveElement() const override;
    int lastReceiveElement() const override;
    int maxTransmitElements() const override;
    int maxReceiveElements() const override;
    // Throws HException naming the law and the element when a used element
    // lies beyond its probe.
    LawTimingTables timingTables(int transmitCount, int receiveCount) const override;
    // Throws as esbtFocalLaws does.
    FocalLaws focalLaws(const PlacedProbePair &pair) const override;

    const EsbtLawSet &laws() const { return m_laws; }

private:
    EsbtLawSet m_laws;
};
