// The interface search of the A-scan on every new frame: where the scan's
// interface gate finds the echo, where it finds none, what culling at the
// interface shows, and that a scan without synchronisation shows every
// sample; a gate that no number of samples can hold searches nothing.
#include "ascanviewfixture.h"

#include "views/types/ascaninterfacegate.h"

#include "document/frames/sampleblock.h"

#include <cmath>

namespace {

using namespace viewdatafile;

SampleBlock blockOf(const std::vector<qint16> &samples)
{
    SampleBlock block = SampleBlock::owning(quint32(samples.size()), 0, 0, 0);
    std::copy(samples.begin(), samples.end(), block.mutableSamples());
    return block;
}

std::vector<qint16> negated(std::vector<qint16> samples)
{
    for (qint16 &s : samples)
        s = qint16(-s);
    return samples;
}

// The search of a synchronised scan whose gate spans the samples from
// `start` over `width` at the threshold, the rate one sample per
// microsecond.
AScanInterfaceSearch gateSearch(double start, double width, double thresholdPercent)
{
    AScanInterfaceSearch search;
    search.active = true;
    search.sampleCount = kSamples;
    const double rate = AScanInterfaceGate::timeUnit;
    search.gateValid = AScanInterfaceGate::of(start, width, thresholdPercent, rate, 1.0, kSamples, &search.gate);
    return search;
}

TEST(AScanInterfaceSearchTest, theInterfaceIsTheFirstCrossingInTheGateOrElseTheGatesEnd)
{
    const int frame = 12;
    const int peak = peakSample(2, frame);
    const struct
    {
        const char *what;
        double start, width, threshold;
        bool negative;
        int interface;
    } cases[] = {
        {"the peak crosses", 4, 40, 20, false, peak},
        {"nothing reaches the threshold", 4, 40, 60, false, 4 + 40},
        {"the peak lies behind the gate", double(peak + 1), 10, 20, false, peak + 1 + 10},
        {"a negative threshold looks below it", 4, 40, -20, true, peak},
        {"a negative threshold below the samples", 4, 40, -20, false, 4 + 40},
        {"a gate past the last sample ends there", 4, 1000, 60, false, kSamples - 1},
    };
    for (const auto &c : cases) {
        const AScanInterfaceSearch search = gateSearch(c.start, c.width, c.threshold);
        ASSERT_TRUE(search.gateValid) << c.what;
        const std::vector<qint16> samples = beamSamples(2, frame);
        const AScanInterfaceSearch::Result result = search.on(blockOf(c.negative ? negated(samples) : samples));
        EXPECT_TRUE(result.interfaceSet) << c.what;
        EXPECT_EQ(result.interfaceIndex, c.interface) << c.what;
        EXPECT_EQ(result.lastShown, kSamples - 1) << c.what;
        EXPECT_TRUE(result.deselect) << c.what;
    }
}

TEST(AScanInterfaceSearchTest, cullingShowsTheValidSamplesAndAScanWithoutSynchronisationShowsAll)
{
    AScanInterfaceSearch search = gateSearch(4, 40, 20);
    search.culling = true;
    const std::vector<qint16> samples = beamSamples(1, 3);
    const SampleBlock culled = blockOf(std::vector<qint16>(samples.begin(), samples.begin() + 30));
    AScanInterfaceSearch::Result result = search.on(culled);
    EXPECT_EQ(result.lastShown, culled.lastValidIndex());
    EXPECT_TRUE(result.interfaceSet);
    EXPECT_EQ(result.interfaceIndex, 0);
    EXPECT_FALSE(result.deselect);

    search.active = false;
    result = search.on(culled);
    EXPECT_EQ(result.lastShown, kSamples - 1);
    EXPECT_FALSE(result.interfaceSet);
    EXPECT_FALSE(result.notify);

    // A gate of no samples finds the interface at 0.
    search = gateSearch(4, 40, 20);
    search.gateValid = false;
    result = search.on(blockOf(samples));
    EXPECT_TRUE(result.interfaceSet);
    EXPECT_EQ(result.interfaceIndex, 0);
}

TEST(AScanInterfaceSearchTest, aGateOfNoWholeNumberOfSamplesSearchesNothing)
{
    const struct
    {
        const char *what;
        double start, range, rate, divisor;
    } cases[] = {
        {"a divisor of 0", 1.0, 2.0, 100.0, 0.0},
        {"an infinite start", INFINITY, 2.0, 100.0, 1.0},
        {"a start beyond the int range", 1e12, 2.0, 1e6, 1.0},
        {"a range that is not a number", 1.0, NAN, 100.0, 1.0},
    };
    for (const auto &c : cases) {
        AScanInterfaceGate gate;
        gate.start = 99;
        EXPECT_FALSE(AScanInterfaceGate::of(c.start, c.range, 20.0, c.rate, c.divisor, kSamples, &gate)) << c.what;
        EXPECT_EQ(gate.start, 99u) << c.what;
    }
    AScanInterfaceGate gate;
    ASSERT_TRUE(AScanInterfaceGate::of(-3.0, 2.0, 20.0, AScanInterfaceGate::timeUnit, 1.0, kSamples, &gate));
    EXPECT_EQ(gate.start, 0u) << "clamped into the samples";
    EXPECT_EQ(gate.level, qint16(std::lround(20.0 * AScanInterfaceGate::percentScale * AScanInterfaceGate::fullScale)));
}

// The view itself: the data file's sector scan has no interface
// synchronisation, so every frame shows every sample.
TEST_F(AScanViewTest, withoutInterfaceSynchronisationEveryFrameShowsEverySample)
{
    makeView();
    for (int frame : {0, 1, 2}) {
        showFrame(frame, 1);
        render();
        EXPECT_EQ(view->geometry().lastIndex, kSamples - 1);
        EXPECT_EQ(view->interfaceSampleIndex(), 0);
    }
}

} // namespace
