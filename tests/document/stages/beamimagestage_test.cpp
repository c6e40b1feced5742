// The beam image: each pixel the strongest of its source samples, with its
// source position; sources past the frame's samples skipped; the pulse-echo
// beams of a multiplexed recording; and the pass split over the pool
// returns even when the pool has no free thread.
#include "document/stages/decodedblock.h"

#include "document/frames/framesamplelist.h"
#include "document/frames/testframes.h"
#include "document/stages/beamimagestage.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testframes::codedSample;

// One pixel's source list, in the given order, with 0 as the second half of each entry. The order
// matters where the search can end early.
FrameSampleList listOf(std::initializer_list<qint32> positions)
{
    QVector<QPair<qint32, qint32>> entries;
    for (qint32 p : positions)
        entries.append({p, 0});
    return FrameSampleList(entries);
}

// One list gives one pixel. The cap of 64 lies above every beam count used here, the largest being
// 16, so it does not limit these cases.
FrameDecoder pixels(const QList<FrameSampleList> &lists)
{
    FrameDecoder d;
    d.beamCountCap = 64;
    d.pixelSources = lists;
    return d;
}

std::vector<qint32> sourcesOf(const SampleBlock &block)
{
    return std::vector<qint32>(block.sourceIndices().begin(), block.sourceIndices().end());
}

} // namespace

TEST(BeamImageStageTest, eachPixelTakesItsStrongestSourceAndSkipsSourcesBeyondTheFrame)
{
    // Two beams of four samples: sample i of beam b holds 100 b + i.
    const QByteArray two = testframes::codedFrame({{0, 2, 4}}, 9, 4);
    const QByteArray sixteen = testframes::codedFrame({{0, 16, 2}});
    const QByteArray saturated = testframes::beamFrame({{10, 32760, 32767, -5}});
    // Four beams of two samples give positions 0 to 7. Position 3 is beam 1, sample 1, and beam 1
    // is read from recorded A-scan 5; position 7 is beam 3, sample 1, from A-scan 15.
    FrameDecoder multiplexed = pixels({listOf({0}), listOf({2}), listOf({3}), listOf({7})});
    multiplexed.multiplexed = true;
    // The layout claims 16 samples where the frame has 8: position 7 is still read as 103, while 8
    // and 12 are skipped and leave their pixel at 0 with source 0.
    FrameDecoder fixed = pixels({listOf({1, 7}), listOf({8, 12})});
    fixed.fixedLayout = true;
    fixed.fixedBeamCount = 4;
    fixed.fixedSamplesPerBeam = 4;
    struct Case
    {
        const char *what;
        FrameDecoder decoder;
        // Only a reference, so the frames above must stay alive as long as the table.
        const QByteArray &frame;
        std::vector<qint16> values;
        std::vector<qint32> sources;
    };
    // In the first case positions 1 and 5 hold 1 and 101, so the pixel is 101 from source 5. In
    // the saturated case 32760 ends the search before the larger 32767 is reached, so list order
    // decides.
    const Case cases[] = {
        {"strongest of each list, an empty list 0",
         pixels({listOf({1, 5}), listOf({}), listOf({3, 2})}),
         two,
         {101, 0, 3},
         {5, 0, 3}},
        {"one pixel", pixels({listOf({6})}), two, {102}, {6}},
        {"sources of a larger recording beyond this frame",
         pixels({listOf({2, 8, 4000}), listOf({9, 100000})}),
         two,
         {2, 0},
         {2, 0}},
        {"a saturated sample ends the search", pixels({listOf({0, 1, 2})}), saturated, {32760}, {1}},
        {"16 multiplexed beams: rows from beams 0, 5, 10 and 15",
         multiplexed,
         sixteen,
         {codedSample(0, 0, 0), codedSample(0, 5, 0), codedSample(0, 5, 1), codedSample(0, 15, 1)},
         {0, 2, 3, 7}},
        {"a fixed layout claiming more than the group", fixed, two, {103, 0}, {7, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedBlock out = decodedBy<BeamImageStage>(c.decoder, c.frame);
        ASSERT_EQ(out.blocks, 1);
        EXPECT_EQ(out.samples(), c.values);
        EXPECT_EQ(sourcesOf(out.block), c.sources);
    }
    EXPECT_TRUE(decodedBy<BeamImageStage>(pixels({}), two).block.isNull()) << "no pixel lists";
    EXPECT_TRUE(decodedBy<BeamImageStage>(pixels({listOf({1})}), QByteArray()).block.isNull()) << "no frame";
}

TEST(BeamImageStageTest, alignedSourcesAreReadShiftedByTheirBeamsSynchronisationIndex)
{
    // Each row is one beam of four samples, so position 6 is beam 1, sample 2.
    const QByteArray bytes = testframes::beamFrame({{0, 80, 0, 7}, {80, 0, 9, 0}});
    FrameDecoder decoder;
    decoder.beamCountCap = 64;
    decoder.syncGate = testframes::enabledGate(0, 3, 50);
    decoder.alignOnSync = true;
    // Beam 0 finds its echo at 1, beam 1 at 0: position 2 reads 2 + 1,
    // position 6 reads 6 + 0.
    decoder.pixelSources = {listOf({2}), listOf({6})};
    EXPECT_EQ(decodedBy<BeamImageStage>(decoder, bytes).samples(), (std::vector<qint16>{7, 9}));
    // Position 2 now reads the 0 recorded there instead of the 7 beside it; position 6 gives 9
    // either way, as its beam's shift was 0.
    decoder.alignOnSync = false;
    EXPECT_EQ(decodedBy<BeamImageStage>(decoder, bytes).samples(), (std::vector<qint16>{0, 9}));
}

TEST(BeamImageStageTest, aFullPoolDoesNotHoldTheStageBack)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // The pool's tasks hold both semaphores by reference, so neither may go out of scope before
    // the tasks have ended.
    QSemaphore release;
    QSemaphore started;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        pool->start([&] {
            started.release();
            release.acquire();
        });
    }
    // Waits until every task is running; without this some threads could still be free when the
    // stage starts.
    started.acquire(threads);
    QList<FrameSampleList> lists;
    for (int k = 0; k < 64; ++k)
        lists.append(listOf({k % 8}));
    // Decoded while every pool thread is blocked: a stage that waited for one of them would never
    // return.
    const DecodedBlock out = decodedBy<BeamImageStage>(pixels(lists), testframes::codedFrame({{0, 2, 4}}));
    // The tasks are let go before the first assertion, since a failing ASSERT returns at once and
    // would leave them blocked on destroyed semaphores.
    release.release(threads);
    pool->waitForDone();
    ASSERT_EQ(out.block.count(), 64u);
    // The single source k % 8 splits into beam and sample by four: position 6 is beam 1, sample 2,
    // so 102.
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(out.block.sample(quint32(k)), codedSample(0, quint32(k % 8) / 4, quint32(k % 8) % 4)) << k;
}
