// The block batch: the first `capacity` blocks of a run, null ones
// included, copies of their own, handed on once; then nothing until the
// buffer is cleared.
#include "document/stages/blockrecorder.h"

#include "document/stages/blockbatchstage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BlockBatchStageTest, gathersTheFirstBlocksOfARunIntoOneBatch)
{
    struct Case
    {
        qint32 capacity;
        std::size_t batches;
        // One entry for each block expected in the batch, so its length is also the expected batch
        // size.
        std::vector<bool> nulls;
    };
    const Case cases[] = {{0, 0, {}}, {1, 1, {false}}, {3, 1, {false, true, false}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.capacity);
        GridSettings settings;
        settings.capacity = c.capacity;
        BlockBatchStage stage(settings);
        BlockRecorder recorder;
        // The slot is matched by its text at run time, so a wrong signature would show only as a
        // failed connection; the assertion keeps that from passing as a missing batch.
        ASSERT_TRUE(stage.connectOutput(&recorder, SLOT(slotBlockList(QList<SampleBlock>))));
        // Samples of someone else's that change after each block.
        std::vector<qint16> samples{0, 2, 3};
        // Block 1 is null and the others carry their number as first sample. They all point at one
        // shared buffer, so each call also changes what the earlier blocks point at.
        const auto feed = [&](int i) {
            if (i == 1) {
                stage.slotBlock(SampleBlock());
                return;
            }
            samples[0] = qint16(i);
            stage.slotBlock(SampleBlock::pointingInto(reinterpret_cast<const char *>(samples.data()), 3, i, 0));
        };
        // Five blocks exceed the largest capacity, 3, so the surplus must neither join the batch
        // nor start another.
        for (int i = 0; i < 5; ++i)
            feed(i);
        ASSERT_EQ(recorder.lists.size(), c.batches);
        if (c.batches == 0)
            continue;
        const QList<SampleBlock> &batch = recorder.lists.front();
        ASSERT_EQ(batch.size(), int(c.nulls.size()));
        for (int i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(batch.at(i).isNull(), c.nulls[std::size_t(i)]);
            if (!batch.at(i).isNull()) {
                EXPECT_TRUE(batch.at(i).ownsSamples());
                EXPECT_EQ(batch.at(i).sample(0), i) << "the block as it came, not the samples as they are now";
            }
        }
        stage.clearBuffer();
        // Exactly one more capacity of blocks, enough for a single new batch.
        for (int i = 0; i < c.capacity; ++i)
            feed(i);
        EXPECT_EQ(recorder.lists.size(), 2u) << "a new batch after clearing";
    }
}
