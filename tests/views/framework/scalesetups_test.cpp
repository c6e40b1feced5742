// The set-ups of the standard pixel scale: the sample and line scales from
// the extents, in single precision, the frame-direction extent being the
// width in modes 0 and 1 and the height in the others; the frame, cell and
// cell-zoom forms; and scales whose divisor is not positive left as they
// were.
#include "views/framework/datamapping.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/viewlayoutmode.h"

#include "mappingscene.h"

#include <cmath>

namespace scalesetupstest {

using namespace mappingconstants;

// Loops over these modes reach both branches of frameExtent and sampleExtent: 0 and 1 take the
// first, 2 to 5 the second.
const int allModes[] = {0, 1, 2, 3, 4, 5};
// What the scales hold before a set-up that must leave them.
constexpr float before = -5.0f;

// Works out the expected extent apart from the set-up under test. For a view of 300 by 120 it
// gives 300 in mode 1 and 120 in mode 2.
int frameExtent(const ViewGeometry &g)
{
    return g.layoutMode <= HorizontalMirroredLayout ? g.width : g.height;
}

// The complement of frameExtent: the two always return different sides of the view, so a set-up
// that mixed them up fails wherever width and height differ.
int sampleExtent(const ViewGeometry &g)
{
    return g.layoutMode <= HorizontalMirroredLayout ? g.height : g.width;
}

// With positive extents the set-ups give positive ratios, so a negative preset that is still there
// shows that a ratio was not written. Just the four ratios are preset; extents, origins, marks and
// cell counts keep what the scene gave them.
void presetScales(PixelScale &scale)
{
    scale.samplesPerPixel = before;
    scale.pixelsPerSample = before;
    scale.linesPerPixel = before;
    scale.pixelsPerLine = before;
}

// Has to run before the set-up call, since it overwrites the ratios. The set-ups reach the same
// record through geometry.scale, so the tests read their results from scene.record.
void shape(MappingScene &scene, int width, int height, int mode)
{
    scene.geometry.width = width;
    scene.geometry.height = height;
    scene.geometry.layoutMode = mode;
    presetScales(scene.record.pixelScale);
}

// The sample scale counts the steps between samples, hence the extent less one, while the line
// scale takes the whole extent. For 640 by 480 in mode 0 that is 511 / 480 samples and 300 / 640
// lines per pixel. The comparisons are exact, so each ratio needs its own division: the reciprocal
// of its partner may round differently.
TEST(ScaleSetupsTest, setScalesDividesEachExtentOverItsPixelsInSinglePrecision)
{
    struct Case
    {
        int width;
        int height;
        int sampleExtent;
        int lineExtent;
    } cases[] = {{640, 480, 512, 300}, {333, 97, 7, 1000}, {3, 3, 4, 3}};
    for (const Case &c : cases) {
        for (int mode : allModes) {
            MappingScene scene;
            shape(scene, c.width, c.height, mode);
            PixelScale &scale = scene.record.pixelScale;
            // setScales takes its two extents from the record, so they must be in place before the
            // call.
            scale.sampleExtent = c.sampleExtent;
            scale.lineExtent = c.lineExtent;
            DataMapping::setScales(scene.geometry);
            const int e1 = frameExtent(scene.geometry);
            const int e2 = sampleExtent(scene.geometry);
            EXPECT_EQ(scale.samplesPerPixel, float(c.sampleExtent - 1) / float(e2)) << c.width << " mode " << mode;
            EXPECT_EQ(scale.pixelsPerSample, float(e2) / float(c.sampleExtent - 1)) << c.width << " mode " << mode;
            EXPECT_EQ(scale.linesPerPixel, float(c.lineExtent) / float(e1)) << c.width << " mode " << mode;
            EXPECT_EQ(scale.pixelsPerLine, float(e1) / float(c.lineExtent)) << c.width << " mode " << mode;
        }
    }
}

// The two pairs are guarded separately: a bad extent in one direction must not stop the other from
// being set. Within a pair both ratios stay, because each extent is the divisor of one of them. A
// single sample counts as no extent, as 1 - 1 = 0.
TEST(ScaleSetupsTest, setScalesLeavesAScalePairWhoseDivisorIsNotPositive)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        int mode;
        int sampleExtent;
        int lineExtent;
        bool samplesSet;
        bool linesSet;
    } cases[] = {
        {"no sample-direction pixels", 200, 0, 0, 10, 10, false, true},
        {"no frame-direction pixels", 0, 100, 0, 10, 10, true, false},
        {"no frame-direction pixels, vertical", 200, 0, 2, 10, 10, true, false},
        {"a single sample", 200, 100, 1, 1, 10, false, true},
        {"no samples", 200, 100, 0, 0, 10, false, true},
        {"no lines", 200, 100, 3, 10, 0, true, false},
        {"a view never laid out", -1, -1, 0, 10, 10, false, false},
    };
    for (const Case &c : cases) {
        MappingScene scene;
        shape(scene, c.width, c.height, c.mode);
        PixelScale &scale = scene.record.pixelScale;
        scale.sampleExtent = c.sampleExtent;
        scale.lineExtent = c.lineExtent;
        DataMapping::setScales(scene.geometry);
        EXPECT_EQ(scale.samplesPerPixel != before, c.samplesSet) << c.name;
        EXPECT_EQ(scale.pixelsPerSample != before, c.samplesSet) << c.name;
        EXPECT_EQ(scale.linesPerPixel != before, c.linesSet) << c.name;
        EXPECT_EQ(scale.pixelsPerLine != before, c.linesSet) << c.name;
        // The preset is finite too, so this holds for kept and written ratios alike and fails on
        // the infinity that a division by zero would give.
        EXPECT_TRUE(std::isfinite(scale.pixelsPerSample) && std::isfinite(scale.pixelsPerLine)) << c.name;
    }
}

// The given value is spread over the sample direction, 7 / 250 in modes 0 and 1 and 7 / 400 in the
// others. The mark length follows the frame direction instead and is cut to whole pixels. The line
// scale is not touched.
TEST(ScaleSetupsTest, setLineScaleSetsTheSampleScaleAndTheMarks)
{
    for (int mode : allModes) {
        MappingScene scene;
        shape(scene, 400, 250, mode);
        DataMapping::setLineScale(scene.geometry, 7.0f);
        const PixelScale &scale = scene.record.pixelScale;
        EXPECT_EQ(scale.samplesPerPixel, 7.0f / float(sampleExtent(scene.geometry))) << mode;
        EXPECT_EQ(scale.markFirst, 0) << mode;
        EXPECT_EQ(scale.markCount, 3) << mode;
        EXPECT_EQ(scale.markLength, int(markLengthShare * frameExtent(scene.geometry))) << mode;
        EXPECT_EQ(scale.linesPerPixel, before) << mode;
    }
    // A height of 0 in mode 0 leaves no sample-direction pixels to divide by, so the ratio must
    // stay as it was.
    MappingScene flat;
    shape(flat, 400, 0, 0);
    DataMapping::setLineScale(flat.geometry, 7.0f);
    EXPECT_EQ(flat.record.pixelScale.samplesPerPixel, before);
}

TEST(ScaleSetupsTest, setFrameScalesGivesOneLinePerFrameAndOneValuePerSample)
{
    MappingScene scene;
    shape(scene, 500, 256, 0);
    scene.mapping.frameCount = 125;
    scene.mapping.sampleCount = 129;
    PixelScale &scale = scene.record.pixelScale;
    // Origins left from an earlier set-up, which setFrameScales has to reset to 0.
    scale.lineOrigin = 9;
    scale.sampleOrigin = 4;
    scene.mapping.setFrameScales(scene.geometry);
    EXPECT_EQ(scale.cellTotal, 125);
    EXPECT_EQ(scale.lineExtent, 125);
    EXPECT_EQ(scale.sampleExtent, 129);
    EXPECT_EQ(scale.lineOrigin, 0);
    EXPECT_EQ(scale.sampleOrigin, 0);
    // 125 / 500 is 0.25 and (129 - 1) / 256 is 0.5; these sizes give ratios a float holds exactly,
    // so plain literals can be compared.
    EXPECT_EQ(scale.linesPerPixel, 125.0f / 500.0f);
    EXPECT_EQ(scale.pixelsPerLine, 4.0f);
    EXPECT_EQ(scale.samplesPerPixel, 0.5f);
    EXPECT_EQ(scale.pixelsPerSample, 2.0f);
}

// An axis has (end - start) / step + 1 cells, both ends included: 10 / 0.5 + 1 = 21 for the scan
// axis, 10 / 2 + 1 = 6 for the index axis. The choice of axis changes the cell total alone; the
// line extent stays the frame count, 30, in each case.
TEST(ScaleSetupsTest, setCellScalesCountsTheCellsOfTheAxisAndScalesTheLinesOfACell)
{
    struct Case
    {
        const char *name;
        quint32 encodedAxisCount;
        qint16 axisFlag;
        int cells;
    } cases[] = {
        {"the scan axis of a file with one encoded axis", 1, 0, 21},
        {"the scan axis when the flag selects it", 2, 1, 21},
        {"the index axis of a file with two encoded axes", 2, 0, 6},
    };
    for (const Case &c : cases) {
        MappingScene scene;
        shape(scene, 300, 120, 2);
        DataMapping &mapping = scene.mapping;
        mapping.frameCount = 30;
        mapping.scanAxisStart = -5.0;
        mapping.scanAxisEnd = 5.0;
        mapping.scanAxisStep = 0.5;
        mapping.indexAxisStart = 2.0;
        mapping.indexAxisEnd = 12.0;
        mapping.indexAxisStep = 2.0;
        mapping.encodedAxisCount = c.encodedAxisCount;
        mapping.axisFlag = c.axisFlag;
        scene.geometry.lineCount = 6;
        mapping.setCellScales(scene.geometry);
        const PixelScale &scale = scene.record.pixelScale;
        EXPECT_EQ(scale.cellTotal, c.cells) << c.name;
        EXPECT_EQ(scale.lineExtent, 30) << c.name;
        EXPECT_EQ(scale.sampleExtent, 1) << c.name;
        EXPECT_EQ(scale.linesPerPixel, 30.0f / 120.0f) << c.name;
        EXPECT_EQ(scale.pixelsPerLine, 4.0f) << c.name;
        // The line count over the sample-direction extent (the width in
        // mode 2); a single value along it has no pixels per sample.
        EXPECT_EQ(scale.samplesPerPixel, 6.0f / 300.0f) << c.name;
        EXPECT_EQ(scale.pixelsPerSample, before) << c.name;
        EXPECT_EQ(scale.markLength, int(markLengthShare * 120)) << c.name;
    }
}

// Pixels per cell are the frame extent over the frames, rounded up and raised to at least 3; the
// visible cells are the whole cells that fit. So 301 / 100 rounds up to 4 and 75 cells fit, while
// 500 / 100000 is raised to 3 and 166 fit. An extent of 0 still gives the smallest cell, with none
// visible.
TEST(ScaleSetupsTest, setCellZoomGivesWholePixelsPerCell)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        int mode;
        quint32 frameCount;
        float pixelsPerLine;
        int visibleCells;
        float linesPerPixel;
    } cases[] = {
        // ceil(500 / 7) = 72 pixels per cell, 6 of them fit.
        {"few frames", 500, 200, 0, 7, 72.0f, 6, 1.0f / 72.0f},
        {"few frames, vertical", 200, 500, 3, 7, 72.0f, 6, 1.0f / 72.0f},
        {"cells just above the smallest", 301, 200, 1, 100, 4.0f, 75, 0.25f},
        {"cells of the smallest width", 300, 200, 0, 100, 3.0f, 100, 0.33333334f},
        {"more frames than the extent holds", 500, 200, 0, 100000, 3.0f, 166, 0.33333334f},
        {"no frame-direction pixels", 0, 200, 0, 10, 3.0f, 0, 0.33333334f},
    };
    for (const Case &c : cases) {
        MappingScene scene;
        shape(scene, c.width, c.height, c.mode);
        // The sample scale comes from the index span, 90 - 10 = 80, over the sample extent: 80 /
        // 200 = 0.4 in the first case.
        scene.geometry.startIndex = 10;
        scene.geometry.endIndex = 90;
        scene.mapping.frameCount = c.frameCount;
        scene.mapping.setCellZoom(scene.geometry);
        const PixelScale &scale = scene.record.pixelScale;
        EXPECT_EQ(scale.pixelsPerLine, c.pixelsPerLine) << c.name;
        EXPECT_EQ(scale.visibleCells, c.visibleCells) << c.name;
        EXPECT_EQ(scale.linesPerPixel, c.linesPerPixel) << c.name;
        EXPECT_EQ(scale.samplesPerPixel, 80.0f / float(sampleExtent(scene.geometry))) << c.name;
        EXPECT_EQ(scale.markFirst, 0) << c.name;
        EXPECT_EQ(scale.markCount, 3) << c.name;
        EXPECT_EQ(scale.markLength, int(markLengthShare * frameExtent(scene.geometry))) << c.name;
    }
}

// Unlike an extent of 0, a negative one leaves the cell values alone, and so does a frame count of
// 0, which would be the divisor. The sample scale does not depend on the frames and is still set
// without them.
TEST(ScaleSetupsTest, setCellZoomLeavesTheCellsWithoutFramesOrPixels)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        quint32 frameCount;
        bool samplesSet;
    } cases[] = {
        {"no frames", 500, 200, 0, true},
        {"a view never laid out", -1, -1, 10, false},
    };
    for (const Case &c : cases) {
        MappingScene scene;
        shape(scene, c.width, c.height, 0);
        // An arbitrary count that neither case would produce, so a write to it shows.
        scene.record.pixelScale.visibleCells = 17;
        scene.mapping.frameCount = c.frameCount;
        scene.mapping.setCellZoom(scene.geometry);
        const PixelScale &scale = scene.record.pixelScale;
        EXPECT_EQ(scale.pixelsPerLine, before) << c.name;
        EXPECT_EQ(scale.linesPerPixel, before) << c.name;
        EXPECT_EQ(scale.visibleCells, 17) << c.name;
        EXPECT_EQ(scale.samplesPerPixel != before, c.samplesSet) << c.name;
    }
}

// Each set-up has to check the pointer before it writes. The record still exists in the scene, so
// it can be read directly to show that nothing reached it.
TEST(ScaleSetupsTest, withoutAScaleRecordTheSetUpsDoNothing)
{
    MappingScene scene;
    shape(scene, 300, 200, 0);
    scene.geometry.scale = nullptr;
    DataMapping::setScales(scene.geometry);
    DataMapping::setLineScale(scene.geometry, 3.0f);
    scene.mapping.setFrameScales(scene.geometry);
    scene.mapping.setCellScales(scene.geometry);
    scene.mapping.setCellZoom(scene.geometry);
    EXPECT_EQ(scene.record.pixelScale.samplesPerPixel, before);
    EXPECT_EQ(scene.record.pixelScale.cellTotal, 0);
}

} // namespace scalesetupstest
