// Reading a selection in chunks on several threads: the blocks of a plain
// chain, in the keys' order, whatever the number of readers and however
// the keys fall on the chunks; a failing store or stage stops the reading
// with the failure; so does a receiver that fails; a closed store gives
// nothing.
#include "document/frames/testframes.h"
#include "document/stages/blockrecorder.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/ascansettings.h"
#include "document/stages/chunkedstagereader.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/stagecreator.h"
#include "document/store/framestore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <exception>
#include <stdexcept>
#include <vector>

using namespace testframes;

namespace {

constexpr int storedFrames = 150;

// Frame k: beam 1 of three holds samples that follow k.
QByteArray keyFrame(int k)
{
    std::vector<qint16> beam1;
    for (int i = 0; i < 40; ++i)
        beam1.push_back(qint16(k * 3 + i));
    return beamFrame({std::vector<qint16>(40, 1), beam1, std::vector<qint16>(40, 2)}, k, 7);
}

struct StoredFile
{
    StoredFile()
    {
        path = dir.filePath(QStringLiteral("chunks.frames"));
        FrameStore writer(path, FrameStore::OpenTruncated);
        // Every eleventh key has no frame.
        for (int k = 0; k < storedFrames; ++k) {
            if (k % 11 != 4)
                writer.writeFrame(k, keyFrame(k));
        }
        writer.flush();
        store.open(path, FrameStore::OpenReadOnly);
    }

    QTemporaryDir dir;
    QString path;
    FrameStore store;
};

FrameDecoder beamOne()
{
    FrameDecoder decoder;
    decoder.beamIndex = 1;
    return decoder;
}

// What a plain chain of a reader and the stage gives for the keys.
std::vector<SampleBlock> chainBlocks(FrameStore &store, const QVector<quint32> &keys)
{
    FrameReaderSet chain;
    chain.append(new FrameReader);
    chain.append(new AScanExtractStage);
    BlockRecorder recorder;
    chain.setReceiver(&recorder, SLOT(slotBlock(SampleBlock)));
    chain.chainReaders();
    chain.head()->setSettings(FrameSelection(&store, keys, 3));
    chain.last()->setSettings(beamOne());
    chain.head()->start();
    return recorder.blocks;
}

QVector<quint32> keyRange(quint32 first, quint32 count)
{
    QVector<quint32> keys;
    for (quint32 k = 0; k < count; ++k)
        keys.append(first + k);
    return keys;
}

const StageCreator<AScanExtractStage> extract;

TEST(ChunkedStageReaderTest, theBlocksAreThoseOfAPlainChainInTheKeysOrder)
{
    StoredFile file;
    QVector<quint32> scattered;
    for (quint32 k = 0; k < 200; ++k)
        scattered.append((k * 37) % 170);
    QVector<quint32> cycled;
    for (int k = 0; k < (ChunkedStageReader::maxChunksAhead + 3) * ChunkedStageReader::framesPerChunk; ++k)
        cycled.append(quint32(k % storedFrames));
    struct Keys
    {
        const char *what;
        QVector<quint32> keys;
    };
    const Keys cases[] = {
        {"no key", {}},
        {"one key", {5}},
        {"one whole chunk", keyRange(0, ChunkedStageReader::framesPerChunk)},
        {"a chunk and one key", keyRange(3, ChunkedStageReader::framesPerChunk + 1)},
        {"keys out of order, repeated and beyond the frames", scattered},
        {"more chunks than the readers may run ahead", cycled},
    };
    for (const int readers : {1, 2, 3}) {
        ChunkedStageReader reader(readers);
        EXPECT_EQ(reader.readers(), readers);
        for (const Keys &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << readers << " readers");
            const std::vector<SampleBlock> expected = chainBlocks(file.store, c.keys);
            ASSERT_EQ(int(expected.size()), c.keys.size()) << "the chain gives one block a key";
            std::vector<SampleBlock> seen;
            reader.read(FrameSelection(&file.store, c.keys, 3), extract, beamOne(),
                        [&seen](const SampleBlock &block) { seen.push_back(block); });
            ASSERT_EQ(seen.size(), expected.size());
            for (std::size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(seen[i].isNull(), expected[i].isNull()) << "key " << i;
                EXPECT_EQ(samplesOf(seen[i]), samplesOf(expected[i])) << "key " << i;
                EXPECT_EQ(seen[i].scanPosition(), expected[i].scanPosition()) << "key " << i;
            }
        }
    }
}

TEST(ChunkedStageReaderTest, aFailureOfTheStageOrTheReceiverEndsTheReadingWithItAndAClosedStoreGivesNothing)
{
    StoredFile file;
    const QVector<quint32> keys = keyRange(0, storedFrames);
    ChunkedStageReader reader(3);
    // The receiver fails at a block: the reading ends with its failure.
    std::vector<SampleBlock> seen;
    EXPECT_THROW(reader.read(FrameSelection(&file.store, keys, 3), extract, beamOne(),
                             [&seen](const SampleBlock &block) {
                                 if (seen.size() == 70)
                                     throw std::runtime_error("the receiver fails");
                                 seen.push_back(block);
                             }),
                 std::runtime_error);
    EXPECT_EQ(seen.size(), 70u);

    // As a plain chain: a closed store gives no block.
    file.store.close(false);
    seen.clear();
    reader.read(FrameSelection(&file.store, keys, 3), extract, beamOne(),
                [&seen](const SampleBlock &block) { seen.push_back(block); });
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(chainBlocks(file.store, keys).empty());

    file.store.open(file.path, FrameStore::OpenReadOnly);
    const AScanSettings foreign;
    EXPECT_THROW(reader.read(FrameSelection(&file.store, keys, 3), extract, foreign,
                             [&seen](const SampleBlock &block) { seen.push_back(block); }),
                 std::exception)
        << "a stage that refuses the settings";
    EXPECT_TRUE(seen.empty());
    // The same reader reads again.
    seen.clear();
    reader.read(FrameSelection(&file.store, keys, 3), extract, beamOne(),
                [&seen](const SampleBlock &block) { seen.push_back(block); });
    EXPECT_EQ(seen.size(), std::size_t(storedFrames));
}

} // namespace
