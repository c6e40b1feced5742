// The element set of a TFM computation and the transmit/receive pairs formed
// from it: distances, activity, the running pair numbers and the refusals;
// the pairs sorted into buckets by their receiving element.

#include "config/tfm/pairbuckets.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Pair = std::pair<int, int>;

QVector<TfmElement> tfmElements(int count, int firstId = 0)
{
    QVector<TfmElement> elements;
    for (int i = 0; i < count; ++i)
        elements.append(TfmElement{QPointF(i * 0.5, 0.0), QPointF(i * 0.5 + 0.4, 0.0), firstId + i, i});
    return elements;
}

TfmElementSet::ActiveSet allActive()
{
    return TfmElementSet::ActiveSet().set();
}

// The pairs of every group as (transmitter id, receiver id), and whether
// their numbers run 0, 1, 2... across the groups.
std::vector<std::vector<Pair>> pairsOf(const TfmPairGroups &groups, bool *numberedInOrder)
{
    std::vector<std::vector<Pair>> result;
    int expected = 0;
    *numberedInOrder = true;
    for (const TfmPairGroup &group : groups) {
        auto &pairs = result.emplace_back();
        for (const TfmPairRecord &pair : group) {
            pairs.emplace_back(pair.transmitter.id, pair.receiver.id);
            *numberedInOrder = *numberedInOrder && pair.pairIndex == expected++;
        }
    }
    return result;
}

TEST(TransmitReceivePairsTest, thePairsFollowTheDistanceAndTheActiveElements)
{
    TfmElementSet::ActiveSet withoutSecond = allActive();
    withoutSecond.reset(1);
    struct Case
    {
        const char *what;
        int count;
        TfmElementSet::ActiveSet active;
        int distance;
        std::vector<std::vector<Pair>> pairs;
    };
    const std::vector<Case> cases = {
        {"distance 0: each element with itself", 3, allActive(), 0, {{{0, 0}}, {{1, 1}}, {{2, 2}}}},
        {"distance 1", 3, allActive(), 1, {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}, {1, 2}}, {{2, 1}, {2, 2}}}},
        {"the whole set", 2, allActive(), 2, {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}}},
        {"an inactive element forms no group and is in no pair but still counts in the distance",
         3,
         withoutSecond,
         1,
         {{{0, 0}}, {{2, 2}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TfmElementSet set(tfmElements(c.count), c.active, c.distance);
        const TfmPairGroups groups = buildTransmitReceivePairs(set);
        bool numbered = false;
        EXPECT_EQ(pairsOf(groups, &numbered), c.pairs);
        EXPECT_TRUE(numbered);
        unsigned int total = 0;
        for (const auto &group : c.pairs)
            total += unsigned(group.size());
        EXPECT_EQ(countTransmitReceivePairs(set), total);
    }
}

TEST(TransmitReceivePairsTest, theActiveSetIsKeyedByTheElementIdNotItsPlace)
{
    TfmElementSet::ActiveSet active;
    active.set(10);
    active.set(12);
    const TfmElementSet set(tfmElements(3, 10), active);
    bool numbered = false;
    EXPECT_EQ(pairsOf(buildTransmitReceivePairs(set), &numbered),
              (std::vector<std::vector<Pair>>{{{10, 10}, {10, 12}}, {{12, 10}, {12, 12}}}));
}

TEST(TransmitReceivePairsTest, allPairsTakeEveryElementWithEveryElement)
{
    TfmElementSet::ActiveSet none;
    none.set(5);
    const TfmElementSet set(tfmElements(3), none, 0);
    const TfmPairGroups groups = buildAllPairs(set);
    ASSERT_EQ(groups.size(), 3u);
    for (int e = 0; e < 3; ++e) {
        ASSERT_EQ(groups.at(std::size_t(e)).size(), 3u);
        for (int r = 0; r < 3; ++r) {
            const TfmPairRecord &pair = groups.at(std::size_t(e)).at(std::size_t(r));
            EXPECT_EQ(pair.pairIndex, e * 3 + r);
            EXPECT_EQ(pair.transmitter.id, e);
            EXPECT_EQ(pair.receiver.id, r);
        }
    }
}

TEST(TransmitReceivePairsTest, anIdBeyondTheActiveSetIsRefusedWhilePairing)
{
    QVector<TfmElement> elements = tfmElements(2);
    elements[1].id = TfmElementSet::maximumElements;
    const TfmElementSet set(elements, allActive());
    EXPECT_THROW(buildTransmitReceivePairs(set), std::out_of_range);
    EXPECT_THROW(countTransmitReceivePairs(set), std::out_of_range);
}

TEST(TransmitReceivePairsTest, theSetRefusesNoElementAndADistanceOutsideItsElements)
{
    EXPECT_THROW(TfmElementSet({}, allActive(), 0), std::invalid_argument);
    EXPECT_THROW(TfmElementSet(tfmElements(3), allActive(), -1), std::invalid_argument);
    EXPECT_THROW(TfmElementSet(tfmElements(3), allActive(), 4), std::invalid_argument);
    EXPECT_EQ(TfmElementSet(tfmElements(3), allActive()).maximumPairDistance(), 3);
    EXPECT_EQ(TfmElementSet(tfmElements(5), allActive(), 0.5).maximumPairDistance(), 3) << "5 x 0.5 rounded up";
}

TEST(TransmitReceivePairsTest, setsAreEqualOnlyWithTheSameRecordsDistanceAndActiveIds)
{
    const TfmElementSet set(tfmElements(3), allActive(), 1);
    EXPECT_EQ(set, TfmElementSet(tfmElements(3), allActive(), 1));
    TfmElementSet::ActiveSet oneBitOff = allActive();
    oneBitOff.reset(4095);
    QVector<TfmElement> moved = tfmElements(3);
    moved[2].second.setY(1e-12);
    QVector<TfmElement> notANumber = tfmElements(3);
    notANumber[0].position.setX(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(set, TfmElementSet(tfmElements(3), oneBitOff, 1));
    EXPECT_NE(set, TfmElementSet(tfmElements(3), allActive(), 2));
    EXPECT_NE(set, TfmElementSet(moved, allActive(), 1));
    const TfmElementSet nan(notANumber, allActive(), 1);
    EXPECT_NE(nan, nan) << "NaN never equals";
}

TEST(TransmitReceivePairsTest, theFullCoverageHoldsEveryPairForEveryMode)
{
    const TfmElementSet set(tfmElements(2), allActive());
    const QVector<PairCoverage> coverages = fullPairCoverage(buildTransmitReceivePairs(set), 3);
    ASSERT_EQ(coverages.size(), 3);
    for (const PairCoverage &coverage : coverages) {
        EXPECT_EQ(coverage.pairs, (QVector<int>{0, 1, 2, 3}));
        EXPECT_EQ(coverage.value, 0.0);
    }
    EXPECT_EQ(averagePairCoverage({PairCoverage{{}, 1.0}, PairCoverage{{}, 4.0}}), 2.5);
    EXPECT_TRUE(std::isnan(averagePairCoverage({})));
}

// The pairs of every bucket as (receiver id, pair index).
std::vector<std::vector<Pair>> bucketsOf(const PairBuckets &buckets)
{
    std::vector<std::vector<Pair>> result;
    for (const PairBuckets::Bucket &bucket : buckets) {
        auto &pairs = result.emplace_back();
        for (const TfmPairRecord &pair : bucket)
            pairs.emplace_back(pair.receiver.id, pair.pairIndex);
    }
    return result;
}

std::vector<TfmPairRecord> pairsToReceivers(const std::vector<int> &receiverIds)
{
    const QVector<TfmElement> elements = tfmElements(4096);
    std::vector<TfmPairRecord> pairs;
    for (const int id : receiverIds)
        pairs.emplace_back(elements.first(), elements.at(id), int(pairs.size()));
    return pairs;
}

TEST(TransmitReceivePairsTest, pairsLandInTheBucketOfTheirReceiverInInputOrder)
{
    const struct
    {
        int divisor;
        int bucketCount;
        std::vector<int> receivers;
        std::vector<std::vector<Pair>> buckets;
    } cases[] = {
        {2, 2, {0, 1, 2}, {{{0, 0}, {1, 1}}, {{2, 2}}}},
        {2, 2, {1, 2, 0, 3}, {{{1, 0}, {0, 2}}, {{2, 1}, {3, 3}}}},
        {1, 4, {3, 3, 0}, {{{0, 2}}, {}, {}, {{3, 0}, {3, 1}}}},
        {64,
         64,
         {4095, 63, 64},
         [] {
             std::vector<std::vector<Pair>> b(64);
             b[0] = {{63, 1}};
             b[1] = {{64, 2}};
             b[63] = {{4095, 0}};
             return b;
         }()},
        {3, 2, {}, {{}, {}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.divisor);
        const PairBuckets buckets(c.divisor, c.bucketCount, pairsToReceivers(c.receivers));
        EXPECT_EQ(buckets.divisor(), c.divisor);
        EXPECT_EQ(bucketsOf(buckets), c.buckets);
    }
}

TEST(TransmitReceivePairsTest, aPairOutsideTheBucketsIsRefusedAndTheBucketsKeepTheirPairs)
{
    const QVector<TfmElement> elements = tfmElements(8);
    TfmElement negative = elements.at(1);
    negative.id = -1;
    const struct
    {
        int divisor;
        int bucketCount;
        TfmElement receiver;
    } cases[] = {
        {2, 2, elements.at(4)}, // just past the last bucket
        {2, 2, elements.at(7)},
        {1, 0, elements.at(0)}, // no bucket at all
        {2, 2, negative},       // would truncate toward bucket 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receiver.id);
        PairBuckets buckets(c.divisor, c.bucketCount, {});
        if (c.bucketCount > 0)
            buckets.add(TfmPairRecord(elements.at(0), elements.at(1), 0));
        const std::vector<std::vector<Pair>> before = bucketsOf(buckets);
        EXPECT_THROW(buckets.add(TfmPairRecord(elements.at(0), c.receiver, 1)), std::out_of_range);
        EXPECT_EQ(bucketsOf(buckets), before);
        EXPECT_THROW(PairBuckets(c.divisor, c.bucketCount, {TfmPairRecord(elements.at(0), c.receiver, 0)}),
                     std::out_of_range);
    }
    for (const int divisor : {0, -2})
        EXPECT_THROW(PairBuckets(divisor, 2, {}), std::invalid_argument) << divisor;
}

} // namespace
