// The choice of a filter group's filter for a probe frequency: the first
// band that holds the frequency, else the nearest band that may be offered.
#include "config/filters/bestfilterforfrequency.h"
#include "config/filters/filterband.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// One row's filter, from which the test builds a real FilterBand node before asking for the
// choice. The rows are plain values, so a band can be shared between cases and varied by the
// helpers below. Bands are listed in the order their nodes are created, and several cases depend
// on that order.
struct BestFilterBand
{
    const char *name;
    double low;
    double high;
    double centre;
    // The flags default to a band that may be chosen, so a row names only its name and three
    // frequencies.
    bool enabled = true;
    bool selectable = true;
    bool excluded = false;
};

// Takes the band by value and returns the changed copy, so the shared constants stay as they are
// and the helpers can be nested.
BestFilterBand disabledBand(BestFilterBand band)
{
    band.enabled = false;
    return band;
}

BestFilterBand unselectableBand(BestFilterBand band)
{
    band.selectable = false;
    return band;
}

BestFilterBand excludedBand(BestFilterBand band)
{
    band.excluded = true;
    return band;
}

struct BestFilterCase
{
    const char *what;
    std::vector<BestFilterBand> bands;
    double frequency;
    const char *expected;
};

const BestFilterBand kBestFilterLow{"low", 1.0e6, 3.0e6, 2.0e6};
const BestFilterBand kBestFilterHigh{"high", 4.0e6, 6.0e6, 5.0e6};
// Its centre lies far from 5.0e6 although its range holds it, so a choice by centre would give
// another band than a choice by range.
const BestFilterBand kBestFilterWide{"wide", 1.0e6, 9.0e6, 8.0e6};
const BestFilterBand kBestFilterFar{"far", 10.0e6, 12.0e6, 11.0e6};

const std::vector<BestFilterCase> &bestFilterCases()
{
    // In the cases decided by distance the winner is mostly listed last, so taking the first band
    // would fail. "zed" stands before "alpha" to show that a tie goes by position, not by name.
    // The band "off" holds 5.0e6 yet loses to "near", so a disabled band gets no distance of zero
    // for holding the frequency. The excluded and unselectable bands are also disabled there,
    // because an enabled one that holds the frequency can win even when excluded.
    static const std::vector<BestFilterCase> table = {
        {"of two bands that hold it, the first", {kBestFilterFar, kBestFilterWide, kBestFilterHigh}, 5.0e6, "wide"},
        {"an upper edge holds", {kBestFilterLow, {"next", 3.0e6, 6.0e6, 4.5e6}}, 3.0e6, "low"},
        {"a lower edge holds", {kBestFilterFar, kBestFilterHigh}, 4.0e6, "high"},
        {"an upper edge within the tolerance holds", {kBestFilterFar, kBestFilterLow}, 3.0e6 + 0.5, "low"},
        {"just beyond the tolerance, the nearer band: the lower one", {kBestFilterHigh, kBestFilterLow}, 3.2e6, "low"},
        {"just beyond the tolerance, the nearer band: the upper one", {kBestFilterLow, kBestFilterHigh}, 3.9e6, "high"},
        {"of equally near bands, the earlier",
         {{"zed", 1.0e6, 2.0e6, 1.5e6}, {"alpha", 1.0e6, 2.0e6, 1.5e6}},
         5.0e6,
         "zed"},
        {"the filter of no filter is never chosen", {{"None", 0.0, 1.0e9, 5.0e6}, kBestFilterLow}, 5.0e6, "low"},
        {"a disabledBand band that holds it is only a candidate by distance",
         {disabledBand({"off", 1.0e6, 9.0e6, 8.0e6}), {"near", 5.1e6, 5.3e6, 5.2e6}},
         5.0e6,
         "near"},
        {"excluded and unselectable bands are no candidates",
         {disabledBand(excludedBand(kBestFilterHigh)), disabledBand(unselectableBand(kBestFilterWide)), kBestFilterFar},
         5.0e6,
         "far"},
        {"an enabled band that holds it is taken even when excluded",
         {kBestFilterFar, excludedBand(kBestFilterHigh)},
         5.0e6,
         "high"},
        {"an unbounded band loses to any band with a distance", {{"all", 0.0, 0.0, 0.0}, kBestFilterFar}, 5.0e6, "far"},
        {"an unbounded band wins over no candidate",
         {excludedBand(kBestFilterFar), {"all", 0.0, 0.0, 0.0}},
         5.0e6,
         "all"},
        {"without any candidate, the first filter",
         {excludedBand(kBestFilterFar), unselectableBand(kBestFilterLow)},
         5.0e6,
         "far"},
    };
    return table;
}

using BestFilterForFrequencyTest = ParamTreeTest;

TEST_F(BestFilterForFrequencyTest, choosesTheBandThatHoldsTheFrequencyElseTheNearest)
{
    for (const BestFilterCase &c : bestFilterCases()) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        // Each case gets a fresh group, so no band of an earlier case can be chosen.
        auto *group = new Param(root(), QStringLiteral("group"));
        for (const BestFilterBand &b : c.bands) {
            auto *band = new FilterBand(group, QLatin1String(b.name));
            band->lowFrequency().setValue(b.low);
            band->highFrequency().setValue(b.high);
            band->centreFrequency().setValue(b.centre);
            band->enabled().setValue(b.enabled);
            band->selectable().setValue(b.selectable);
            band->excluded().setValue(b.excluded);
        }
        // The answer is a node's name, not a pointer, so the names within one case must differ.
        EXPECT_EQ(bestFilterForFrequency(c.frequency, group->children()), QLatin1String(c.expected));
        // Removes the group with its bands before the next case creates another of the same name
        // under the same root.
        delete group;
    }
}

TEST_F(BestFilterForFrequencyTest, anEmptyGroupHasNoFilterAndOtherNodesAreNoCandidates)
{
    ParamLocker locker;
    EXPECT_TRUE(bestFilterForFrequency(5.0e6, {}).isNull());
    auto *group = new Param(root(), QStringLiteral("group"));
    // Created first, so it would win if a node that is no filter band were counted as a candidate.
    new Param(group, QStringLiteral("plain"));
    auto *far = new FilterBand(group, QStringLiteral("far"));
    far->lowFrequency().setValue(10.0e6);
    far->highFrequency().setValue(12.0e6);
    EXPECT_EQ(bestFilterForFrequency(5.0e6, group->children()), QStringLiteral("far"));
    // With its only band out, the group has no candidate left, and the fallback takes the first
    // node without asking whether it is a filter.
    far->selectable().setValue(false);
    EXPECT_EQ(bestFilterForFrequency(5.0e6, group->children()), QStringLiteral("plain")) << "the first node's name";
}

} // namespace
