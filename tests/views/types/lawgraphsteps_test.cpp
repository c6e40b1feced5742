// The render steps of the focal-law graph views: the value of each law's
// band (codes passed over, the first of equals, a band of zeros, bands
// outside the frame) and the curve through the values, which a scan of one
// law or an empty level range leaves undrawn.
#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewfamilyecho.h"
#include "views/types/lawgraphsteps.h"

#include "document/frames/framesamplelist.h"
#include "document/frames/sampleblock.h"

#include <QImage>
#include <QObject>

#include <mutex>

#include <gtest/gtest.h>

namespace lawgraphstepstest {

// A band of the positions first to last of one law of n samples.
FrameSampleList band(int law, int first, int last, int n)
{
    return FrameSampleList(HViewFamilyEcho::bandPositions(law, first, last, n));
}

TEST(BandValuesTest, eachLawTakesTheFirstStrongestSampleOfItsBandAndNoCode)
{
    constexpr int n = 8;
    // Law 0: a code above every echo; law 1: two equal peaks, the second
    // negative; law 2: zeros; law 3: codes only.
    const QVector<qint16> frame = {10,     0x7FF2, 300,    20,   0x7FF3, 0, 0, 0, //
                                   5,      700,    6,      -700, 7,      0, 0, 0, //
                                   0,      0,      0,      0,    0,      0, 0, 0, //
                                   0x7FF2, 0x7FF3, 0x7FF2, 0,    0,      0, 0, 0};
    SampleBlock block = SampleBlock::owning(quint32(frame.size()), 0, 0, 0);
    std::copy(frame.cbegin(), frame.cend(), block.mutableSamples());
    struct Case
    {
        const char *what;
        FrameSampleList band;
        qint16 value;
        qint32 position;
    };
    const Case cases[] = {
        {"a code is not the peak", band(0, 0, 4, n), 300, 2},
        {"the first of equal magnitudes", band(1, 0, 4, n), 700, n + 1},
        {"-700 counts as 700", band(1, 2, 4, n), 700, n + 3},
        {"a band of zeros: its first zero", band(2, 1, 5, n), 0, 2 * n + 1},
        {"codes only", band(3, 0, 2, n), 0, -1},
        {"no samples", FrameSampleList(), 0, -1},
        {"beyond the frame", band(4, 0, 4, n), 0, -1},
        {"a list of other positions", FrameSampleList(QVector<QPair<qint32, qint32>>{{n + 1, 1}, {n + 5, 5}}), 700,
         n + 1},
    };
    QList<FrameSampleList> bands;
    for (const Case &c : cases)
        bands.append(c.band);
    QVector<qint16> values{1, 2};
    QVector<qint32> positions;
    lawgraphsteps::bandValues(block, bands, values, positions);
    ASSERT_EQ(values.size(), bands.size());
    ASSERT_EQ(positions.size(), bands.size());
    for (int i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(values.at(i), cases[i].value);
        EXPECT_EQ(positions.at(i), cases[i].position);
    }
}

class LawCurveTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 21;
    static constexpr int kHeight = 41;
    static constexpr QRgb kPen = 0xFF10E020;

    void layOut(int laws)
    {
        geometry.width = kWidth;
        geometry.height = kHeight;
        geometry.firstIndex = 0;
        geometry.lastIndex = laws - 1;
        geometry.valueLow = 0;
        geometry.valueHigh = ViewGeometry::fullScaleLevel;
        geometry.scale = &record;
        geometry.canvas = &canvas;
        mapping.beamCount = quint32(laws);
        ImageBuffer::setLineLevelScale(mapping, &geometry);
        ImageBuffer::buildReversedLineTable(mapping, &geometry);
        canvas.setFillColor(0xFF000000);
        canvas.clear();
        canvas.setPen(kPen, 1, false);
    }

    QImage picture()
    {
        std::lock_guard<DrawingCanvas> locker(canvas);
        return canvas.image()->copy();
    }

    // The row of a sample magnitude, from the scales alone.
    static int rowOf(int magnitude)
    {
        const float perLevel = float(kHeight - 1) / float(ViewGeometry::fullScaleLevel);
        return int(float(ViewGeometry::fullScaleLevel - (magnitude >> lawgraphsteps::levelShift) - 1) * perLevel);
    }

    QObject owner;
    ScaleRecord record;
    ViewGeometry geometry;
    DataMapping mapping;
    DrawingCanvas canvas{&owner, kWidth, kHeight};
};

TEST_F(LawCurveTest, theCurveJoinsTheLawsThatHaveValuesColumnByColumn)
{
    layOut(5);
    const QVector<qint16> values = {4000, 20000, 0, 12000, 30000};
    // Law 2 has no value: the curve breaks around it.
    const QVector<qint32> positions = {1, 9, -1, 25, 33};
    lawgraphsteps::lawCurve(geometry, values, positions);
    const QImage image = picture();
    const int step = (kWidth - 1) / 4;
    for (int law : {0, 1, 3, 4})
        EXPECT_EQ(image.pixel(law * step, rowOf(values.at(law))), kPen) << law;
    // Every column from law 0 to law 1 is drawn, and none between law 1
    // and law 3.
    for (int x = 0; x <= step; ++x) {
        int drawn = 0;
        for (int y = 0; y < kHeight; ++y)
            drawn += image.pixel(x, y) == kPen;
        EXPECT_GT(drawn, 0) << x;
    }
    for (int x = step + 1; x < 3 * step; ++x)
        for (int y = 0; y < kHeight; ++y)
            ASSERT_NE(image.pixel(x, y), kPen) << x << ", " << y;
}

TEST_F(LawCurveTest, aScanOfOneLawOrAnEmptyLevelRangeDrawsNothing)
{
    for (const bool oneLaw : {true, false}) {
        SCOPED_TRACE(oneLaw);
        layOut(oneLaw ? 1 : 3);
        if (!oneLaw) {
            geometry.valueHigh = geometry.valueLow;
            ImageBuffer::setLineLevelScale(mapping, &geometry);
        }
        EXPECT_EQ(oneLaw ? record.lineLevelScale.pixelsPerLine : record.lineLevelScale.pixelsPerLevel, 0.0f)
            << "no extent, no scale";
        lawgraphsteps::lawCurve(geometry, {9000, 9000, 9000}, {0, 1, 2});
        const QImage image = picture();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_NE(image.pixel(x, y), kPen) << x << ", " << y;
    }
}

} // namespace lawgraphstepstest
