/*
 * Feeds small blocks to the processing stages and compares what they send on with sample values
 * worked out by hand. The tests of single stages mostly hold the stage together with a recorder
 * that is connected from the start; they give the stage its settings, call its slot directly and
 * read the recorded blocks or lists. Settings go in before the blocks they are meant for, since a
 * stage works on a block as it arrives. The last tests create stages through their creators under
 * one parent and check that a stage refuses settings of a kind it does not take.
 */
#include "document/frames/testframes.h"
#include "document/stages/blockrecorder.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/beamascanstage.h"
#include "document/stages/beamimagestage.h"
#include "document/stages/blockbatchstage.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/cscanstage.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/lateralwaveremovalstage.h"
#include "document/stages/rectifystage.h"
#include "document/stages/softwaregainstage.h"
#include "document/stages/stagecreator.h"

#include "support/hexception.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testframes;

namespace {

// The stage with a recorder on its output.
template <typename Stage>
struct Recorded
{
    Recorded()
    {
        // The slots are named by strings, so a signature that does not fit the signal would show
        // only at run time. The stage's output kind picks the one that fits: a list for gathering
        // stages, a single block for the others.
        stage.connectOutput(&recorder,
                            stage.outputKind() == SampleStage::BlockListOutput ? SLOT(slotBlockList(QList<SampleBlock>))
                                                                               : SLOT(slotBlock(SampleBlock)));
    }
    Stage stage;
    // Declared after the stage and so destroyed before it; Qt drops the connection when the
    // receiver goes.
    BlockRecorder recorder;
};

} // namespace

TEST(RectifyStage, givesMagnitudesAndLeavesTheInputAsItWas)
{
    Recorded<RectifyStage> r;
    const SampleBlock input = blockOf({-5, 5, 0, -32768, -32767});
    r.stage.slotBlock(input);
    ASSERT_EQ(r.recorder.blocks.size(), 1u);
    // 16 bits have no +32768, so -32768 stays as it is, while -32767 becomes 32767.
    EXPECT_EQ(samplesOf(r.recorder.blocks[0]), (std::vector<qint16>{5, 5, 0, -32768, 32767}));
    EXPECT_EQ(samplesOf(input), (std::vector<qint16>{-5, 5, 0, -32768, -32767}));
}

TEST(SoftwareGainStage, scalesSamplesInsideTheRangeAndLeavesCodes)
{
    AScanSettings settings;
    // 20 gives a factor of 10, as 10^(20 / 20) does for an amplitude in decibels.
    settings.value = 20.0;
    settings.minSample = -20000;
    settings.maxSample = 20000;
    Recorded<SoftwareGainStage> r;
    r.stage.setSettings(settings);
    EXPECT_DOUBLE_EQ(r.stage.factor(), 10.0);
    // 3000 * 10 and -2500 * 10 pass the bounds and stop at 20000 and -20000. 0x7ff3 (32755) and
    // -30000 are outside the bounds before any scaling, so they count as codes and go through
    // untouched.
    const SampleBlock input = blockOf({3, -4, 3000, -2500, 0x7ff3, -30000});
    r.stage.slotBlock(input);
    ASSERT_EQ(r.recorder.blocks.size(), 1u);
    EXPECT_EQ(samplesOf(r.recorder.blocks[0]), (std::vector<qint16>{30, -40, 20000, -20000, 0x7ff3, -30000}));
    EXPECT_EQ(samplesOf(input)[0], 3);

    // A range wider than 16 bits saturates at the ends of 16 bits.
    settings.minSample = -100000;
    // Now every 16-bit sample is inside the range and none is left alone as a code: 20000 becomes
    // 200000, which ends at 32767.
    settings.maxSample = 100000;
    r.stage.setSettings(settings);
    r.stage.slotBlock(blockOf({20000, -20000, -7}));
    ASSERT_EQ(r.recorder.blocks.size(), 2u);
    EXPECT_EQ(samplesOf(r.recorder.blocks[1]), (std::vector<qint16>{32767, -32768, -70}));
}

TEST(SoftwareGainStage, noGainPassesTheVeryBlockOn)
{
    Recorded<SoftwareGainStage> r;
    const SampleBlock input = blockOf({1, 2});
    const qint16 *samples = input.samples();
    SampleBlock received;
    QObject::connect(&r.stage, &SampleStage::signalBlockReady,
                     [&received](const SampleBlock &block) { received = block; });
    r.stage.slotBlock(input);
    // Addresses and not values are compared: equal values would not show whether the samples had
    // been copied.
    EXPECT_EQ(received.samples(), samples);
}

TEST(LateralWaveRemovalStage, subtractsTheMeanOfTheQuietBlocksInsideTheZone)
{
    AScanSettings settings;
    settings.enabled = true;
    // Nothing goes out until three blocks are held; the third releases all of them.
    settings.frameWindow = 3;
    settings.threshold = 50.0;
    settings.axisStart = 0.0;
    // An axis of 4 over blocks of 4 samples makes one unit one sample, so a zone from 0 with a
    // range of 2 covers positions 0 and 1.
    settings.axisRange = 4.0;
    settings.zoneStart = 0.0;
    settings.zoneRange = 2.0;
    Recorded<LateralWaveRemovalStage> r;
    r.stage.setSettings(settings);
    r.stage.slotBlock(blockOf({100, 100, 0, 0}));
    r.stage.slotBlock(blockOf({120, 80, 0, 0}));
    EXPECT_TRUE(r.recorder.blocks.empty());
    r.stage.slotBlock(blockOf({1000, 1000, 1000, 1000}));
    ASSERT_EQ(r.recorder.blocks.size(), 3u);
    // The first two are quiet: the reference is {110, 90, 0, 0}, taken away
    // at positions 0 and 1 only.
    EXPECT_EQ(samplesOf(r.recorder.blocks[0]), (std::vector<qint16>{-10, 10, 0, 0}));
    EXPECT_EQ(samplesOf(r.recorder.blocks[1]), (std::vector<qint16>{10, -10, 0, 0}));
    // The loud block has no part in the mean but still has it subtracted: 1000 - 110 = 890 and
    // 1000 - 90 = 910.
    EXPECT_EQ(samplesOf(r.recorder.blocks[2]), (std::vector<qint16>{890, 910, 1000, 1000}));
    EXPECT_FALSE(r.stage.hasBufferedBlocks());
}

TEST(LateralWaveRemovalStage, blocksOfEqualEnergyOrAWindowOfOnePassUnchanged)
{
    AScanSettings settings;
    settings.enabled = true;
    settings.threshold = 50.0;
    settings.axisRange = 2.0;
    settings.zoneRange = 2.0;
    // With a window of 2 both blocks have the same sum of squares, 9 + 16 = 25, and neither is
    // changed. Windows of 1 and 0 leave nothing to compare a block with.
    for (int window : {1, 2, 0}) {
        settings.frameWindow = window;
        Recorded<LateralWaveRemovalStage> r;
        r.stage.setSettings(settings);
        r.stage.slotBlock(blockOf({3, -4}));
        r.stage.slotBlock(blockOf({-4, 3}));
        ASSERT_EQ(r.recorder.blocks.size(), 2u) << window;
        EXPECT_EQ(samplesOf(r.recorder.blocks[1]), (std::vector<qint16>{-4, 3})) << window;
    }
    // Switched off, every block passes at once.
    Recorded<LateralWaveRemovalStage> off;
    off.stage.slotBlock(blockOf({1}));
    EXPECT_EQ(off.recorder.blocks.size(), 1u);
}

TEST(BlockCollectorStage, skipsThenGathersOneBatchUntilCleared)
{
    GridSettings settings;
    settings.skipCount = 2;
    settings.capacity = 3;
    Recorded<BlockCollectorStage> r;
    r.stage.setSettings(settings);
    for (qint16 i = 1; i <= 8; ++i) {
        r.stage.slotBlock(blockOf({i}));
        // Inputs 1 and 2 are skipped and 3, 4, 5 fill the batch, so the list comes with input 5;
        // inputs 6 to 8 must not start a second one.
        EXPECT_EQ(r.recorder.lists.size(), i >= 5 ? 1u : 0u) << "after input " << i;
    }
    ASSERT_EQ(r.recorder.lists[0].size(), 3);
    EXPECT_EQ(r.recorder.lists[0][0].sample(0), 3);
    EXPECT_EQ(r.recorder.lists[0][2].sample(0), 5);
    // Clears the finished batch. The five inputs that follow are enough for a new skip of 2 and a
    // batch of 3; only the number of lists is checked.
    r.stage.start();
    for (qint16 i = 1; i <= 5; ++i)
        r.stage.slotBlock(blockOf({i}));
    EXPECT_EQ(r.recorder.lists.size(), 2u);
}

TEST(HoldLatestStage, keepsTheLatestBlockAsACopyOfItsOwn)
{
    Recorded<HoldLatestStage> r;
    QByteArray frame(4, '\0');
    // The low byte of the first sample on a little-endian machine, which makes that sample 7.
    frame[0] = 7;
    r.stage.slotBlock(SampleBlock::pointingInto(frame.constData(), 2, 0, 0));
    r.stage.slotBlock(SampleBlock::pointingInto(frame.constData(), 1, 0, 0));
    // Overwrites the memory that both blocks pointed to: a held block without its own copy would
    // now read 0.
    frame.fill('\0');
    ASSERT_EQ(r.stage.bufferedBlocks().size(), 1);
    const SampleBlock held = r.stage.bufferedBlocks().first();
    EXPECT_TRUE(held.ownsSamples());
    EXPECT_EQ(samplesOf(held), (std::vector<qint16>{7}));
    // Both inputs were also passed on at once; holding a block does not delay it.
    EXPECT_EQ(r.recorder.blocks.size(), 2u);
    // Flushed, the held block goes out again; an empty buffer sends nothing.
    r.stage.flush();
    EXPECT_EQ(r.recorder.blocks.size(), 3u);
    r.stage.start();
    r.stage.flush();
    EXPECT_EQ(r.recorder.blocks.size(), 3u);
}

TEST(StageCreator, makesStagesOfItsClassWithTheParent)
{
    QObject parent;
    const std::unique_ptr<AbstractStageCreator> creators[] = {
        std::make_unique<StageCreator<RectifyStage>>(),        std::make_unique<StageCreator<AScanExtractStage>>(),
        std::make_unique<StageCreator<BlockCollectorStage>>(), std::make_unique<StageCreator<BeamAScanStage>>(),
        std::make_unique<StageCreator<GroupImageStage>>(),     std::make_unique<StageCreator<BeamImageStage>>(),
        std::make_unique<StageCreator<CScanStage>>(),          std::make_unique<StageCreator<BlockBatchStage>>()};
    for (const auto &creator : creators) {
        // The stage belongs to the parent, which deletes it, so the raw pointer is not freed here.
        SampleStage *stage = creator->create(&parent);
        EXPECT_EQ(stage->parent(), &parent);
    }
    // Children are listed in the order they were created, so each index here matches a place in
    // the creators array; a creator added in the middle shifts those after it.
    EXPECT_TRUE(qobject_cast<RectifyStage *>(parent.children().at(0)));
    EXPECT_TRUE(qobject_cast<AScanExtractStage *>(parent.children().at(1)));
    EXPECT_TRUE(qobject_cast<BlockCollectorStage *>(parent.children().at(2)));
    EXPECT_TRUE(qobject_cast<BeamAScanStage *>(parent.children().at(3)));
    EXPECT_TRUE(qobject_cast<GroupImageStage *>(parent.children().at(4)));
    EXPECT_TRUE(qobject_cast<BeamImageStage *>(parent.children().at(5)));
    EXPECT_TRUE(qobject_cast<CScanStage *>(parent.children().at(6)));
    EXPECT_TRUE(qobject_cast<BlockBatchStage *>(parent.children().at(7)));
    // The gathering stages hand on lists, the decoding ones blocks.
    for (int i : {6, 7})
        EXPECT_EQ(qobject_cast<SampleStage *>(parent.children().at(i))->outputKind(), SampleStage::BlockListOutput);
}

TEST(SampleStage, settingsOfAnotherKindOfStageAreRefused)
{
    RectifyStage rectify;
    try {
        rectify.setSettings(GridSettings());
        // Reached only if nothing was thrown.
        FAIL() << "accepted";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}
