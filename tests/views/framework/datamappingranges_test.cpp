// The value ranges of a view's sides: each range operation over mappings
// and geometries chosen so that the expectation follows from the named
// constants, the scan-axis window at the data start, following the position
// and at the data end, and every operation that has no range for its input
// writing nothing.
#include "views/framework/datamapping.h"
#include "views/framework/mappingconstants.h"

#include "mappingscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace datamappingrangestest {

using namespace mappingconstants;

// Marks an output that was not written; no row below expects this value, and a float holds it
// exactly.
constexpr float untouched = -12345.0f;
// The part of the scan window that lies before the current position while the window follows it.
constexpr double C4 = windowLeadShare;
// Serves in two ways below: times the step it is the margin around a cell's centre, and times the
// divisor it scales index positions, which are divided by that product.
constexpr double C6 = cellCentreShare;
constexpr float C7 = amplitudeDisplayScale;

// A row prepares a new scene, runs one range operation and states the outcome. When written is
// false, low and high are not read and the operation must leave everything as it was.
struct Case
{
    const char *what;
    std::function<void(MappingScene &)> prepare;
    std::function<void(MappingScene &, float *, float *)> range;
    bool written;
    double low, high;
    int lineOrigin; // after the operation; -1 when not checked
};

// A scan axis from 0 to 99 in steps of 1 over 100 frames, a window of 20
// cells (W = 40 pixels at 2 pixels per line).
void scanWindow(MappingScene &s, double position)
{
    // The rows that use this window vary the position and then break or change one member at a
    // time, so whatever else they need must stay valid here.
    s.mapping.scanAxisStart = 0.0;
    s.mapping.scanAxisEnd = 99.0;
    s.mapping.scanAxisStep = 1.0;
    s.mapping.frameCount = 100;
    s.mapping.scanAxisPosition = position;
    s.geometry.width = 40;
    s.geometry.height = 30;
    s.record.pixelScale.pixelsPerLine = 2.0f;
}

// Samples 10 to 30 over 40 samples, shown from index 6 to 26 by a level view
// that starts at sample 2 behind 4 leading samples.
void levelViewSamples(MappingScene &s)
{
    // One sample is (30 - 10) / 40 = 0.5 units wide. The two rows using this setup differ by the 4
    // leading samples, 4 x 0.5 = 2 units: 10 to 20 with them taken into account, 12 to 22 without.
    s.mapping.sampleStart = 10.0f;
    s.mapping.sampleEnd = 30.0f;
    s.mapping.sampleCount = 40;
    s.geometry.startIndex = 6;
    s.geometry.endIndex = 26;
    s.record.levelViewScale.firstSample = 2;
    s.record.levelViewScale.leadingSamples = 4;
}

// Besides its two outputs, this operation stores the first cell of the window in the line origin
// of the pixel scale, which is why its rows check that value too.
void axisRange(MappingScene &s, float *low, float *high)
{
    s.mapping.axisRange(low, high, s.geometry);
}

TEST(DataMappingRangesTest, computesEachRangeFromTheMappingAndGeometry)
{
    const double span = 20.0; // cell 1 x 40 / 2
    const double lead = C4 * span;
    // The window begins a lead before the position but is held between the first cell and the last
    // full window. For position 95 and for 400 it begins at 99 - 20 = 79, which also becomes the
    // line origin. Both ends are then moved down by C6 of a cell, so that the range starts at a
    // cell's edge rather than its centre.
    const Case cases[] = {
        {"axis window at the data start", [](MappingScene &s) { scanWindow(s, 2.0); }, axisRange, true, 0.0 - C6,
         span - C6, 0},
        {"axis window following the position", [](MappingScene &s) { scanWindow(s, 50.0); }, axisRange, true,
         50.0 - lead - C6, 50.0 - lead + span - C6, int(50.0 - lead)},
        {"axis window at the data end", [](MappingScene &s) { scanWindow(s, 95.0); }, axisRange, true, 99.0 - span - C6,
         99.0 - C6, int(99.0 - span)},
        {"axis window beyond the data end", [](MappingScene &s) { scanWindow(s, 400.0); }, axisRange, true,
         99.0 - span - C6, 99.0 - C6, int(99.0 - span)},
        {"axis window of data shorter than the window",
         [](MappingScene &s) {
             // Ten frames cannot fill 20 cells. Holding the window at the data end would start it
             // at 9 - 20 = -11, so the limit at the data start has to win: the window starts at 0
             // and keeps its full length beyond the data.
             scanWindow(s, 16.0);
             s.mapping.scanAxisEnd = 9.0;
             s.mapping.frameCount = 10;
         },
         axisRange, true, 0.0 - C6, span - C6, 0},
        {"axis window across the height in mode 2",
         [](MappingScene &s) {
             scanWindow(s, 2.0);
             // Mode 2 runs the scan axis along the height, so the window holds 30 / 2 = 15 cells
             // instead of 20.
             s.geometry.layoutMode = 2;
         },
         axisRange, true, 0.0 - C6, 15.0 - C6, 0},
        {"axis window in mode 4",
         [](MappingScene &s) {
             scanWindow(s, 2.0);
             // This layout mode has no scan window, so neither the outputs nor the line origin may
             // change, although the rest of the scene is valid.
             s.geometry.layoutMode = 4;
         },
         axisRange, false, 0, 0, -1},
        {"axis window with a step of 0",
         [](MappingScene &s) {
             scanWindow(s, 2.0);
             s.mapping.scanAxisStep = 0.0;
         },
         axisRange, false, 0, 0, -1},
        {"axis window without frames",
         [](MappingScene &s) {
             scanWindow(s, 2.0);
             // The axis still runs from 0 to 99 here; the missing frames alone are enough for
             // there to be no range.
             s.mapping.frameCount = 0;
         },
         axisRange, false, 0, 0, -1},
        {"axis window without a line scale",
         [](MappingScene &s) {
             scanWindow(s, 2.0);
             // The window length is the width divided by this scale, so a scale of 0 must be
             // caught before the division.
             s.record.pixelScale.pixelsPerLine = 0.0f;
         },
         axisRange, false, 0, 0, -1},
        {"scan axis",
         [](MappingScene &s) {
             scanWindow(s, 0.0);
             // A step other than 1 shows that the margin at either end grows with the step, here 3
             // x C6.
             s.mapping.scanAxisStep = 3.0;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.scanAxisRange(l, h); }, true, -3.0 * C6, 99.0 + 3.0 * C6,
         -1},
        {"value range", [](MappingScene &s) { scanWindow(s, 0.0); },
         [](MappingScene &s, float *l, float *h) { s.mapping.valueRange(l, h); }, true, -C6, 99.0 + C6, -1},
        {"level view samples", levelViewSamples,
         [](MappingScene &s, float *l, float *h) { s.mapping.indexRangeToValues(l, h, s.geometry, false); }, true, 10.0,
         20.0, -1},
        {"level view samples without the leading ones", levelViewSamples,
         [](MappingScene &s, float *l, float *h) { s.mapping.indexRangeToValues(l, h, s.geometry, true); }, true, 12.0,
         22.0, -1},
        {"block samples",
         [](MappingScene &s) {
             // One sample is (5 - 1) / 8 = 0.5 units. The indexes count from the sample origin, so
             // 3 and 7 become samples 2 and 6, giving 1 + 2 x 0.5 = 2 and 1 + 6 x 0.5 = 4.
             s.mapping.sampleStart = 1.0f;
             s.mapping.sampleEnd = 5.0f;
             s.mapping.sampleCount = 8;
             s.geometry.startIndex = 3;
             s.geometry.endIndex = 7;
             s.record.pixelScale.sampleOrigin = 1;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.blockRangeToValues(l, h, s.geometry); }, true, 2.0, 4.0,
         -1},
        {"full sample axis",
         [](MappingScene &s) {
             s.mapping.sampleStart = 1.0f;
             s.mapping.sampleEnd = 5.0f;
             s.mapping.sampleCount = 8;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.fullRange(l, h); }, true, 1.0, 5.0, -1},
        {"visible index lines",
         [](MappingScene &s) {
             // The lines run from the origin 3 to 3 + 5 = 8. Step and start are both divided by C6
             // times the divisor; with a C6 of one half that is 2, so a line is 3 units, the start
             // 1, and the range 10 to 25.
             s.mapping.indexAxisDivisor = 4.0;
             s.mapping.indexAxisStart = 2.0;
             s.mapping.indexAxisStep = 6.0;
             s.record.pixelScale.lineOrigin = 3;
             s.record.pixelScale.lineExtent = 5;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.visibleIndexRange(l, h, s.geometry); }, true,
         3 * (6.0 / (C6 * 4.0)) + 2.0 / (C6 * 4.0), 8 * (6.0 / (C6 * 4.0)) + 2.0 / (C6 * 4.0), -1},
        {"visible index lines with a divisor of 0", [](MappingScene &s) { s.mapping.indexAxisDivisor = 0.0; },
         [](MappingScene &s, float *l, float *h) { s.mapping.visibleIndexRange(l, h, s.geometry); }, false, 0, 0, -1},
        {"two encoded axes counting the index axis",
         [](MappingScene &s) {
             // Two encoded axes with a flag of 0 lead to the visible index lines, here 1 to 1 + 2
             // = 3. The row sets no start, step or divisor, so its expectation rests on the
             // scene's own values for them.
             s.mapping.encodedAxisCount = 2;
             s.mapping.axisFlag = 0;
             s.record.pixelScale.lineOrigin = 1;
             s.record.pixelScale.lineExtent = 2;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.encodedAxisRange(l, h, s.geometry); }, true, 1.0 / C6,
         3.0 / C6, -1},
        {"one encoded axis counting the scan axis",
         [](MappingScene &s) {
             // Gives the whole scan axis with its margins, not the window of 20 cells, although
             // the same setup is used.
             scanWindow(s, 0.0);
             s.mapping.encodedAxisCount = 1;
             s.mapping.axisFlag = 1;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.encodedAxisRange(l, h, s.geometry); }, true, -C6,
         99.0 + C6, -1},
        {"no encoded axis",
         [](MappingScene &s) {
             // Without an encoded axis there is no range, unlike cellCount(), which still counts
             // the scan axis in that case.
             s.mapping.encodedAxisCount = 0;
             s.mapping.axisFlag = 1;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.encodedAxisRange(l, h, s.geometry); }, false, 0, 0, -1},
        {"lines to index values",
         [](MappingScene &s) {
             // The result is the line index times the index step, over C6 and the divisor. The
             // last line is used as it is, with no line added for its width.
             s.mapping.indexAxisStep = 2.0;
             s.geometry.firstIndex = 3;
             s.geometry.lastIndex = 9;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.sampleRangeToTime(l, h, s.geometry); }, true, 3 * 2.0 / C6,
         9 * 2.0 / C6, -1},
        {"lines to index values with a divisor of 0", [](MappingScene &s) { s.mapping.indexAxisDivisor = 0.0; },
         [](MappingScene &s, float *l, float *h) { s.mapping.sampleRangeToTime(l, h, s.geometry); }, false, 0, 0, -1},
        {"line indexes",
         [](MappingScene &s) {
             s.geometry.firstIndex = 4;
             s.geometry.lastIndex = 11;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.lineIndexRange(l, h, s.geometry); }, true, 4, 11, -1},
        {"default levels", [](MappingScene &) {},
         [](MappingScene &s, float *l, float *h) { s.mapping.levelRange(l, h, s.geometry); }, true, 0.0, C7, -1},
        {"signed levels",
         [](MappingScene &s) {
             // The upper level has one added before it is scaled, 8187 + 1 = 8188 over 16377,
             // while the lower one is scaled as it is, so that -16377 gives exactly -C7.
             s.geometry.valueLow = -16377;
             s.geometry.valueHigh = 8187;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.levelRange(l, h, s.geometry); }, true, -C7,
         8188.0 / 16377.0 * C7, -1},
        {"beam angles",
         [](MappingScene &s) {
             s.mapping.beamAngleValues = {-30.0f, 0.0f, 45.0f};
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.beamRange(l, h); }, true, -30.0, 45.0, -1},
        {"beam angles reversed",
         [](MappingScene &s) {
             // The same angles as in the row before, with low and high exchanged: the operation
             // may return a low above its high, and callers must not expect them in order.
             s.mapping.beamAngleValues = {-30.0f, 0.0f, 45.0f};
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.beamRangeReversed(l, h); }, true, 45.0, -30.0, -1},
        {"numbered beams",
         [](MappingScene &s) {
             // For this source kind the beams are numbered from 1 to the beam count, and the angle
             // values are not consulted.
             s.mapping.sourceKind = 3;
             s.mapping.beamCount = 16;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.beamRange(l, h); }, true, 1.0, 16.0, -1},
        {"no beam values", [](MappingScene &s) { s.mapping.beamAngleValues.clear(); },
         [](MappingScene &s, float *l, float *h) { s.mapping.beamRange(l, h); }, false, 0, 0, -1},
        {"first preset",
         [](MappingScene &s) {
             s.record.rangePreset.selector = 1;
             // Both pairs are filled with different values, so choosing the wrong one would show.
             s.record.rangePreset.firstPair = {1.5, 2.5};
             s.record.rangePreset.secondPair = {7.0, 8.0};
         },
         [](MappingScene &s, float *l, float *h) { DataMapping::presetRange(l, h, s.geometry); }, true, 1.5, 2.5, -1},
        {"second preset",
         [](MappingScene &s) {
             s.record.rangePreset.selector = 2;
             s.record.rangePreset.secondPair = {7.0, 8.0};
         },
         [](MappingScene &s, float *l, float *h) { DataMapping::presetRange(l, h, s.geometry); }, true, 7.0, 8.0, -1},
        {"world x",
         [](MappingScene &s) {
             // The picture starts at pixel -4 and ends at -4 + 20 = 16; at 0.5 units per pixel
             // that is -2 to 8.
             s.geometry.horizontalOffset = -4;
             s.geometry.width = 20;
             s.geometry.unitsPerPixelX = 0.5;
         },
         [](MappingScene &s, float *l, float *h) { DataMapping::worldRangeX(l, h, s.geometry); }, true, -2.0, 8.0, -1},
        {"world x in double precision",
         [](MappingScene &s) {
             s.geometry.horizontalOffset = -4;
             s.geometry.width = 20;
             s.geometry.unitsPerPixelX = 0.5;
         },
         [](MappingScene &s, float *l, float *h) { DataMapping::worldRangeXPrecise(l, h, s.geometry); }, true, -2.0,
         8.0, -1},
        {"world y",
         [](MappingScene &s) {
             s.geometry.verticalOffset = 6;
             s.geometry.height = 10;
             s.geometry.unitsPerPixelY = 0.25;
         },
         [](MappingScene &s, float *l, float *h) { DataMapping::worldRangeY(l, h, s.geometry); }, true, 1.5, 4.0, -1},
        {"world x shifted by the index position",
         [](MappingScene &s) {
             s.geometry.horizontalOffset = -4;
             s.geometry.width = 20;
             s.geometry.unitsPerPixelX = 0.5;
             // The position is divided by C6 times the divisor before it is added to both ends,
             // which is why a divisor of 0 gives no range in the next row.
             s.mapping.indexAxisPosition = 3.0;
             s.mapping.indexAxisDivisor = 2.0;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.worldRangeXShifted(l, h, s.geometry); }, true,
         -2.0 + 3.0 / (C6 * 2.0), 8.0 + 3.0 / (C6 * 2.0), -1},
        {"world x shifted with a divisor of 0", [](MappingScene &s) { s.mapping.indexAxisDivisor = 0.0; },
         [](MappingScene &s, float *l, float *h) { s.mapping.worldRangeXShifted(l, h, s.geometry); }, false, 0, 0, -1},
        {"world x offset by the index position",
         [](MappingScene &s) {
             s.geometry.horizontalOffset = -4;
             s.geometry.width = 20;
             s.geometry.unitsPerPixelX = 0.5;
             s.mapping.indexAxisPosition = 3.0;
             // The expected range is -2 to 8 plus the bare position 3; the divisor is set to show
             // that it plays no part here.
             s.mapping.indexAxisDivisor = 2.0;
         },
         [](MappingScene &s, float *l, float *h) { s.mapping.worldRangeXOffset(l, h, s.geometry); }, true, 1.0, 11.0,
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MappingScene scene;
        // A marker for the line origin, set before the row's own preparation so that rows which
        // need an origin can replace it. A row that expects nothing to be written must leave it
        // alone, as it is checked below.
        scene.record.pixelScale.lineOrigin = -7;
        c.prepare(scene);
        float low = untouched;
        float high = untouched;
        c.range(scene, &low, &high);
        if (!c.written) {
            EXPECT_EQ(low, untouched);
            EXPECT_EQ(high, untouched);
            EXPECT_EQ(scene.record.pixelScale.lineOrigin, -7);
            continue;
        }
        // The expectation is worked out in double and narrowed to float, the type that the
        // operations write, so the comparison allows for rounding in the last places alone.
        EXPECT_FLOAT_EQ(low, float(c.low));
        EXPECT_FLOAT_EQ(high, float(c.high));
        if (c.lineOrigin >= 0) {
            EXPECT_EQ(scene.record.pixelScale.lineOrigin, c.lineOrigin);
        }
    }
}

} // namespace datamappingrangestest
