#pragma once

#include "compute/laws/focallaw.h"       // returned by value
#include "compute/laws/lawtimingtable.h" // returned by value

#include <memory>

struct PlacedProbePair;

// The laws of an imported focal-law file, as the scan's law table and the
// acquisition settings ask about them. A set never changes once read.
class FocalLawSet
{
public:
    virtual ~FocalLawSet();

    virtual std::unique_ptr<FocalLawSet> clone() const = 0;
    virtual int lawCount() const = 0;
    // Element indexes from 0: the smallest first and the largest last
    // element of a side over the laws; the most elements of a side in one
    // law.
    virtual int firstTransmitElement() const = 0;
    virtual int lastTransmitElement() const = 0;
    virtual int firstReceiveElement() const = 0;
    virtual int lastReceiveElement() const = 0;
    virtual int maxTransmitElements() const = 0;
    virtual int maxReceiveElements() const = 0;
    // One table per law for probes of these element counts.
    virtual LawTimingTables timingTables(int transmitCount, int receiveCount) const = 0;
    // One law of the scan's law table per law, on the pair's probes.
    virtual FocalLaws focalLaws(const PlacedProbePair &pair) const = 0;
};
