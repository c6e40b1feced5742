/*
 * Finds the pairs whose delays are nowhere negative and gives the share of the table's columns
 * that are not among them, in percent.
 */
#include "compute/tfm/paircoverage.h"

#include "compute/tfm/delaytable.h"

bool pairReachesAllPoints(const DelayTable &table, const TfmPairRecord &pair)
{
    // minCoeff needs at least one entry and col() a valid index, so both are ruled out first.
    if (table.rows() == 0 || pair.pairIndex < 0 || pair.pairIndex >= table.cols())
        return false;
    return table.col(pair.pairIndex).minCoeff() >= 0;
}

PairCoverage pairCoverage(const DelayTable &table, const TfmPairGroups &groups)
{
    PairCoverage coverage;
    for (const TfmPairGroup &group : groups) {
        for (const TfmPairRecord &pair : group) {
            if (pairReachesAllPoints(table, pair))
                coverage.pairs.append(pair.pairIndex);
        }
    }
    const double columns = double(table.cols());
    // With 64 columns and 48 reaching pairs this is (1 - 48 / 64) x 100 = 25. A column that no
    // group names counts as not reaching.
    coverage.value = (kPairCoverageOffset - double(coverage.pairs.size()) / columns) * kPairCoverageScale;
    return coverage;
}

QVector<PairCoverage> pairCoverageOfTables(const std::vector<const DelayTable *> &tables, const TfmPairGroups &groups)
{
    QVector<PairCoverage> coverages;
    coverages.reserve(int(tables.size()));
    for (const DelayTable *table : tables)
        coverages.append(pairCoverage(*table, groups));
    return coverages;
}
