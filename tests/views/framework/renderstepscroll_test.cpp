// Scrolling and shifting pictures on a real canvas: one line of colours per
// frame, from the line buffer through the sample table. Scrolled pictures
// fill the image, then move by the scroll step (clamped to 1 to the image
// extent) with no stale line left behind; shifted pictures put the new line
// first; both show the current frame's picture.
#include "views/framework/renderstepscroll.h"

#include "renderstepscene.h"

namespace renderstepscrolltest {

constexpr int across = 3;
constexpr int none = -1;

QRgb frameColour(int frame, int i)
{
    return imageconstants::opaqueAlpha | QRgb((frame + 1) << 8) | QRgb(i);
}

class ScrollStepTest : public RenderStepTest
{
protected:
    // The line of frame f: colour i at buffer entry lineOffset + i.
    void setLine(int frame)
    {
        scene.geometry.palette.buffer.clear();
        for (int k = 0; k < record.lineOffset; ++k)
            scene.geometry.palette.buffer.append(0xFF999999);
        for (int i = 0; i < across; ++i)
            scene.geometry.palette.buffer.append(frameColour(frame, i));
    }

    // Line k of the picture (a row when rows, else a column) shows frame
    // frames[k], or the ground for none.
    void expectLines(bool rows, const QVector<int> &frames, const char *what)
    {
        const QImage image = shown();
        canvas->lock();
        const QImage back = canvas->backImage()->copy();
        canvas->unlock();
        for (int k = 0; k < frames.size(); ++k) {
            for (int i = 0; i < across; ++i) {
                const QPoint at = rows ? QPoint(i, k) : QPoint(k, i);
                const QRgb expected = frames[k] == none ? ground : frameColour(frames[k], i);
                EXPECT_EQ(image.pixel(at), expected) << what << " line " << k << " pixel " << i;
                EXPECT_EQ(back.pixel(at), expected) << what << " back line " << k;
            }
        }
    }
};

TEST_F(ScrollStepTest, scrolledPicturesFillTheImageThenMoveByTheClampedStepWithoutStaleLines)
{
    const struct
    {
        const char *what;
        int extent, step, frames;
        bool overwrite;
        QVector<int> lines;
    } cases[] = {
        {"filling", 10, 3, 6, false, {0, 1, 2, 3, 4, 5, none, none, none, none}},
        {"eleventh frame", 10, 3, 11, false, {3, 4, 5, 6, 7, 8, 9, 10, none, none}},
        {"second scroll", 10, 3, 14, false, {6, 7, 8, 9, 10, 11, 12, 13, none, none}},
        {"a step over half", 10, 7, 11, false, {7, 8, 9, 10, none, none, none, none, none, none}},
        {"step 0", 4, 0, 6, false, {2, 3, 4, 5}},
        {"step beyond the extent", 4, 9, 5, false, {4, none, none, none}},
        {"overwriting", 4, 1, 5, true, {4, none, none, none}},
    };
    for (const bool rows : {true, false}) {
        for (const auto &c : cases) {
            rows ? useCanvas(across, c.extent) : useCanvas(c.extent, across);
            scene.geometry.sampleTable = {0, 1, 2};
            scene.geometry.overwriteLastLine = c.overwrite;
            record = ImageStepRecord();
            record.scrollStep = c.step;
            record.lineOffset = 2;
            const qint16 samples[] = {1};
            for (int f = 0; f < c.frames; ++f) {
                setLine(f);
                rows ? scrollRowsStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount, &record)
                     : scrollColumnsStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount, &record);
                ASSERT_LE(record.currentRow, c.extent) << c.what;
            }
            expectLines(rows, c.lines, c.what);
            EXPECT_EQ(output, samples);
            EXPECT_EQ(outputCount, 1);
        }
    }
}

TEST_F(ScrollStepTest, shiftedPicturesShowTheCurrentFrameFirstAndReplaceItWhenOverwriting)
{
    const struct
    {
        const char *what;
        int frames;
        int overwritingFrames;
        QVector<int> lines;
    } cases[] = {
        {"one frame", 1, 0, {0, none, none, none}},
        {"two frames", 2, 0, {1, 0, none, none}},
        {"more frames than lines", 6, 0, {5, 4, 3, 2}},
        {"overwriting", 3, 2, {4, 1, 0, none}},
    };
    for (const bool columns : {true, false}) {
        for (const auto &c : cases) {
            columns ? useCanvas(4, across) : useCanvas(across, 4);
            scene.geometry.sampleTable = {0, 1, 2};
            record = ImageStepRecord();
            for (int f = 0; f < c.frames + c.overwritingFrames; ++f) {
                scene.geometry.overwriteLastLine = f >= c.frames;
                setLine(f);
                columns ? shiftColumnsStep(scene.mapping, &scene.geometry, nullptr, 0, &output, &outputCount, record)
                        : shiftRowsStep(scene.mapping, &scene.geometry, nullptr, 0, &output, &outputCount, record);
            }
            expectLines(!columns, c.lines, c.what);
        }
    }
}

} // namespace renderstepscrolltest
