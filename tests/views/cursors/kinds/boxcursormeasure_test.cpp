// A box on the C-scan of the view tests' data file measures the samples
// inside it after every rendering: its readings and its annotation-table
// column follow the peaks it holds, and a box over no valid sample leaves
// every reading not available.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../../types/cscanviewfixture.h"

#include "rectangleboxlayer.h"

#include "config/views/referenceleaf.h"

#include "views/framework/renderstagekind.h"

#include <cmath>

#include "param/core/param.h"

#include <QCoreApplication>

namespace boxcursormeasuretest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class BoxOnCScanTest : public CScanViewTest
{
protected:
    void SetUp() override
    {
        CScanViewTest::SetUp();
        RectangleBoxCursor::registerKind();
        makeCScan();
        renderCScan();
        boxKey = cscan->cursorManager().addCursor(RectangleBoxCursor::kind, -1);
        ASSERT_FALSE(boxKey.isEmpty());
    }

    void TearDown() override
    {
        cscan.reset();
        HViewCursorManager::registerKind(RectangleBoxCursor::kind, nullptr);
        CScanViewTest::TearDown();
    }

    RegionCursorProperties *boxLayer() { return rectanglebox::layerOf(file, boxKey); }

    void placeBox(double scan0, double x0, double scan1, double x1)
    {
        rectanglebox::place(boxLayer(), scan0, x0, scan1, x1);
    }

    // Renders again and lets the cursors take the new blocks.
    void measure()
    {
        renderCScan();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    BoxCursor *boxCursor()
    {
        HViewCursorManager &cursors = cscan->cursorManager();
        return dynamic_cast<BoxCursor *>(cursors.cursorAt(cursors.indexOfCursor(boxKey)));
    }

    QString boxKey;
};

TEST_F(BoxOnCScanTest, theLargestAmplitudeIsThePeakOfTheBeamInsideTheBox)
{
    struct Case
    {
        const char *what;
        int beam;
    };
    // Around each beam's x, over frames 10 to 14 of the line.
    for (const Case &c : {Case{"beam 2", 2}, Case{"beam 1", 1}, Case{"beam 3", 3}}) {
        SCOPED_TRACE(c.what);
        const double x = c.beam * kBeamPitch;
        placeBox(10.0 * kAxisStep, x - 0.5, 14.0 * kAxisStep, x + 0.5);
        measure();
        ParamLocker locker;
        RegionCursorProperties *box = boxLayer();
        const double expected = peakLevel(c.beam) * 100.0 / 32768.0;
        rectanglebox::expectLargestAmplitude(box, expected);
        // Every sample inside is the beam's peak: no spread.
        EXPECT_NEAR(box->peakValueB()->value(), expected, 1e-9);
        EXPECT_NEAR(box->peakValueC()->value(), 0.0, 1e-9);
    }
}

TEST_F(BoxOnCScanTest, aMeasurementWithoutAValidSampleLeavesEveryReadingNotAvailable)
{
    // First on beam 2, so that the readings were set once.
    placeBox(10.0 * kAxisStep, 2 * kBeamPitch - 0.5, 14.0 * kAxisStep, 2 * kBeamPitch + 0.5);
    measure();
    BoxCursor *cursor = boxCursor();
    ASSERT_NE(cursor, nullptr);
    const SampleBlock reserved = SampleBlock::owning(4, 0x7FF5, 0, 0);
    cursor->publishReadings({reserved}, GateStageKind, boxregion::RegionStatistics(), boxregion::ZoneResult(), false,
                            kSamples);
    ParamLocker locker;
    RegionCursorProperties *box = boxLayer();
    EXPECT_TRUE(box->peakAmplitude()->isNotAvailable());
    EXPECT_TRUE(box->peakAmplitudeDb()->isNotAvailable());
    EXPECT_TRUE(box->secondAmplitude()->isNotAvailable());
    EXPECT_TRUE(box->peakValueA()->isNotAvailable());
    EXPECT_TRUE(box->peakValueB()->isNotAvailable());
    EXPECT_TRUE(box->peakValueC()->isNotAvailable());
    EXPECT_TRUE(box->boxValue()->isNotAvailable());
    EXPECT_EQ(box->columnTextH(), QLatin1String(RegionCursorProperties::placeholderText));
}

TEST_F(BoxOnCScanTest, theMaximumIsPublishedAsTheFirstMeasurementPointByDataKind)
{
    BoxCursor *cursor = boxCursor();
    ASSERT_NE(cursor, nullptr);
    {
        ParamLocker locker;
        ASSERT_TRUE(isReferenceLeafUnset(*cscan->viewParams()->referenceCursor()))
            << "kind 4 publishes the thickness record";
    }
    // Rows of the gathered lines (3) and of the gate detections (4), the
    // maximum at sample 1: its first index is beam 2's sample 5 of 64 on
    // the line, beam 2 with a span of start and end index of 7 on the gate
    // detections.
    SampleBlock lines = SampleBlock::owning(2, 0, 0, 0);
    lines.setSourceIndices({0, 2 * kSamples + 5});
    SampleBlock gates = SampleBlock::owning(2, 0, 0, 0);
    gates.setSourceIndices({0, 2});
    gates.setGateIndices(3, 10, 1);
    SampleBlock ascan = SampleBlock::owning(32, 0, 0, 0);
    const qint16 half = 16384;
    struct Case
    {
        const char *what;
        int dataKind;
        SampleBlock block;
        std::array<int, 2> maxIndex;
        int sampleIndex;
        int beamIndex;
    };
    const Case cases[] = {
        {"lines: sample and beam of the first index", 3, lines, {0, 1}, 5, 2},
        {"gate detections: thickness and beam", 4, gates, {0, 1}, 7, 2},
        // Sample 8 of 32 is sample 16 of the scan's 64.
        {"A-scan: the sample rescaled to the scan's", 1, ascan, {0, 8}, 16, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        boxregion::RegionStatistics statistics;
        statistics.count = 1;
        statistics.maxIndex = c.maxIndex;
        statistics.minIndex = c.maxIndex;
        statistics.maxValue = statistics.minValue = half;
        boxregion::ZoneResult zone;
        cursor->publishReadings({c.block}, c.dataKind, statistics, zone, false, kSamples);
        ParamLocker locker;
        RegionCursorProperties *box = boxLayer();
        EXPECT_EQ(box->peakPoint()->sampleIndex()->integerValue(), c.sampleIndex);
        if (c.beamIndex >= 0) {
            EXPECT_EQ(box->peakPoint()->beamIndex()->integerValue(), c.beamIndex);
        }
        EXPECT_DOUBLE_EQ(box->peakPoint()->amplitude()->value(), 50.0);
        EXPECT_DOUBLE_EQ(box->peakAmplitude()->value(), 50.0);
    }
}

TEST_F(BoxOnCScanTest, gateDetectionsOnAViewWithAReferencePublishTheDepthOfTheBeam)
{
    BoxCursor *cursor = boxCursor();
    ASSERT_NE(cursor, nullptr);
    {
        ParamLocker locker;
        cscan->viewParams()->referenceCursor()->setTargetName(keyOf(master));
        ASSERT_FALSE(isReferenceLeafUnset(*cscan->viewParams()->referenceCursor()));
    }
    // Beam 2 enters at x = 4 and runs straight down to kBeamDepth over the
    // scan's 64 samples: a span of 7 samples, taken by its size, lies 7 / 64
    // of the way down.
    SampleBlock gates = SampleBlock::owning(2, 0, 0, 0);
    gates.setSourceIndices({0, 2});
    gates.setGateIndices(10, 3, 1);
    boxregion::RegionStatistics statistics;
    statistics.count = 1;
    statistics.maxIndex = statistics.minIndex = {0, 1};
    statistics.maxValue = statistics.minValue = 16384;
    cursor->publishReadings({gates}, GateStageKind, statistics, boxregion::ZoneResult(), false, kSamples);
    ParamLocker locker;
    RegionCursorProperties *box = boxLayer();
    const double sampleDepth = kBeamDepth / kSamples;
    EXPECT_NEAR(box->peakPoint()->dataCoordinates()->firstValue(), 2 * kBeamPitch, 1e-9);
    EXPECT_NEAR(box->peakPoint()->dataCoordinates()->thirdValue(), 7.0 * sampleDepth, sampleDepth);
    EXPECT_DOUBLE_EQ(box->peakPoint()->amplitude()->value(), 50.0);
}

TEST_F(BoxOnCScanTest, readingsAndExtentsThatAreNotFiniteAreNotStored)
{
    BoxCursor *cursor = boxCursor();
    ASSERT_NE(cursor, nullptr);
    boxregion::RegionStatistics statistics;
    statistics.count = 1;
    statistics.maxValue = statistics.minValue = 1000;
    statistics.meanPercent = std::nan("");
    statistics.stdDevPercent = HUGE_VAL;
    boxregion::ZoneResult zone;
    zone.x1 = std::nan("");
    zone.x2 = 1.0;
    zone.y1 = 0.0;
    zone.y2 = 1.0;
    zone.zoneArea = HUGE_VAL;
    SampleBlock row = SampleBlock::owning(1, 1000, 0, 0);
    cursor->publishReadings({row}, 0, statistics, zone, false, kSamples);
    ParamLocker locker;
    RegionCursorProperties *box = boxLayer();
    EXPECT_FALSE(box->peakAmplitude()->isNotAvailable());
    EXPECT_TRUE(box->peakValueB()->isNotAvailable());
    EXPECT_TRUE(box->peakValueC()->isNotAvailable());
    EXPECT_TRUE(box->peakValueA()->isNotAvailable());
    EXPECT_TRUE(box->rangeAStart()->isNotAvailable());
    EXPECT_TRUE(box->rangeBStart()->isNotAvailable());
}

} // namespace boxcursormeasuretest
