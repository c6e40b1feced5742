#include "document/frames/testframes.h"
#include "document/stages/blockrecorder.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/store/framestore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

using namespace testframes;

namespace {

// A store in a folder of its own, written with the test's frames.
class ReaderStore : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        store =
            std::make_unique<FrameStore>(m_dir.filePath(QStringLiteral("frames.utdata")), FrameStore::OpenTruncated);
    }

    // Reads the selection into a recorder of frames.
    std::vector<QByteArray> readFrames(const QVector<quint32> &keys, quint32 version)
    {
        FrameReader reader(FrameSelection(store.get(), keys, version));
        BlockRecorder recorder;
        reader.connectOutput(&recorder, SLOT(slotFrame(FrameRecord)));
        reader.start();
        return recorder.frames;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<FrameStore> store;
};

// Two groups whose trailing-bytes fields hold what the test gives.
QByteArray twoGroupFrame(quint32 firstTrailing, quint32 secondTrailing)
{
    QByteArray frame = codedFrame({{0, 2, 3}, {1, 1, 4}});
    setWord(frame, 72, firstTrailing);
    setWord(frame, 256 + 32 + 12 + 72, secondTrailing);
    return frame;
}

} // namespace

TEST_F(ReaderStore, readsTheSelectedFramesInOrderAndANullFrameForAMissingKey)
{
    store->writeFrame(3, codedFrame({{0, 1, 2}}, 3));
    store->writeFrame(1, codedFrame({{0, 1, 2}}, 1));
    const std::vector<QByteArray> frames = readFrames({1, 7, 3, 1}, 3);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(FrameRecord(frames[0]).findGroup(0).scanPosition(), 1);
    EXPECT_TRUE(frames[1].isNull());
    EXPECT_EQ(FrameRecord(frames[2]).findGroup(0).scanPosition(), 3);
    EXPECT_EQ(FrameRecord(frames[3]).findGroup(0).scanPosition(), 1);
}

TEST_F(ReaderStore, readsNothingWithoutAStoreOrFromAClosedOne)
{
    store->writeFrame(1, codedFrame({{0, 1, 2}}));
    FrameReader reader(FrameSelection(nullptr, {1}, 3));
    BlockRecorder recorder;
    reader.connectOutput(&recorder, SLOT(slotFrame(FrameRecord)));
    reader.start();
    store->close();
    reader.setSettings(FrameSelection(store.get(), {1}, 3));
    reader.start();
    EXPECT_TRUE(recorder.frames.empty());
}

TEST_F(ReaderStore, recordsOfOldVersionsAreReadWithTheirTrailingBytesCleared)
{
    store->writeFrame(1, twoGroupFrame(0xdead, 0xbeef));
    QByteArray noGroups = twoGroupFrame(0xdead, 0);
    setWord(noGroups, 4, 0);
    store->writeFrame(2, noGroups);
    setWord(noGroups, 4, 9);
    store->writeFrame(3, noGroups);

    const std::vector<QByteArray> old = readFrames({1, 2, 3}, 1);
    ASSERT_EQ(old.size(), 3u);
    EXPECT_EQ(old[0], twoGroupFrame(0, 0));
    const GroupHeader second = FrameRecord(old[0]).findGroup(1);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(qFromLittleEndian<qint16>(second.beamSamples(0) + 6), codedSample(1, 0, 3));
    EXPECT_TRUE(old[1].isNull());
    EXPECT_TRUE(old[2].isNull());

    // The current version reads the field as it stands: the garbage hides
    // the second group.
    const std::vector<QByteArray> current = readFrames({1}, 2);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_TRUE(FrameRecord(current[0]).findGroup(1).isNull());
}

TEST_F(ReaderStore, aSetOfOneStageStillConnectsSourceAndReceiver)
{
    store->writeFrame(1, codedFrame({{0, 2, 3}}));
    FrameReader source(FrameSelection(store.get(), {1, 1}, 3));
    FrameReaderSet set;
    auto *extract = new AScanExtractStage;
    FrameDecoder decoder;
    decoder.beamIndex = 1;
    extract->setSettings(decoder);
    set.append(extract);
    auto recorder = std::make_unique<BlockRecorder>();
    set.setSource(&source, SIGNAL(signalFrameReady(FrameRecord)));
    set.setReceiver(recorder.get(), SLOT(slotBlock(SampleBlock)));
    set.chainReaders();
    source.start();
    ASSERT_EQ(recorder->blocks.size(), 2u);
    EXPECT_EQ(samplesOf(recorder->blocks[1]), (std::vector<qint16>{100, 101, 102}));

    // A second chainReaders does not connect anything twice.
    set.chainReaders();
    recorder->blocks.clear();
    source.start();
    EXPECT_EQ(recorder->blocks.size(), 2u);

    // A new source replaces the old one.
    FrameReader other(FrameSelection(store.get(), {1}, 3));
    set.setSource(&other, SIGNAL(signalFrameReady(FrameRecord)));
    recorder->blocks.clear();
    source.start();
    other.start();
    EXPECT_EQ(recorder->blocks.size(), 1u);

    // A destroyed receiver is forgotten.
    recorder.reset();
    EXPECT_EQ(set.receiver(), nullptr);
    set.chainReaders();
    source.start();
}

TEST(FrameReaderSet, aSourceOrReceiverThatCannotBeConnectedIsNotKept)
{
    FrameReaderSet set;
    set.append(new FrameReader);
    BlockRecorder recorder;
    // The reader has no input.
    set.setSource(&recorder, SIGNAL(destroyed()));
    EXPECT_EQ(set.source(), nullptr);
    set.setReceiver(&recorder, SLOT(slotFrame(FrameRecord)));
    EXPECT_EQ(set.receiver(), &recorder);
}
