#pragma once

#include "config/tfm/tfmpairrecord.h"

#include <QVector>

class TfmElementSet;

// The pairs of a TFM computation, in the one order that every delay table
// and every frame uses: a group per active transmitting element in set
// order, each with the active receivers within the pair distance in set
// order, numbered across all groups. An element id of 4096 or more throws
// std::out_of_range.
TfmPairGroups buildTransmitReceivePairs(const TfmElementSet &set);
unsigned int countTransmitReceivePairs(const TfmElementSet &set);
// A group per element, active or not, with every element; numbered across.
TfmPairGroups buildAllPairs(const TfmElementSet &set);

// The pairs one propagation mode reconstructs with, and how little of the
// full matrix they are.
struct PairCoverage
{
    QVector<int> pairs;
    double value = 0.0;
};

// count records, each with every pair index in group order and the value 0.
QVector<PairCoverage> fullPairCoverage(const TfmPairGroups &groups, int count);
// The mean of the values; NaN for none.
double averagePairCoverage(const QVector<PairCoverage> &coverages);
