/*
 * Enumerates the transmit/receive pairs of an element set and summarises which of them are used.
 * One running index numbers the pairs across the groups, so the loop order fixes each pair's
 * number and must not change on its own. fullPairCoverage collects these numbers from the finished
 * groups.
 */
#include "config/tfm/transmitreceivepairs.h"

#include "config/tfm/tfmelementset.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// Has to run before an id is used on the active set: a negative id cast to std::size_t would
// become a huge position.
void tfmPairsCheckId(const TfmElement &element)
{
    if (element.id < 0 || element.id >= TfmElementSet::maximumElements)
        throw std::out_of_range(QCoreApplication::translate("TfmElementSet",
                                                            "The element id %1 lies outside 0 "
                                                            "to %2")
                                    .arg(element.id)
                                    .arg(TfmElementSet::maximumElements - 1)
                                    .toStdString());
}

} // namespace

// With three active elements and distance 1, the groups hold the numbers 0 to 1, 2 to 4 and 5 to
// 6.
TfmPairGroups buildTransmitReceivePairs(const TfmElementSet &set)
{
    const QVector<TfmElement> &elements = set.elements();
    TfmPairGroups groups;
    groups.reserve(elements.size());
    int index = 0;
    for (int i = 0; i < elements.size(); ++i) {
        tfmPairsCheckId(elements.at(i));
        // An inactive transmitter gets no group, so a group's position can differ from the
        // element's index.
        if (!set.active().test(std::size_t(elements.at(i).id)))
            continue;
        // The reference stays valid because groups does not grow again until the inner loop is
        // done. The group is never left empty, as an active element is within distance 0 of
        // itself.
        TfmPairGroup &group = groups.emplace_back();
        for (int j = 0; j < elements.size(); ++j) {
            if (!withinPairDistance(set, i, j))
                continue;
            tfmPairsCheckId(elements.at(j));
            if (set.active().test(std::size_t(elements.at(j).id)))
                group.emplace_back(elements.at(i), elements.at(j), index++);
        }
    }
    return groups;
}

// Builds the whole list just to count it, so it costs as much as building and throws for the same
// ids.
unsigned int countTransmitReceivePairs(const TfmElementSet &set)
{
    unsigned int count = 0;
    for (const TfmPairGroup &group : buildTransmitReceivePairs(set))
        count += unsigned(group.size());
    return count;
}

// Ignores the active set and the pair distance and checks no ids. With n elements a pair's number
// is transmitter index times n plus receiver index: for n = 4, transmitter 2 and receiver 1 get 9.
TfmPairGroups buildAllPairs(const TfmElementSet &set)
{
    const QVector<TfmElement> &elements = set.elements();
    TfmPairGroups groups;
    groups.reserve(elements.size());
    int index = 0;
    for (const TfmElement &transmitter : elements) {
        TfmPairGroup &group = groups.emplace_back();
        group.reserve(elements.size());
        for (const TfmElement &receiver : elements)
            group.emplace_back(transmitter, receiver, index++);
    }
    return groups;
}

QVector<PairCoverage> fullPairCoverage(const TfmPairGroups &groups, int count)
{
    PairCoverage all;
    for (const TfmPairGroup &group : groups) {
        for (const TfmPairRecord &pair : group)
            all.pairs.append(pair.pairIndex);
    }
    // The copies share one list of pairs until one of them is modified, as QVector is implicitly
    // shared.
    return QVector<PairCoverage>(count, all);
}

double averagePairCoverage(const QVector<PairCoverage> &coverages)
{
    double sum = 0.0;
    for (const PairCoverage &coverage : coverages)
        sum += coverage.value;
    // The count is cast to double, so an empty list divides 0.0 by 0.0 instead of dividing by an
    // integer zero.
    return sum / double(coverages.size());
}
