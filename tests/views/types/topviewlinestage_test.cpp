// The top view's decoding stage: one value per line of the view, the sample
// of largest magnitude of those the line lists in the frame's group with its
// place in the group, and the no-data code for a line without samples or a
// frame without the group; a frame that is not there gives an empty block.
#include "views/types/topviewlinestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/frames/sampleblock.h"
#include "document/frames/testframes.h"
#include "document/stages/framedecoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testframes::beamFrame;

constexpr qint16 noData = qint16(imageconstants::firstCode);
constexpr qint32 scanPosition = 17;
constexpr qint32 indexPosition = 4;

// Two beams of four samples; positions run through beam 0, then beam 1.
QByteArray twoBeamFrame()
{
    return beamFrame({{10, 50, -90, 20}, {5, 70, 30, 0}}, scanPosition, indexPosition);
}

FrameSampleList lineOf(const QVector<qint32> &positions)
{
    QVector<QPair<qint32, qint32>> entries;
    for (qint32 position : positions)
        entries.append({position, 0});
    return FrameSampleList(entries);
}

// The block the stage hands on for one frame.
SampleBlock blockFor(const FrameDecoder &decoder, const FrameRecord &frame)
{
    TopViewLineStage stage(decoder);
    SampleBlock seen;
    int blocks = 0;
    QObject::connect(&stage, &TopViewLineStage::signalBlockReady, [&](const SampleBlock &block) {
        seen = block;
        ++blocks;
    });
    stage.slotFrame(frame);
    EXPECT_EQ(blocks, 1) << "one block for each frame";
    return seen;
}

std::vector<qint16> valuesOf(const SampleBlock &block)
{
    return std::vector<qint16>(block.samples(), block.samples() + block.count());
}

TEST(TopViewLineStageTest, eachLineTakesItsStrongestSampleAndALineOrGroupWithoutSamplesIsNoData)
{
    struct Case
    {
        const char *what;
        qint32 groupNumber;
        QList<FrameSampleList> lines;
        std::vector<qint16> values;
        // Where in the group each value lies, -1 for none.
        QVector<qint32> positions;
    };
    const Case cases[] = {
        {"a negative sample of larger magnitude wins", 0, {lineOf({1, 2})}, {-90}, {2}},
        {"the lines may reach into the next beam", 0, {lineOf({0, 5}), lineOf({3, 6})}, {70, 30}, {5, 6}},
        {"a line without samples", 0, {lineOf({1}), FrameSampleList(), lineOf({4})}, {50, noData, 5}, {1, -1, 4}},
        {"a frame without the group", 3, {lineOf({1}), lineOf({5})}, {noData, noData}, {}},
        {"no lines", 0, {}, {}, {}},
    };
    // The record reads the bytes in place.
    const QByteArray bytes = twoBeamFrame();
    const FrameRecord frame(bytes);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrameDecoder decoder;
        decoder.groupNumber = c.groupNumber;
        decoder.pixelSources = c.lines;
        const SampleBlock block = blockFor(decoder, frame);
        EXPECT_EQ(valuesOf(block), c.values);
        EXPECT_EQ(block.gateBIndices(), c.positions);
        if (c.groupNumber == 0 && !c.lines.isEmpty()) {
            EXPECT_EQ(block.scanPosition(), scanPosition);
            EXPECT_EQ(block.indexPosition(), indexPosition);
        }
    }
}

TEST(TopViewLineStageTest, aFrameThatIsNotThereGivesAnEmptyBlockSoThatTheNextFramesKeepTheirPlaces)
{
    FrameDecoder decoder;
    decoder.pixelSources = {lineOf({1}), lineOf({5})};
    const SampleBlock block = blockFor(decoder, FrameRecord());
    EXPECT_EQ(block.count(), 0u);
    const QByteArray bytes = twoBeamFrame();
    EXPECT_EQ(blockFor(decoder, FrameRecord(bytes)).count(), 2u);
}

} // namespace
