/*
 * Runs SampleBlock's searches over small hand-made signals and compares the returned index with
 * one worked out by hand. The tables hold SearchCase rows; blockOf turns a row's samples into a
 * block and runSearch picks the member function to call with the row's window, threshold and
 * offset. A result counts from the offset, and -1 means that nothing was found. Further tests call
 * SampleBlock directly for bounds that overflow, for null and empty blocks, for codes at the end
 * and for the two zeroing filters.
 */
#include "document/frames/testframes.h"

#include "document/frames/sampleblock.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace testframes;

namespace {

// The two gate searches appear twice because their first argument switches rectification, which
// can change the answer: in {10, -90, 80} with threshold 50 the rectified peak is sample 1, the
// unrectified one sample 2.
enum class Search {
    Max,
    Min,
    Peak,
    AbsPeak,
    GatePeak,
    GatePeakRectified,
    Above,
    Below,
    Crossing,
    AbsAbove,
    GateCrossing,
    GateCrossingRectified
};

// One table row. The window runs from first to last, both included, and is counted from the
// offset.
struct SearchCase
{
    const char *what;
    std::vector<qint16> samples;
    Search search;
    quint32 first;
    quint32 last;
    // A sample equal to the threshold meets it. For Peak and Crossing the sign also chooses the
    // direction: -100 looks for minima and downward crossings.
    qint16 threshold;
    // Added to both bounds and taken off the result again. With bounds 0 to 2 and offset 2 the
    // samples 2 to 4 are searched, and a peak at sample 3 is reported as 1.
    quint32 offset;
    qint32 expected;
};

qint32 runSearch(const SampleBlock &block, const SearchCase &c)
{
    switch (c.search) {
    case Search::Max:
        return block.maxIndex(c.first, c.last, c.threshold, c.offset);
    case Search::Min:
        return block.minIndex(c.first, c.last, c.threshold, c.offset);
    case Search::Peak:
        return block.peakIndex(c.first, c.last, c.threshold, c.offset);
    case Search::AbsPeak:
        return block.absPeakIndex(c.first, c.last, c.threshold, c.offset);
    case Search::GatePeak:
        return block.gatePeakIndex(false, c.first, c.last, c.threshold, c.offset);
    case Search::GatePeakRectified:
        return block.gatePeakIndex(true, c.first, c.last, c.threshold, c.offset);
    case Search::Above:
        return block.firstAbove(c.first, c.last, c.threshold, c.offset);
    case Search::Below:
        return block.firstBelow(c.first, c.last, c.threshold, c.offset);
    case Search::Crossing:
        return block.firstCrossing(c.first, c.last, c.threshold, c.offset);
    case Search::AbsAbove:
        return block.firstAbsAbove(c.first, c.last, c.threshold, c.offset);
    case Search::GateCrossing:
        return block.gateCrossingIndex(false, c.first, c.last, c.threshold, c.offset);
    case Search::GateCrossingRectified:
        return block.gateCrossingIndex(true, c.first, c.last, c.threshold, c.offset);
    }
    // Neither an index nor the -1 of a failed search, so an enumerator without a case above cannot
    // match a row's expected value.
    return -2;
}

// Long enough for whole blocks of the peak search and a tail after them.
std::vector<qint16> longSignal(std::vector<std::pair<int, qint16>> echoes, int count = 300, qint16 base = 1)
{
    // The parentheses matter: they ask for count copies of base. The positions in echoes must lie
    // below count, since they are used as indexes without a check; a position given twice keeps
    // its later value.
    std::vector<qint16> samples(std::size_t(count), base);
    for (const auto &echo : echoes)
        samples[std::size_t(echo.first)] = echo.second;
    return samples;
}

constexpr quint32 kWrap = 0xfffffffau; // 2^32 - 6

} // namespace

TEST(GateSearch, findsPeaksAndCrossingsOfHandComputedCases)
{
    // The searches differ in how they treat a window that ends on the sample count. On three
    // samples, 0 to 3 gives -1 from maxIndex and firstBelow, while firstAbove still finds sample
    // 2. Equal peaks go to the earliest sample, also when one lies in the blocks and the other in
    // the tail, as with 70 and 290. In the last row the window 0 to 200 with offset 64 covers
    // samples 64 to 264, so the echo at 260 comes back as 196.
    const std::vector<SearchCase> cases = {
        {"peak at the first sample", {9, 1, 2, 3}, Search::Max, 0, 3, 0, 0, 0},
        {"peak at the last sample", {1, 2, 3, 9}, Search::Max, 0, 3, 0, 0, 3},
        {"first of equal maxima", {3, 7, 7, 2}, Search::Max, 0, 3, 0, 0, 1},
        {"flat signal: its first sample", {5, 5, 5, 5}, Search::Max, 0, 3, 5, 0, 0},
        {"flat signal below the threshold", {5, 5, 5, 5}, Search::Max, 0, 3, 6, 0, -1},
        {"flat signal crosses at once", {5, 5, 5, 5}, Search::Above, 0, 3, 5, 0, 0},
        {"never crosses upward", {1, 2, 3, 2}, Search::Crossing, 0, 3, 10, 0, -1},
        {"never crosses downward", {1, -2, -3, 0}, Search::Crossing, 0, 3, -10, 0, -1},
        {"crossing at the last sample", {1, 2, 3, 10}, Search::Crossing, 0, 3, 10, 0, 3},
        {"negative threshold takes the first minimum", {5, -120, -150, -150}, Search::Peak, 0, 3, -100, 0, 2},
        {"minimum above a negative threshold", {5, -20, -50}, Search::Peak, 0, 2, -100, 0, -1},
        {"negative crossing", {0, -50, -120, -200}, Search::Crossing, 0, 3, -100, 0, 2},
        {"minimum at the first sample", {-9, 1, 2}, Search::Min, 0, 2, 0, 0, 0},
        {"codes are no peak", {100, -32760, -300}, Search::AbsPeak, 0, 2, 50, 0, 2},
        {"-32768 is no peak", {-32768, 10, 5}, Search::AbsPeak, 0, 2, 0, 0, 1},
        {"rectified peak of a negative echo", {10, -90, 80}, Search::GatePeakRectified, 0, 2, 50, 0, 1},
        {"unrectified peak of the same", {10, -90, 80}, Search::GatePeak, 0, 2, 50, 0, 2},
        {"rectified peak below the threshold", {10, -40, 30}, Search::GatePeakRectified, 0, 2, 50, 0, -1},
        {"rectified crossing of a negative echo", {10, -60, 70}, Search::GateCrossingRectified, 0, 2, 50, 0, 1},
        {"unrectified crossing of the same", {10, -60, 70}, Search::GateCrossing, 0, 2, 50, 0, 2},
        {"absolute crossing of a negative threshold", {10, -60, 70}, Search::AbsAbove, 0, 2, -50, 0, 1},
        {"an absolute threshold of -32768 is met at once", {0, 1}, Search::AbsAbove, 0, 1, -32768, 0, 0},
        {"-32768 never meets an absolute threshold", {-32768, 60}, Search::AbsAbove, 0, 1, 50, 0, 1},
        {"window inside the block", {90, 1, 5, 2, 90}, Search::Max, 1, 3, 0, 0, 2},
        {"result relative to the offset", {0, 0, 5, 9, 1}, Search::Max, 0, 2, 0, 2, 1},
        {"window ending on the count, strict", {1, 2, 3}, Search::Max, 0, 3, 0, 0, -1},
        {"window ending on the count, lenient", {1, 2, 3}, Search::Above, 0, 3, 3, 0, 2},
        {"firstBelow is strict too", {1, 2, -3}, Search::Below, 0, 3, -3, 0, -1},
        {"window beyond the count, strict", {1, 2, 3}, Search::Max, 8, 8, 0, 0, -1},
        {"window beyond the count, lenient", {1, 2, 3}, Search::Above, 8, 8, 0, 0, -1},
        {"last before first", {1, 2, 3}, Search::Above, 2, 1, 0, 0, -1},
        {"empty block", {}, Search::Above, 0, 0, 0, 0, -1},
        {"offset clamped to the last sample", {1, 2, 3, 4}, Search::Above, 1, 3, 4, 2, 1},
        {"block peak after the first block", longSignal({{200, 50}, {250, 50}}), Search::Max, 0, 299, 0, 0, 200},
        {"peak in the tail after the blocks", longSignal({{290, 50}, {10, 49}}), Search::Max, 0, 299, 0, 0, 290},
        {"block peak beats an equal tail", longSignal({{70, 50}, {290, 50}}), Search::Max, 0, 299, 0, 0, 70},
        {"peak in a window starting mid-block", longSignal({{5, 90}, {100, 40}}), Search::Max, 6, 299, 0, 0, 100},
        {"long minimum", longSignal({{130, -7}, {131, -7}, {299, -7}}), Search::Min, 0, 299, 0, 0, 130},
        {"long rectified peak past a code", longSignal({{64, 32760}, {65, -200}, {280, 200}}), Search::AbsPeak, 0, 299,
         0, 0, 65},
        {"long flat signal", longSignal({}), Search::Max, 0, 299, 0, 0, 0},
        {"long signal with the window's offset", longSignal({{260, 30}}), Search::Max, 0, 200, 0, 64, 196},
    };
    for (const SearchCase &c : cases) {
        // An expectation, not an assertion, so one failing row does not hide those after it; the
        // row's text tells which one failed.
        EXPECT_EQ(runSearch(blockOf(c.samples), c), c.expected) << c.what;
    }
}

// With a threshold that every magnitude meets, a window whose samples are
// all zero or codes has the first zero as its peak: a code never is one.
TEST(GateSearch, aRectifiedPeakThatNothingBeatsIsTheFirstZero)
{
    // Past the whole blocks of the peak search.
    std::vector<qint16> codesThenSilence(300, 0);
    // Samples 0 to 129 hold a code and the rest are zero, which makes 130 the first sample that
    // may be a peak.
    std::fill_n(codesThenSilence.begin(), 130, qint16(32754));
    // A peak search that starts from its first sample as the best so far would return a code here,
    // because no zero beats it. In {9, 32755, 0} with offset 1 the window covers samples 1 and 2;
    // the code at 1 is passed over, and the zero at 2 is reported as 1.
    const std::vector<SearchCase> cases = {
        {"a silent window: its start", {0, 0, 0, 0}, Search::AbsPeak, 1, 3, 0, 0, 1},
        {"relative to the offset", {0, 0, 0, 0, 0}, Search::AbsPeak, 1, 3, 0, 1, 1},
        {"a code at the start is skipped", {32754, 0, 0}, Search::AbsPeak, 0, 2, 0, 0, 1},
        {"-32768 at the start is skipped", {-32768, 0, 0}, Search::AbsPeak, 0, 2, 0, 0, 1},
        {"a skipped start with the offset", {9, 32755, 0}, Search::AbsPeak, 0, 1, 0, 1, 1},
        {"codes only: nothing", {32754, 32755, -32768}, Search::AbsPeak, 0, 2, 0, 0, -1},
        {"codes only, every magnitude meets", {32754, 32754}, Search::AbsPeak, 0, 1, -32768, 0, -1},
        {"the same rectified gate", {32754, 0, 0}, Search::GatePeakRectified, 0, 2, 0, 0, 1},
        {"a long window of codes, then silence", codesThenSilence, Search::AbsPeak, 0, 299, 0, 0, 130},
    };
    for (const SearchCase &c : cases) {
        EXPECT_EQ(runSearch(blockOf(c.samples), c), c.expected) << c.what;
    }
}

TEST(GateSearch, boundsAndOffsetWrapAtThirtyTwoBits)
{
    // Every sample is 7 and the threshold is 0, so a window with even one sample in it would give
    // an index. The -1 results below therefore come from the bounds alone.
    const SampleBlock block = blockOf(std::vector<qint16>(100, 7));
    // start = min(0 + 2^32 - 6, 99) = 99, end = 10 + 2^32 - 6 = 4: nothing.
    EXPECT_EQ(block.maxIndex(0, 10, 0, kWrap), -1);
    EXPECT_EQ(block.firstAbove(0, 10, 0, kWrap), -1);
    EXPECT_EQ(block.absPeakIndex(0, 10, 0, kWrap), -1);
    // first = last = count + 5: refused by both forms.
    EXPECT_EQ(block.maxIndex(105, 105, 0, 0), -1);
    EXPECT_EQ(block.firstAbove(105, 105, 0, 0), -1);
}

TEST(GateSearch, aNullBlockIsABlockWithoutSamples)
{
    const SampleBlock none;
    EXPECT_EQ(none.maxIndex(0, 0, 0, 0), -1);
    EXPECT_EQ(none.firstAbove(0, 0, 0, 0), -1);
    EXPECT_EQ(none.absPeakIndex(0, 0, 0, 0), -1);
    // Filtering a null block gives a null block back, not an empty one with storage.
    EXPECT_TRUE(none.zeroBelow(0).isNull());
}

TEST(GateSearch, lastValidIndexSkipsCodesFromTheEnd)
{
    // The search goes backwards: 32767 and 32760 are passed over and 2, at index 1, is the answer.
    EXPECT_EQ(blockOf({1, 2, 32760, 32767}).lastValidIndex(), 1);
    EXPECT_EQ(blockOf({32767}).lastValidIndex(), -1);
    // Unlike in the rectified searches, -32768 counts as a valid sample here.
    EXPECT_EQ(blockOf({1, -32768}).lastValidIndex(), 1);
    EXPECT_EQ(blockOf({}).lastValidIndex(), -1);
    // A null block answers 0 where an empty one answers -1, so 0 alone does not prove that there
    // is a sample to read.
    EXPECT_EQ(SampleBlock().lastValidIndex(), 0);
}

TEST(GateSearch, zeroBelowAndAboveKeepOneSideOfTheThreshold)
{
    const SampleBlock source = SampleBlock::owning(4, 0, 3, 4);
    // A second handle on the same samples, so the first write below has to give the block memory
    // of its own.
    SampleBlock block = source;
    const qint16 values[] = {-5, 10, 20, 30};
    std::copy(std::begin(values), std::end(values), block.mutableSamples());
    // The threshold itself survives in both filters: 20 stays in the first result and 10 in the
    // second. Zeroing goes by signed value, so zeroAbove leaves -5 as it is.
    const SampleBlock below = block.zeroBelow(20);
    const SampleBlock above = block.zeroAbove(10);
    EXPECT_EQ(std::vector<qint16>(below.samples(), below.samples() + 4), (std::vector<qint16>{0, 0, 20, 30}));
    EXPECT_EQ(std::vector<qint16>(above.samples(), above.samples() + 4), (std::vector<qint16>{-5, 10, 0, 0}));
    // The source was made with scan position 3; the filtered block does not take it over.
    EXPECT_EQ(below.scanPosition(), 0);
    EXPECT_TRUE(blockOf({}).zeroAbove(0).isNull());
}
