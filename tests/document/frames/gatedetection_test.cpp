/*
 * Tests the search for an echo in one beam, first with a single window and then with gates that
 * follow one another. GateDetection::detect() returns a sample index relative to the offset, or -1
 * for nothing found, and detectChain() feeds each result into the position of the next gate's
 * window. Small beams with echoes at known indices make every expected index countable by hand.
 * Several cases use bounds near or beyond 32 bits, where wrapped arithmetic would find an echo
 * that must not be found.
 */
#include "document/frames/testframes.h"

#include "document/frames/gatedetection.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace testframes;

namespace {

constexpr qint32 kLowest = std::numeric_limits<qint32>::min();
constexpr qint32 kHighest = std::numeric_limits<qint32>::max();

// The delay matters from the second gate on: that window starts at the previous detection plus the
// delay, and start and end supply just its length.
GateSettings chainedGate(qint32 start, qint32 end, qint16 threshold, qint32 delay)
{
    GateSettings gate = enabledGate(start, end, threshold);
    gate.chainDelay = delay;
    return gate;
}

} // namespace

TEST(GateDetection, eachModeChoosesItsSearchAndEveryOtherValueDetectsNothing)
{
    // The sign of the threshold gives the direction. At 50 the first crossing is index 3, at -50
    // it is index 2, and by magnitude the 80 at index 2 comes first. With offset 2 the echo at
    // index 3 is reported as 1.
    const SampleBlock beam = blockOf({0, 30, -80, 120, 60, 0, 0, 0});
    struct Case
    {
        const char *what;
        qint32 mode;
        bool rectified;
        qint64 first;
        qint64 last;
        qint16 threshold;
        quint32 offset;
        qint32 expected;
    };
    const Case cases[] = {
        {"first crossing upwards", GateSettings::CrossingDetection, false, 0, 7, 50, 0, 3},
        {"first crossing downwards", GateSettings::CrossingDetection, false, 0, 7, -50, 0, 2},
        {"first crossing of the magnitude", GateSettings::CrossingDetection, true, 0, 7, 50, 0, 2},
        {"crossing relative to the offset", GateSettings::CrossingDetection, false, 0, 5, 50, 2, 1},
        {"crossing outside the window", GateSettings::CrossingDetection, false, 4, 7, 100, 0, -1},
        {"largest peak", GateSettings::PeakDetection, false, 0, 7, 50, 0, 3},
        {"smallest peak for a negative threshold", GateSettings::PeakDetection, false, 0, 7, -50, 0, 2},
        {"peak of the magnitude", GateSettings::PeakDetection, true, 0, 2, 50, 0, 2},
        {"peak below the threshold", GateSettings::PeakDetection, false, 0, 7, 200, 0, -1},
        {"no detection", GateSettings::NoDetection, false, 0, 7, 50, 0, -1},
        {"a mode value that names nothing", 7, false, 0, 7, 50, 0, -1},
        {"a negative mode value", -1, true, 0, 7, 50, 0, -1},
        {"a negative window start", GateSettings::CrossingDetection, false, -2, 7, 50, 4, -1},
        // In 32 bits this window would wrap to 3..3 and find the echo there.
        {"a window end beyond 32 bits", GateSettings::CrossingDetection, false, 3, (qint64(1) << 32) + 3, 50, 0, -1},
        {"a window start beyond 32 bits", GateSettings::PeakDetection, false, (qint64(1) << 32) + 3, 3, 50, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GateDetection::detect(c.mode, c.rectified, beam.searchable(), c.first, c.last, c.threshold, c.offset),
                  c.expected);
        // The gate's own window is 0 to 0, yet the results must match, so this overload searches
        // the window passed to it.
        GateSettings gate = enabledGate(0, 0, c.threshold, c.mode);
        gate.rectified = c.rectified;
        EXPECT_EQ(GateDetection::detect(gate, beam.searchable(), c.first, c.last, c.threshold, c.offset), c.expected);
    }
    EXPECT_EQ(GateDetection::modeOf(GateSettings::PeakDetection), GateSettings::PeakDetection);
    EXPECT_EQ(GateDetection::modeOf(GateSettings::CrossingDetection), GateSettings::CrossingDetection);
    // Values that name no mode become NoDetection.
    EXPECT_EQ(GateDetection::modeOf(3), GateSettings::NoDetection);
}

TEST(GateDetection, eachGateOfAChainSearchesAfterThePreviousDetection)
{
    // Echoes at 40, 50 and 110, so the result shows which window was searched.
    std::vector<qint16> samples(200, 0);
    samples[40] = 100;
    samples[50] = 100;
    samples[110] = 100;
    const SampleBlock beam = blockOf(samples);
    GateSettings disabled = chainedGate(0, 10, 50, 0);
    disabled.enabled = false;
    struct Case
    {
        const char *what;
        QList<GateSettings> chain;
        double gainDb;
        quint32 offset;
        qint32 expected;
    };
    // After a detection at 40, the gate 100 to 120 with delay 5 searches 45 to 65 and finds 50.
    // After a miss in 60 to 70, the next one with delay 10 searches 80 to 140 and finds 110. A
    // disabled gate counts as a detection at 0, so delay 35 gives 35 to 55 and finds 40. A gain of
    // 20 dB is a factor of 10: the threshold of 500 acts as 50 on these samples, and at -20 dB a
    // threshold of 50 acts as 500.
    const Case cases[] = {
        {"an empty chain", {}, 0.0, 0, 0},
        {"one gate is its own detection", {chainedGate(30, 45, 50, 0)}, 0.0, 0, 40},
        {"the second window follows the detection",
         {chainedGate(30, 45, 50, 0), chainedGate(100, 120, 50, 5)},
         0.0,
         0,
         50},
        {"after a miss it follows the window's end",
         {chainedGate(60, 70, 50, 0), chainedGate(0, 60, 50, 10)},
         0.0,
         0,
         110},
        {"a miss at the end of the chain", {chainedGate(30, 45, 50, 0), chainedGate(0, 20, 50, 21)}, 0.0, 0, -1},
        {"a disabled gate detects 0", {chainedGate(30, 45, 50, 0), disabled, chainedGate(0, 20, 50, 35)}, 0.0, 0, 40},
        {"a disabled last gate detects 0", {chainedGate(30, 45, 50, 0), disabled}, 0.0, 0, 0},
        {"windows relative to the offset", {chainedGate(0, 5, 50, 0), chainedGate(0, 20, 50, 1)}, 0.0, 40, 10},
        {"thresholds scaled by the gain", {chainedGate(30, 45, 500, 0), chainedGate(0, 20, 500, 5)}, 20.0, 0, 50},
        {"the gain hides what the threshold alone finds", {chainedGate(30, 45, 50, 0)}, -20.0, 0, -1},
        // The window runs backwards by nearly 2^32 samples: in 32 bits its
        // length is 1 and it would find the echo at 50.
        {"a window that ends before it starts",
         {chainedGate(30, 45, 50, 0), chainedGate(kHighest, kLowest, 50, 10)},
         0.0,
         0,
         -1},
        // The second window ends past 2^32 and finds nothing; in 32 bits the
        // third would start at 39 + 11 = 50 and find the echo there.
        {"a window after an end beyond 32 bits",
         {chainedGate(30, 45, 50, 0), chainedGate(kLowest, kHighest, 50, 0), chainedGate(0, 5, 50, 11)},
         0.0,
         0,
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GateDetection::detectChain(c.chain, beam.searchable(), c.gainDb, c.offset), c.expected);
    }
}
