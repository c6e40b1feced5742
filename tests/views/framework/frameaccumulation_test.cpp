// Storing one frame's samples as the line of its scan-axis cell in the
// buffer of the frames: a frame of a new index-axis cell clears the buffer
// first; a frame outside the axis, of a cell beyond the frame count, or
// whose samples or lines do not fit the buffer is not stored and no buffer
// is handed out. The buffer is allocated to its exact size, so that a write
// beyond it shows under the address sanitizer.
#include "views/framework/datamapping.h"

#include "mappingscene.h"

#include <QVector>

#include <algorithm>

namespace frameaccumulationtest {

// Four frames of three values at the scan positions 0, 1, 2, 3.
constexpr int kFrames = 4;
constexpr int kValues = 3;
constexpr qint16 kOld = 77;

struct StoreCase
{
    const char *name;
    double scanPosition;
    // The index-axis cell of the frame; the buffer holds cell 0.
    double indexPosition;
    int count;
    // The line length of the geometry.
    int lineCount;
    // The scan axis ends one step beyond its last frame, as that of a file
    // without encoders does.
    bool endBeyondLastFrame;
    bool storeSamples;
    // -1: nothing stored.
    int line;
};

const StoreCase storeCases[] = {
    {"a frame inside the axis", 1.0, 0.0, 3, kValues, false, false, 1},
    {"the first cell", -0.5, 0.0, 3, kValues, false, false, 0},
    {"the last cell", 3.0, 0.0, 3, kValues, false, false, 3},
    {"the margin beyond the last cell", 3.49, 0.0, 3, kValues, false, false, 3},
    {"fewer samples than a line", 2.0, 0.0, 2, kValues, false, false, 2},
    {"a frame of a new index-axis cell", 2.0, 1.0, 3, kValues, false, false, 2},
    {"frames counted in samples", 1.0, 0.0, 3, 1, false, true, 1},
    {"beyond the margin of the axis", 3.5, 0.0, 3, kValues, false, false, -1},
    {"before the margin of the axis", -0.51, 0.0, 3, kValues, false, false, -1},
    {"outside the axis in a new index-axis cell", 9.0, 1.0, 3, kValues, false, false, -1},
    {"the cell after the last frame", 4.0, 0.0, 3, kValues, true, false, -1},
    {"more samples than the rest of the buffer", 3.0, 0.0, 4, kValues, false, false, -1},
    {"more samples than the buffer", 0.0, 0.0, kFrames *kValues + 1, kValues, false, false, -1},
    {"lines longer than the buffer holds", 0.0, 0.0, 3, kValues + 1, false, false, -1},
    {"a negative count", 1.0, 0.0, -1, kValues, false, false, -1},
};

TEST(FrameAccumulationTest, aFrameIsStoredOnlyAsALineOfItsCellThatFitsTheBuffer)
{
    const QVector<qint16> samples{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (const StoreCase &c : storeCases) {
        MappingScene scene;
        DataMapping &mapping = scene.mapping;
        mapping.frameCount = kFrames;
        mapping.sampleCount = kValues;
        mapping.scanAxisStart = 0.0;
        mapping.scanAxisEnd = c.endBeyondLastFrame ? kFrames : kFrames - 1;
        mapping.scanAxisStep = 1.0;
        mapping.scanAxisPosition = c.scanPosition;
        mapping.indexAxisPosition = c.indexPosition;
        scene.geometry.lineCount = c.lineCount;
        FrameLineBuffer &record = scene.record.frameBuffer;
        record.buffer = QVector<qint16>(kFrames * kValues, kOld);
        record.bufferIndexCell = 0;
        record.bufferFirstLine = 5;
        record.bufferOffset = 5;

        const qint16 *out = &samples.first();
        int length = 99;
        if (c.storeSamples)
            mapping.storeFrameSamples(scene.geometry, samples.constData(), c.count, &out, &length);
        else
            mapping.storeFrameLine(scene.geometry, samples.constData(), c.count, &out, &length);

        // The expected buffer: cleared for a new cell, then the line.
        const bool newCell = c.indexPosition != 0.0;
        QVector<qint16> expected(kFrames * kValues, newCell ? 0 : kOld);
        if (c.line < 0) {
            EXPECT_EQ(out, nullptr) << c.name;
            EXPECT_EQ(length, 0) << c.name;
            EXPECT_EQ(record.bufferFirstLine, -1) << c.name;
            EXPECT_EQ(record.bufferOffset, -1) << c.name;
            EXPECT_EQ(record.buffer, expected) << c.name;
            continue;
        }
        const int lineLength = c.storeSamples ? kValues : c.lineCount;
        const int offset = c.line * lineLength;
        std::copy(samples.begin(), samples.begin() + c.count, expected.begin() + offset);
        EXPECT_EQ(record.buffer, expected) << c.name;
        EXPECT_EQ(out, record.buffer.constData()) << c.name;
        EXPECT_EQ(length, kFrames * lineLength) << c.name;
        EXPECT_EQ(record.bufferFirstLine, c.line) << c.name;
        EXPECT_EQ(record.bufferFirstLineCopy, c.line) << c.name;
        EXPECT_EQ(record.bufferFirstLineCopy2, c.line) << c.name;
        EXPECT_EQ(record.bufferOffset, offset) << c.name;
        EXPECT_EQ(record.bufferZero, 0) << c.name;
        EXPECT_EQ(record.bufferLastIndex, lineLength - 1) << c.name;
        // The view type keeps the cell of the buffer.
        EXPECT_EQ(record.bufferIndexCell, 0) << c.name;
    }
}

TEST(FrameAccumulationTest, theFrameBufferLineIsSetAndClearedDirectly)
{
    FrameLineBuffer record;
    record.bufferZero = 4;
    setFrameBufferLine(&record, 6, 42, 8);
    EXPECT_EQ(record.bufferFirstLine, 6);
    EXPECT_EQ(record.bufferFirstLineCopy, 6);
    EXPECT_EQ(record.bufferFirstLineCopy2, 6);
    EXPECT_EQ(record.bufferOffset, 42);
    EXPECT_EQ(record.bufferZero, 0);
    EXPECT_EQ(record.bufferLastIndex, 8);

    const qint16 value = 1;
    const qint16 *out = &value;
    int length = 3;
    clearFrameBufferOutput(&out, &length, &record);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(record.bufferFirstLine, -1);
    EXPECT_EQ(record.bufferOffset, -1);
    EXPECT_EQ(record.bufferLastIndex, 8);
}

TEST(FrameAccumulationTest, withoutAScaleRecordNoFrameIsStored)
{
    MappingScene scene;
    scene.geometry.scale = nullptr;
    const qint16 sample = 3;
    const qint16 *out = &sample;
    int length = 1;
    scene.mapping.storeFrameLine(scene.geometry, &sample, 1, &out, &length);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(length, 0);
}

} // namespace frameaccumulationtest
