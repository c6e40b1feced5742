// The A-scan steps on small canvases: the pens by background, the column,
// min-max and smooth curves checked in pixels against curves the test draws
// from plain per-column extremes, code samples left out or breaking the
// curve, the whole-table sample curve and the held-peak curve read only
// inside their inputs, and the region markers' lines, bands and pens.
#include "views/framework/curveconstants.h"
#include "views/framework/renderstepcurve.h"

#include "curvestepscene.h"

#include <algorithm>

namespace renderstepcurvetest {

using namespace curveconstants;

constexpr qint16 code = 32760;

class ScanCurveTest : public CurveStepTest
{
protected:
    // Levels 0 to height - 1 at rows height - 1 to 0; the sample table
    // puts sample i at column columns[i].
    void useTables(const QVector<qint32> &columns)
    {
        scene.geometry.levelTable.clear();
        for (int v = 0; v < scene.geometry.height; ++v)
            scene.geometry.levelTable.append(scene.geometry.height - 1 - v);
        scene.geometry.sampleTable = columns;
        scene.geometry.firstIndex = 0;
        scene.geometry.lastIndex = columns.size() - 1;
        scene.geometry.smoothCurves = false;
        canvas->setPen(lineColour, 1, false);
    }
    int row(int v) const { return scene.geometry.height - 1 - v; }
};

TEST_F(ScanCurveTest, penStepsChooseTheColourByBackground)
{
    const struct
    {
        QRgb fill;
        bool contrast;
        QRgb colour;
    } cases[] = {
        {darkFill, false, lineColour},
        {0xFFFFFFFF, false, lineColour},
        {darkFill, true, lineColour},
        {0xFFFFFFFF, true, contrastColour},
    };
    viewAppearance().aScanLineWidth = 2;
    for (const auto &c : cases) {
        canvas->setFillColor(c.fill);
        canvas->setPen(0x123456, 5, true);
        const qint16 samples[] = {1};
        (c.contrast ? aScanContrastPenStep : aScanPenStep)(scene.mapping, &scene.geometry, samples, 1, &output,
                                                           &outputCount);
        EXPECT_EQ(canvas->penColor(), c.colour) << c.contrast << ' ' << std::hex << c.fill;
        EXPECT_EQ(canvas->penWidth(), 2);
        EXPECT_FALSE(canvas->isDashed());
        EXPECT_EQ(output, samples);
        EXPECT_EQ(outputCount, 1);
    }
    aScanPenStep(scene.mapping, &scene.geometry, nullptr, 0, &output, &outputCount);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
}

// The column curve joins each column's largest sample; the min-max curve
// draws, per column, the span of its samples widened to meet the previous
// column's span as drawn.
TEST_F(ScanCurveTest, drawsTheColumnAndMinMaxCurvesOfThePerColumnExtremes)
{
    const struct
    {
        const char *what;
        QVector<qint32> columns;
        QVector<qint16> samples;
        bool minMax;
    } cases[] = {
        {"one sample a column", {0, 1, 2, 3, 4, 5}, {2, 7, 3, 3, 9, 1}, false},
        {"shared columns, no more samples than columns", {0, 0, 2, 2, 4, 5}, {2, 7, 3, 5, 9, 1}, false},
        {"a code is left out", {0, 1, 2, 3, 4, 5}, {2, code, 3, 3, -code, 1}, false},
        {"more samples than columns",
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5},
         {2, 7, 8, 9, 9, 1, 4, 4, 0, 6, 5, 8, 2},
         true},
        {"an oscillation", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}, {0, 0, 9, 9, 0, 0, 9, 9, 0, 0, 9, 9, 9}, true},
        {"a code among many samples",
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5},
         {2, 7, code, 9, 9, 1, 4, 4, 0, 6, 5, 8, 2},
         true},
    };
    useCanvas(6, 10);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        canvas->clear();
        useTables(c.columns);
        // Plain extremes per column of the amplitude samples.
        QVector<int> low(6, 1 << 20), high(6, -(1 << 20));
        for (int i = 0; i < c.samples.size(); ++i) {
            if (std::abs(c.samples[i]) > largestAmplitude)
                continue;
            low[c.columns[i]] = std::min<int>(low[c.columns[i]], c.samples[i]);
            high[c.columns[i]] = std::max<int>(high[c.columns[i]], c.samples[i]);
        }
        const QImage want = expected([&](QPainter &p) {
            p.setPen(plainPen(lineColour));
            QVector<QPoint> points;
            // The previous column's span as drawn; none before the first.
            int previousFrom = -(1 << 20);
            int previousTo = 1 << 20;
            for (int x = 0; x < 6; ++x) {
                if (low[x] > high[x])
                    continue;
                if (!c.minMax) {
                    points.append(QPoint(x, row(high[x])));
                    continue;
                }
                const int from = std::min(low[x], previousTo);
                const int to = std::max(high[x], previousFrom);
                p.drawLine(x, row(from), x, row(to));
                previousFrom = from;
                previousTo = to;
            }
            if (!c.minMax)
                p.drawPolyline(points.constData(), points.size());
        });
        aScanStep(scene.mapping, &scene.geometry, c.samples.constData(), c.samples.size(), &output, &outputCount,
                  curves);
        EXPECT_EQ(shown(), want);
        EXPECT_EQ(output, c.samples.constData());
    }
}

// The min-max curve fills its spans where the painter would stroke them:
// for every solid width the pixels are those of the stroked spans, at the
// image's edges and for spans of one level too, and a translucent colour
// blends as the strokes do where neighbouring spans overlap. A dashed pen
// is stroked.
TEST_F(ScanCurveTest, theMinMaxCurveHasThePixelsOfItsStrokedSpansForEveryPen)
{
    const QVector<qint32> columns{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
    const QVector<qint16> samples{0, 0, 9, 9, 4, 4, 4, 4, 0, 6, 9, 8, 9};
    useCanvas(6, 10);
    constexpr QRgb translucent = 0x80000000 | lineColour;
    const struct
    {
        quint8 width;
        bool dashed;
        QRgb colour;
    } pens[] = {{0, false, lineColour}, {1, false, lineColour},  {2, false, lineColour},
                {3, false, lineColour}, {4, false, lineColour},  {5, false, lineColour},
                {3, true, lineColour},  {1, false, translucent}, {2, false, translucent}};
    for (const auto &pen : pens) {
        SCOPED_TRACE(testing::Message() << "width " << int(pen.width) << (pen.dashed ? " dashed" : "") << " colour "
                                        << std::hex << pen.colour);
        canvas->clear();
        useTables(columns);
        canvas->setPen(pen.colour, pen.width, pen.dashed);
        const QPen stroked = canvas->pen();
        const QImage want = expected([&](QPainter &p) {
            p.setPen(stroked);
            int previousFrom = -(1 << 20);
            int previousTo = 1 << 20;
            for (int x = 0; x < 6; ++x) {
                int low = 1 << 20, high = -(1 << 20);
                for (int i = 0; i < columns.size(); ++i) {
                    if (columns[i] == x) {
                        low = std::min<int>(low, samples[i]);
                        high = std::max<int>(high, samples[i]);
                    }
                }
                const int from = std::min(low, previousTo);
                const int to = std::max(high, previousFrom);
                p.drawLine(x, row(from), x, row(to));
                previousFrom = from;
                previousTo = to;
            }
        });
        aScanCurveStep(scene.mapping, &scene.geometry, samples.constData(), samples.size(), &output, &outputCount,
                       curves);
        EXPECT_EQ(shown(), want);
        EXPECT_EQ(output, samples.constData());
    }
}

TEST_F(ScanCurveTest, readsNoSampleAtOrBeyondTheCount)
{
    useCanvas(6, 10);
    useTables({0, 1, 2, 3, 4, 5});
    // Two samples are given; the third, past the count, would draw a rise.
    const qint16 samples[] = {4, 5, 9};
    for (const bool minMax : {false, true}) {
        canvas->clear();
        scene.geometry.lastIndex = minMax ? 8 : 5;
        scene.geometry.sampleTable = minMax ? QVector<qint32>{0, 1, 1, 1, 2, 2, 3, 3, 4} : QVector<qint32>{0, 1, 2};
        aScanStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, curves);
        const QImage image = shown();
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.pixel(x, row(9)), ground) << "column " << x << (minMax ? " min-max" : " column");
        EXPECT_GT(drawnPixels(image), 0);
    }
}

TEST_F(ScanCurveTest, aCodeBreaksTheSmoothCurve)
{
    useCanvas(16, 11);
    useTables({});
    scene.geometry.smoothCurves = true;
    scene.geometry.valueLow = 0;
    scene.geometry.valueHigh = 10;
    scene.geometry.lastIndex = 7;
    curves.pixelsPerSample = 2.0;
    // Level 5 of 0..10 lies at (5 / 10) x (0 - 10) + 10 + 1 = 6.
    const int y = 6;
    for (const bool broken : {false, true}) {
        canvas->clear();
        QVector<qint16> samples(8, 5);
        if (broken)
            samples[4] = code;
        aScanStep(scene.mapping, &scene.geometry, samples.constData(), samples.size(), &output, &outputCount, curves);
        const QImage image = shown();
        for (int yy = 0; yy < 11; ++yy) {
            for (int x = 0; x < 16; ++x) {
                if (yy < y - 1 || yy > y) {
                    EXPECT_EQ(image.pixel(x, yy), ground) << x << ',' << yy;
                }
            }
        }
        // Sample 4 stands at x = 8; its neighbours at 6 and 10.
        for (const int x : {7, 8})
            EXPECT_EQ(image.pixel(x, y) == ground, broken) << x;
        EXPECT_NE(image.pixel(3, y), ground);
        EXPECT_NE(image.pixel(11, y), ground);
    }
}

TEST_F(ScanCurveTest, theSampleCurveStopsAtTheCountAndDrawsOutOfRangeSamplesOffTheImage)
{
    useCanvas(6, 10);
    useTables({0, 1, 2, 3, 4, 5});
    // Past the full scale by the percent rule: drawn at the off-image row.
    const int above = int(sampleScaleCeiling * sampleScaleDenominator / sampleScaleNumerator) + 1;
    const qint16 samples[] = {3, 3, qint16(above), -2, 3, 9};
    sampleCurveStep(scene.mapping, &scene.geometry, samples, 5, &output, &outputCount);
    const QImage want = expected([&](QPainter &p) {
        p.setPen(plainPen(lineColour));
        // A negative level lies outside this level table, as the code does.
        p.drawLine(0, row(3), 1, row(3));
        p.drawLine(1, row(3), 2, offImage);
        p.drawLine(2, offImage, 3, offImage);
        p.drawLine(3, offImage, 4, row(3));
    });
    EXPECT_EQ(shown(), want);
    EXPECT_EQ(output, samples);
    EXPECT_EQ(outputCount, 5);
    sampleCurveStep(scene.mapping, &scene.geometry, nullptr, 5, &output, &outputCount);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
}

TEST_F(ScanCurveTest, thePeakCurveSkipsLinesWithoutBounds)
{
    useCanvas(8, 10);
    useTables({0, 2, 4, 6, 7});
    scene.mapping.sampleCount = 10;
    curves.peakStarts = {0, 0, 0, 5, 0};
    curves.peakEnds = {10, 10, 10, 5, 10};
    // Line j's peak at fraction f of its bounds: flat index 10 j + 10 f.
    const double fractions[] = {0.2, 0.5, 0.7, 0.0, 0.3};
    QVector<qint32> peaks;
    for (int j = 0; j < 5; ++j)
        peaks.append(10 * j + qint32(10 * fractions[j]));
    peakPositionCurveStep(scene.mapping, &scene.geometry, peaks.constData(), 5, &output, &outputCount, curves);
    const QImage want = expected([&](QPainter &p) {
        p.setPen(plainPen(lineColour));
        p.drawLine(0, qRound(0.2 * 10), 2, qRound(0.5 * 10));
        p.drawLine(2, qRound(0.5 * 10), 4, qRound(0.7 * 10));
    });
    EXPECT_EQ(shown(), want);
    EXPECT_EQ(output, peaks.constData());

    canvas->clear();
    curves.peakEnds.clear();
    peakPositionCurveStep(scene.mapping, &scene.geometry, peaks.constData(), 5, &output, &outputCount, curves);
    EXPECT_EQ(drawnPixels(shown()), 0);
    EXPECT_EQ(outputCount, 5);
}

TEST_F(ScanCurveTest, regionMarkersDrawTheirLinesAndBandsAndKeepThePen)
{
    const struct
    {
        int mode;
        QRgb fill;
        QRgb contrast;
        int across; // a row (column) outside both bands
    } cases[] = {
        {0, darkFill, contrastDark, 8},
        {0, 0xFFFFFFFF, contrastLight, 8},
        {2, darkFill, contrastDark, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        useCanvas(10, 10);
        canvas->setFillColor(c.fill);
        canvas->clear();
        useTables({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        scene.geometry.layoutMode = c.mode;
        scene.geometry.polygons = {QPolygon({{1, 1}})};
        scene.geometry.polygonColors = {0x12345678};
        curves.markers = true;
        curves.firstBand = true;
        curves.secondBand = true;
        curves.overlay = OverlaySettings{true, 0.0, 1.0};
        // Fraction 0.25 of 10 entries is entry 3 (halves away from zero);
        // 1 would be entry 10, kept at the last one.
        curves.fractions = {0.25, 0.4, 0.6, 1.0};
        canvas->setPen(lineColour, 1, true);
        regionMarkersStep(scene.mapping, &scene.geometry, curves);

        const bool horizontal = c.mode < 2;
        const QPolygon firstBand =
            horizontal ? QPolygon({{0, 0}, {9, 0}, {9, 5}, {0, 5}}) : QPolygon({{5, 0}, {10, 0}, {10, 9}, {5, 9}});
        const QPolygon secondBand =
            horizontal ? QPolygon({{0, 4}, {10, 4}, {10, 6}, {0, 6}}) : QPolygon({{4, 0}, {6, 0}, {6, 10}, {4, 10}});
        EXPECT_EQ(scene.geometry.polygons, QList<QPolygon>({firstBand, secondBand}));
        EXPECT_EQ(scene.geometry.polygonColors, QList<QRgb>({firstBandColour, secondBandColour}));
        const QImage image = shown();
        const auto at = [&](int along, int across) {
            return horizontal ? image.pixel(along, across) : image.pixel(across, along);
        };
        // The contrast line at entry 3, the blue one at the last entry; the
        // far half of the image is outside both bands.
        EXPECT_EQ(at(3, c.across), opaque(c.contrast));
        EXPECT_EQ(at(9, c.across), opaque(blueMarker));
        EXPECT_EQ(at(6, c.across), opaque(c.fill));
        EXPECT_EQ(canvas->penColor() & 0xFFFFFF, lineColour);
        EXPECT_TRUE(canvas->isDashed());
    }
}

TEST_F(ScanCurveTest, theAScanDrawsItsMarkersWhenTheRecordAsks)
{
    useCanvas(10, 10);
    useTables({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    curves.fractions = {0.5, 0.0, 0.0, 2.0};
    const QVector<qint16> samples(10, 0);
    for (const bool markers : {false, true}) {
        canvas->clear();
        curves.markers = markers;
        aScanStep(scene.mapping, &scene.geometry, samples.constData(), samples.size(), &output, &outputCount, curves);
        EXPECT_EQ(shown().pixel(5, 2) == opaque(contrastLight), markers);
    }
}

} // namespace renderstepcurvetest
