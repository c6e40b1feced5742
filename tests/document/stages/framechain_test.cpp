#include "document/frames/testframes.h"
#include "document/stages/blockrecorder.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/rectifystage.h"
#include "document/stages/softwaregainstage.h"
#include "document/store/framestore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace testframes;

namespace {

// Frame k: two beams of six samples, beam 1 holding k, -k, 2k, -2k, 3k, -3k.
QByteArray chainFrame(qint16 k)
{
    const std::vector<qint16> beam1 = {k, qint16(-k), qint16(2 * k), qint16(-2 * k), qint16(3 * k), qint16(-3 * k)};
    return beamFrame({std::vector<qint16>(6, 1), beam1}, k, 0);
}

} // namespace

TEST(FrameChain, deliversOneBeamsProcessedAScanPerSelectedFrameInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chain.utdata"));
    {
        FrameStore writer(path, FrameStore::OpenTruncated);
        for (qint16 k : {5, 1, 4, 2, 3})
            writer.writeFrame(k, chainFrame(k));
        writer.flush();
    }
    FrameStore store(path, FrameStore::OpenReadOnly);

    // As a view builds it: the reader, the decoder, the processing list;
    // the receiver, the wiring, then the settings and the starts.
    FrameReaderSet set;
    set.append(new FrameReader);
    set.append(new AScanExtractStage);
    set.append(new SoftwareGainStage);
    set.append(new RectifyStage);
    set.append(new HoldLatestStage);
    BlockRecorder recorder;
    set.setReceiver(&recorder, SLOT(slotBlock(SampleBlock)));
    set.chainReaders();

    set.head()->setSettings(FrameSelection(&store, {3, 1, 9, 5, 2}, 3));
    FrameDecoder decoder;
    decoder.beamIndex = 1;
    set.stage(1)->setSettings(decoder);
    AScanSettings gain;
    gain.value = 20.0;
    gain.minSample = -100;
    gain.maxSample = 100;
    set.stage(2)->setSettings(gain);
    set.last()->start();
    set.head()->start();

    ASSERT_EQ(recorder.blocks.size(), 5u);
    const struct
    {
        qint16 k;
        std::vector<qint16> samples;
    } expected[] = {
        {3, {30, 30, 60, 60, 90, 90}},     {1, {10, 10, 20, 20, 30, 30}}, {0, {}},
        {5, {50, 50, 100, 100, 100, 100}}, {2, {20, 20, 40, 40, 60, 60}},
    };
    for (std::size_t i = 0; i < recorder.blocks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        const SampleBlock &block = recorder.blocks[i];
        EXPECT_EQ(block.isNull(), expected[i].samples.empty());
        EXPECT_EQ(samplesOf(block), expected[i].samples);
        EXPECT_EQ(block.scanPosition(), expected[i].k);
    }
    // The last stage holds the last frame's A-scan after the frame is gone.
    const SampleBlock held = static_cast<HoldLatestStage *>(set.last())->bufferedBlocks().first();
    EXPECT_EQ(samplesOf(held), (std::vector<qint16>{20, 20, 40, 40, 60, 60}));
}
