#pragma once

#include "config/tfm/transmitreceivepairs.h" // pair groups and coverages

#include <vector>

class DelayTable;

// Which pairs of a delay table reach every one of its points, and what
// share of the table's pairs the others are (the coverage value: 0 when all
// reach, 100 when none does).
constexpr double kPairCoverageOffset = 1.0;
constexpr double kPairCoverageScale = 100.0;

// Whether no entry of the pair's column is negative. A table without rows
// reaches nothing.
bool pairReachesAllPoints(const DelayTable &table, const TfmPairRecord &pair);
PairCoverage pairCoverage(const DelayTable &table, const TfmPairGroups &groups);
QVector<PairCoverage> pairCoverageOfTables(const std::vector<const DelayTable *> &tables, const TfmPairGroups &groups);
