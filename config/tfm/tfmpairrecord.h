#pragma once

#include "config/tfm/tfmelement.h" // copies of both elements are held

#include <vector>

// One transmit/receive pair: copies of both elements and the pair's running
// number, which is its column in every delay table and the index of its
// A-scan in the frame.
struct TfmPairRecord
{
    TfmPairRecord() = default;
    TfmPairRecord(const TfmElement &transmitting, const TfmElement &receiving, int index)
        : transmitter(transmitting)
        , receiver(receiving)
        , pairIndex(index)
    {
    }

    TfmElement transmitter;
    TfmElement receiver;
    int pairIndex = 0;
};

// The pairs of one transmitting element, and the groups in set order.
using TfmPairGroup = std::vector<TfmPairRecord>;
using TfmPairGroups = std::vector<TfmPairGroup>;
