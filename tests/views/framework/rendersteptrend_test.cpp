// The trend curves on small canvases: a segment per frame from the last
// frame's pixels in two passes (wide white, then the curve's colour), the
// value each colour shows, curves switched off by a negative colour, the
// position of a scan with a single position, the swapped layouts, and the
// curves over a list of records with missing ones.
#include "views/framework/curveconstants.h"
#include "views/framework/rendersteptrend.h"

#include "curvestepscene.h"

namespace rendersteptrendtest {

using namespace curveconstants;

constexpr QRgb colours[4] = {0x0000C0, 0x00C000, 0xC00000, 0xC0C000};

class TrendStepTest : public CurveStepTest
{
protected:
    void SetUp() override
    {
        CurveStepTest::SetUp();
        useCanvas(10, 40);
        DataMapping &m = scene.mapping;
        m.frameCount = 5;
        m.scanAxisStart = 0.0;
        m.scanAxisStep = 1.0;
        m.scanAxisEnd = 4.0;
        curves.fullScale = 100.0;
        scene.geometry.trendColors = {qint32(colours[0]), qint32(colours[1]), qint32(colours[2]), qint32(colours[3])};
    }
};

TEST_F(TrendStepTest, drawsEachCurveOverAWideWhiteStrokeAndKeepsItsPixels)
{
    // V1..V4; curve 1 shows V4, curves 2 to 4 show V1 to V3.
    const TrendValues values{{25, 50, 75, 10}};
    const int rows[4] = {4, 10, 20, 30}; // value x 40 / 100
    const struct
    {
        const char *what;
        std::array<qint32, 4> colourOn; // 1 on, 0 off
    } cases[] = {
        {"all curves", {{1, 1, 1, 1}}},
        {"the second curve off", {{1, 0, 1, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        canvas->clear();
        for (int k = 0; k < 4; ++k)
            scene.geometry.trendColors[k] = c.colourOn[k] ? qint32(colours[k]) : -1;
        scene.mapping.scanAxisPosition = 3.0; // cell 3
        curves.storedPosition = 1;
        curves.storedPixels = {rows[0], rows[1], rows[2], rows[3]};
        trendCurvesStep(scene.mapping, &scene.geometry, values, &curves);
        // Cells of 10 / 5 pixels: the segment runs from x = 3 to x = 7.
        const QImage image = shown();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(image.pixel(5, rows[k]), c.colourOn[k] ? opaque(colours[k]) : ground) << k;
            EXPECT_EQ(image.pixel(5, rows[k] - 2), c.colourOn[k] ? opaque(trendUnderColour) : ground) << k;
            EXPECT_EQ(image.pixel(0, rows[k]), ground) << k;
        }
        EXPECT_EQ(curves.storedPosition, 3);
        EXPECT_EQ(curves.storedPixels, (std::array<int, 4>{{rows[0], rows[1], rows[2], rows[3]}}));
    }
}

TEST_F(TrendStepTest, allCurvesOffOrNoScaleDrawAndKeepNothing)
{
    const TrendValues values{{25, 50, 75, 10}};
    for (const bool noScale : {false, true}) {
        canvas->clear();
        if (noScale)
            curves.fullScale = 0.0;
        else
            scene.geometry.trendColors = {-1, -1, -1, -1};
        scene.mapping.scanAxisPosition = 3.0;
        curves.storedPosition = 1;
        curves.storedPixels = {1, 2, 3, 4};
        trendCurvesStep(scene.mapping, &scene.geometry, values, &curves);
        EXPECT_EQ(drawnPixels(shown()), 0);
        EXPECT_EQ(curves.storedPosition, 1);
        EXPECT_EQ(curves.storedPixels, (std::array<int, 4>{{1, 2, 3, 4}}));
    }
}

TEST_F(TrendStepTest, aSingleScanPositionUsesTheRecordsPositionsAndShare)
{
    scene.mapping.frameCount = 1;
    curves.fraction = 0.5; // the full scale spans half the height
    const struct
    {
        int positionCount, positionOffset;
        int stored;
    } cases[] = {
        {3, 0, 3},
        {0, 0, 1},
        // Wider than the image: the image width less the offset.
        {12, 4, 10 - 4},
    };
    for (const auto &c : cases) {
        curves.positionCount = c.positionCount;
        curves.positionOffset = c.positionOffset;
        curves.storedPosition = 0;
        const TrendValues values{{4, 0, 0, 10}};
        trendCurvesStep(scene.mapping, &scene.geometry, values, &curves);
        EXPECT_EQ(curves.storedPosition, c.stored) << c.positionCount;
        // Full scale 0.5 x 40 = 20 units over 40 rows.
        EXPECT_EQ(curves.storedPixels[0], 20);
        EXPECT_EQ(curves.storedPixels[1], 8);
    }
}

TEST_F(TrendStepTest, verticalLayoutsSwapTheSegments)
{
    useCanvas(40, 10);
    scene.geometry.layoutMode = 2;
    scene.geometry.trendColors = {qint32(colours[0]), -1, -1, -1};
    scene.mapping.scanAxisPosition = 3.0;
    curves.storedPosition = 1;
    curves.storedPixels = {10, 0, 0, 0};
    trendCurvesStep(scene.mapping, &scene.geometry, TrendValues{{0, 0, 0, 25}}, &curves);
    // Values across the width (40 / 100 per unit), cells along the height.
    const QImage image = shown();
    EXPECT_EQ(image.pixel(10, 5), opaque(colours[0]));
    EXPECT_EQ(image.pixel(5, 1), ground);
}

TEST_F(TrendStepTest, drawsTheRecordsAcrossThePictureSkippingMissingOnes)
{
    scene.geometry.trendColors = {qint32(colours[0]), -1, -1, -1};
    const std::optional<TrendValues> level{TrendValues{{0, 0, 0, 50}}}; // row 20
    const QVector<std::optional<TrendValues>> records{level, std::nullopt, level, std::nullopt, std::nullopt};
    trendRecordsStep(scene.mapping, &scene.geometry, records, curves);
    // Pitch 10 / 5: records 0 and 2 stand at x = 1 and x = 5; the missing
    // one between them keeps the curve going.
    QImage image = shown();
    EXPECT_EQ(image.pixel(3, 20), opaque(colours[0]));
    EXPECT_EQ(image.pixel(3, 18), opaque(trendUnderColour));
    EXPECT_EQ(image.pixel(8, 20), ground);

    canvas->clear();
    trendRecordsStep(scene.mapping, &scene.geometry, {std::nullopt, std::nullopt}, curves);
    EXPECT_EQ(drawnPixels(shown()), 0);
}

} // namespace rendersteptrendtest
