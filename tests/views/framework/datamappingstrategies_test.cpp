// Layer points to pixels by the strategies of the view families: one table
// per strategy over layout modes 0 to 3 with the expectation computed from
// the scales and the rounding addend, the level-view clamps, divisions by 0
// and beams without an angle giving the no-pixel pair, the layer-range
// strategies reading points 0 and 3 of a real data-source layer, and a
// layer of fewer than four points raising with the lock given back.
#include "views/framework/datamapping.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/mappingconstants.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"

#include "common/loggederrors.h"
#include "document/openfilesfixture.h"

#include "mappingscene.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <cmath>
#include <exception>

namespace datamappingstrategiestest {

using hmi::param::ParamLocker;
using mappingconstants::levelsPerUnit;
using mappingconstants::noPixel;
using mappingconstants::unitsPerPercent;

constexpr double K = mappingconstants::roundingAddend;
// Width and height differ so that a strategy scaling or clamping by the wrong side gives another
// number: 0.75 of a range is 22 over the height of 30 but 30 over the width of 40.
constexpr int W = 40;
constexpr int H = 30;
// Marks a coordinate that a strategy left unwritten. Being negative, it also serves for the level
// past the table in the level-view cases, since qBound(0, -77, 29) gives the 0 expected there.
constexpr int unset = -77;

// Runs a strategy and returns what it wrote. Both outputs start at unset, so a strategy that
// returns without writing shows as (-77, -77) and not as a plausible pixel. The lock check follows
// the call directly, so a strategy that keeps the parameter lock fails in the test that called it.
QPoint pixelOf(const std::function<void(int *, int *)> &strategy)
{
    int x = unset;
    int y = unset;
    strategy(&x, &y);
    EXPECT_FALSE(hmi::param::ParamSys::isLockedByCurrentThread());
    return QPoint(x, y);
}

// A pair of the frame-direction result f and the sample-direction result s
// as a mode lays them out.
QPoint laidOut(int mode, int f, int s)
{
    // Modes 0 and 1 run frames along x, the others along y. A line result of 15 with a sample
    // result of 10 is (15, 10) in mode 1 and (10, 15) in mode 2.
    return mode <= 1 ? QPoint(f, s) : QPoint(s, f);
}

class StrategyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        scene.geometry.width = W;
        scene.geometry.height = H;
        PixelScale &p = scene.record.pixelScale;
        p.pixelsPerLine = 2.5f;
        p.linesPerPixel = 0.4f;
        p.samplesPerPixel = 4.0f;
        // The origins are not zero, to show how they enter: leafIntValueToPixel takes 3 off the
        // sample index, the source strategy adds it, and the line origin of 2 counts for the sound
        // path but not for leafIntValueToPixel.
        p.sampleOrigin = 3;
        p.lineOrigin = 2;
        scene.mapping.firstFrameIndex = 1;
        point.lineIndex = 7;
        point.sampleIndex = 43;
        point.sampleIndexSet = true;
        point.third = 12.0;
    }

    MappingScene scene;
    LayerPointPlace point;
};

TEST_F(StrategyTest, samplePixelStrategiesLayTheLineAndSampleOutByMode)
{
    const PixelScale &p = scene.record.pixelScale;
    for (int mode = 0; mode < 4; ++mode) {
        scene.geometry.layoutMode = mode;
        SCOPED_TRACE(mode);
        // The frame counts from firstFrameIndex: 7 - 1 = 6 lines over 0.4 lines per pixel is about
        // 15, to which the addend's share of a 2.5-pixel line and the addend itself come before
        // the cut to int.
        const int lp = int(K + (double(p.pixelsPerLine) * K + double(7 - 1) / p.linesPerPixel));
        const int sp = int(double(43 - 3) / p.samplesPerPixel + K);
        EXPECT_EQ(pixelOf([&](int *x, int *y) {
                      scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, false, 0.0);
                  }),
                  laidOut(mode, lp, sp));
        // The sample-index flag clear places the point at sample 0.
        point.sampleIndexSet = false;
        // Index 0 lies before the origin of 3, so the quotient is -0.75. The cast cuts toward
        // zero, so a sum still slightly below zero becomes 0 and not -1.
        const int sp0 = int(double(0 - 3) / p.samplesPerPixel + K);
        EXPECT_EQ(pixelOf([&](int *x, int *y) {
                      scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, false, 0.0);
                  }),
                  laidOut(mode, lp, sp0));
        point.sampleIndexSet = true;
        // The alternate scale: the third coordinate over the file's divisor.
        const int across = int(12.0 / 16.0 * (mode <= 1 ? H : W));
        // 12 of 16 is 0.75 of the extent across the frames: 22.5, cut to 22, over the height in
        // modes 0 and 1, and 30 over the width in modes 2 and 3. No addend is used here.
        EXPECT_EQ(pixelOf([&](int *x, int *y) {
                      scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, true, 16.0);
                  }),
                  laidOut(mode, lp, across));
        EXPECT_EQ(
            pixelOf([&](int *x, int *y) { scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, true, 0.0); }),
            noPixel);

        // The source strategy counts from the start index, lines as they are.
        scene.geometry.startIndex = 5;
        // The origin is added and the start index taken off: 43 + 3 - 5 = 41, over 4 samples per
        // pixel 10.25 before the addend. The line index 7 goes out unscaled.
        const int source = int(double(43 + 3 - 5) / p.samplesPerPixel + K);
        EXPECT_EQ(pixelOf([&](int *x, int *y) { scene.mapping.sourceValueToPixel(point, scene.geometry, x, y); }),
                  laidOut(mode, 7, source));
        scene.geometry.startIndex = 0;
    }
    // Modes 4 and above write nothing, but the source strategy lays them
    // out as mode 2.
    scene.geometry.layoutMode = 5;
    // Mode 5 leaves both outputs as the caller set them, so a caller has to initialise them to get
    // a defined result.
    EXPECT_EQ(
        pixelOf([&](int *x, int *y) { scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, false, 0.0); }),
        QPoint(unset, unset));
    scene.geometry.layoutMode = 2;
    const QPoint modeTwo =
        pixelOf([&](int *x, int *y) { scene.mapping.sourceValueToPixel(point, scene.geometry, x, y); });
    scene.geometry.layoutMode = 5;
    EXPECT_EQ(pixelOf([&](int *x, int *y) { scene.mapping.sourceValueToPixel(point, scene.geometry, x, y); }), modeTwo);
    // No scale: the no-pixel pair.
    scene.geometry.layoutMode = 0;
    scene.record.pixelScale.samplesPerPixel = 0.0f;
    EXPECT_EQ(
        pixelOf([&](int *x, int *y) { scene.mapping.leafIntValueToPixel(point, scene.geometry, x, y, false, 0.0); }),
        noPixel);
}

TEST_F(StrategyTest, theSoundPathFollowsTheBeamAngle)
{
    const PixelScale &p = scene.record.pixelScale;
    DataMapping &m = scene.mapping;
    m.beamAngles = {0.0f, 0.5f, 1.0f};
    m.beamCount = 3;
    m.sampleStart = 2.0f;
    m.sampleEnd = 42.0f;
    m.sampleCount = 200;
    // Which angle applies depends on three fields. Source kind 4 and a beam count of 1 both take
    // the first angle although beam 2 has one of its own, and an index outside the three angles
    // gives the no-pixel pair.
    const struct
    {
        const char *what;
        qint32 sourceKind;
        quint32 beamCount;
        qint32 beam;
        float angle; // that applies; NaN for none
    } cases[] = {
        {"the point's beam", 0, 3, 2, 1.0f},
        {"numbered beams take the first", 4, 3, 2, 0.0f},
        {"a single beam takes the first", 0, 1, 2, 0.0f},
        {"a beam beyond the angles", 0, 3, 3, NAN},
        {"a negative beam", 0, 3, -1, NAN},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m.sourceKind = c.sourceKind;
        m.beamCount = c.beamCount;
        point.beamIndex = c.beam;
        for (int mode = 0; mode < 4; ++mode) {
            scene.geometry.layoutMode = mode;
            QPoint want = noPixel;
            if (!std::isnan(c.angle)) {
                // The third coordinate over the cosine is the length along the beam. At angle 0
                // that is 12, hence sample (12 - 2) / 40 * 200 = 50; at angle 1 it is about 22.21,
                // hence sample 101. The sample is cut to a whole index before it is scaled to
                // pixels, so the fraction has to go at this step.
                const int sample = int((12.0 / std::cos(double(c.angle)) - 2.0) / 40.0 * 200);
                const int sp = int(double(sample - 3) / p.samplesPerPixel + K);
                const int lp = int(K + (double(7 - 1 - 2) / p.linesPerPixel + double(p.pixelsPerLine) * K));
                want = laidOut(mode, lp, sp);
            }
            EXPECT_EQ(pixelOf([&](int *x, int *y) { m.leafValueToPixel(point, scene.geometry, x, y); }), want) << mode;
        }
    }
}

TEST_F(StrategyTest, levelViewsClampTheirLookupsIntoTheImage)
{
    // Sample j at pixel 2 j; level v at pixel 40 - v / 100 (5000 levels in
    // the table): small levels land below the image, large ones above it.
    for (int j = 0; j < 12; ++j)
        scene.geometry.sampleTable.append(2 * j);
    for (int v = 0; v < 5000; ++v)
        scene.geometry.levelTable.append(40 - v / 100);
    scene.record.levelViewScale.firstSample = 2;
    scene.record.levelViewScale.leadingSamples = 3;
    const auto levelPixel = [](double amplitude) {
        return 40 - qRound(amplitude * levelsPerUnit * unitsPerPercent) / 100;
    };
    // The table index is firstSample + sample + leadingSamples, without the last when excluded: 2
    // + 4 + 3 = 9 gives pixel 18, and 2 + 4 = 6 gives 12. Sample -20 makes the index negative and
    // ends at pixel 0, while sample 30 runs past the 12 entries and ends at the far edge.
    const struct
    {
        const char *what;
        qint32 sample;
        bool exclude;
        double amplitude;
        int along;  // sample direction; -1 past the table
        int across; // level direction, before the clamp; unset for none
    } cases[] = {
        {"inside", 4, false, 10.0, 2 * (2 + 4 + 3), levelPixel(10.0)},
        {"without the leading samples", 4, true, 10.0, 2 * (2 + 4), levelPixel(10.0)},
        {"a level below the image", 1, false, 0.0, 2 * 6, levelPixel(0.0)},
        {"a level above the image", 1, false, 28.0, 2 * 6, levelPixel(28.0)},
        {"a sample past the table", 30, false, 10.0, -1, levelPixel(10.0)},
        {"a negative sample", -20, false, 10.0, 0, levelPixel(10.0)},
        {"a level past the table", 1, false, 99.0, 2 * 6, unset},
    };
    // Without these checks the two clamp cases could pass with levels that lie inside the image,
    // for instance after a change of the unit constants.
    ASSERT_GT(levelPixel(0.0), H - 1);
    ASSERT_LT(levelPixel(28.0), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        point.sampleIndex = c.sample;
        point.level = c.amplitude;
        scene.geometry.layoutMode = 0;
        const QPoint alpha = pixelOf(
            [&](int *x, int *y) { DataMapping::beamValueToPixelAlpha(point, scene.geometry, x, y, c.exclude); });
        EXPECT_EQ(alpha.x(), c.along < 0 ? W - 1 : c.along);
        EXPECT_EQ(alpha.y(), qBound(0, c.across, H - 1));
        scene.geometry.layoutMode = 2;
        const QPoint plain =
            pixelOf([&](int *x, int *y) { DataMapping::beamValueToPixel(point, scene.geometry, x, y, c.exclude); });
        EXPECT_EQ(plain.y(), c.along < 0 ? H - 1 : c.along);
        EXPECT_EQ(plain.x(), qBound(0, c.across, W - 1));
    }
}

TEST_F(StrategyTest, worldUnitsIgnoreTheMode)
{
    scene.geometry.unitsPerPixelX = 0.5;
    scene.geometry.unitsPerPixelY = 0.25;
    scene.geometry.horizontalOffset = 3;
    scene.geometry.verticalOffset = -2;
    point.first = 4.2;
    point.third = 1.3;
    // Mode 6 lies outside the four layouts, yet the pair is written as in the others: x is 4.2 /
    // 0.5 - 3 = 5.4 and y is 1.3 / 0.25 + 2 = 7.2 before the addend. Offsets are subtracted, so -2
    // raises y.
    for (int mode : {0, 2, 6}) {
        scene.geometry.layoutMode = mode;
        EXPECT_EQ(pixelOf([&](int *x, int *y) { DataMapping::worldValueToPixel(point, scene.geometry, x, y); }),
                  QPoint(int(4.2 / 0.5 - 3 + K), int(K + (1.3 / 0.25 + 2))));
    }
    scene.geometry.unitsPerPixelY = 0.0;
    EXPECT_EQ(pixelOf([&](int *x, int *y) { DataMapping::worldValueToPixel(point, scene.geometry, x, y); }), noPixel);
}

} // namespace datamappingstrategiestest

namespace datamappingstrategiestest {

// A view of an open file whose data-source layer has the given number of
// points, placed at the given coordinates.
class LayerStrategyTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        // Held to the end of SetUp, since file, scan, view and layer are built in several steps.
        // The test bodies then start without it, as their lock checks require.
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        auto *view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        view->setScanKey(scan->objectName());
        view->setScan(scan);
        hmi::param::ParamList *layers = file->liveDataSource()->cursors();
        layers->takeSnapshot();
        layer = new LayerProperties(layers, QStringLiteral("source"), -1, 0, AxisPair(), view->objectName());
        layers->commitStructure();
        view->masterCursor()->setTargetName(layer->objectName());
        scene.mapping.fileKey = file->objectName();
        scene.mapping.scanKey = scan->objectName();
        scene.mapping.viewKey = view->objectName();
        scene.geometry.width = W;
        scene.geometry.height = H;
        scene.record.pixelScale.pixelsPerLine = 2.5f;
        scene.mapping.firstFrameIndex = 1;
    }

    // Points at (x, z) = (2 + 3i, 5 + 4i), or all at the first place; the
    // place each point took.
    void placePoints(int count, bool apart = true)
    {
        ParamLocker locker;
        layer->pointCount()->resize(count);
        for (int i = 0; i < count; ++i)
            layer->point(i)->setCoordinates(2.0 + (apart ? 3 * i : 0), 0.0, 5.0 + (apart ? 4 * i : 0));
        // The records are read back after the commit, because the expectations must rest on the
        // coordinates the points took and not on those asked for. The logged error belongs to this
        // setup and is taken here.
        hmi::param::ParamSys::commitOrRejectPending();
        EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
        for (int i = 0; i < count; ++i)
            places.append(layer->point(i)->record());
    }

    FileNode *file = nullptr;
    LayerProperties *layer = nullptr;
    MappingScene scene;
    QVector<CursorPointRecord> places;
};

TEST_F(LayerStrategyTest, layerRangeStrategiesReadPointsZeroAndThree)
{
    placePoints(4);
    const double firstLow = places[0].x, firstHigh = places[3].x;
    const double thirdLow = places[0].z, thirdHigh = places[3].z;
    ASSERT_NE(firstLow, firstHigh);
    ASSERT_NE(thirdLow, thirdHigh);
    LayerPointPlace point;
    point.lineIndex = 9;
    // A quarter of the way in x and three quarters in z, so that a strategy reading the wrong
    // coordinate gives another pixel. With the points where they were asked for, x runs from 2 to
    // 11 and z from 5 to 17, which makes these 4.25 and 14.
    point.first = firstLow + 0.25 * (firstHigh - firstLow);
    point.third = thirdLow + 0.75 * (thirdHigh - thirdLow);
    const float ppl = scene.record.pixelScale.pixelsPerLine;
    const int scaledLine = int(double(float(9 - 1) * ppl) + double(ppl) * K + K);
    const struct
    {
        const char *what;
        // Pointers to members let one loop drive the four strategies, which differ in the
        // coordinate they read and in whether the line is scaled or passed through as 9.
        void (DataMapping::*strategy)(const LayerPointPlace &, const ViewGeometry &, int *, int *) const;
        bool firstCoordinate;
        bool scaled;
    } cases[] = {
        {"scan values", &DataMapping::scanValueToPixel, false, true},
        {"geometry values", &DataMapping::geometryValueToPixel, true, true},
        {"kilo", &DataMapping::valueToPixelKilo, false, false},
        {"lima", &DataMapping::valueToPixelLima, true, false},
    };
    for (const auto &c : cases) {
        for (int mode = 0; mode < 4; ++mode) {
            scene.geometry.layoutMode = mode;
            const double g = c.firstCoordinate ? 0.25 : 0.75;
            const int along = int(g * (mode <= 1 ? H : W));
            const QPoint want = laidOut(mode, c.scaled ? scaledLine : 9, along);
            EXPECT_EQ(pixelOf([&](int *x, int *y) { (scene.mapping.*c.strategy)(point, scene.geometry, x, y); }), want)
                << c.what << " mode " << mode;
        }
    }
    // The ends of the range: the first point at 0, the fourth at the full
    // height.
    scene.geometry.layoutMode = 0;
    // The upper end gives 30, one past the last row of 29: this strategy does not clamp as the
    // level views do, so a caller must expect a pixel outside the image.
    point.third = thirdLow;
    EXPECT_EQ(pixelOf([&](int *x, int *y) { scene.mapping.scanValueToPixel(point, scene.geometry, x, y); }).y(), 0);
    point.third = thirdHigh;
    EXPECT_EQ(pixelOf([&](int *x, int *y) { scene.mapping.scanValueToPixel(point, scene.geometry, x, y); }).y(), H);
}

TEST_F(LayerStrategyTest, anEmptyLayerRangeGivesNoPixel)
{
    placePoints(4, false);
    ASSERT_EQ(places[0].z, places[3].z);
    LayerPointPlace point;
    point.third = places[0].z;
    for (int mode = 0; mode < 4; ++mode) {
        scene.geometry.layoutMode = mode;
        EXPECT_EQ(pixelOf([&](int *x, int *y) { scene.mapping.scanValueToPixel(point, scene.geometry, x, y); }),
                  noPixel)
            << mode;
    }
}

TEST_F(LayerStrategyTest, theSourceItemRangeIsTheThirdCoordinateOfPointsZeroAndOne)
{
    placePoints(2);
    ASSERT_NE(places[0].z, places[1].z);
    float low = 0.0f, high = 0.0f;
    scene.mapping.sourceItemRange(&low, &high);
    EXPECT_EQ(low, float(places[0].z));
    EXPECT_EQ(high, float(places[1].z));
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    scene.mapping.viewKey = QStringLiteral("absent");
    // The failed lookup of the view leaves by an exception, and the lock must be given back on
    // that way out too.
    EXPECT_ANY_THROW(scene.mapping.sourceItemRange(&low, &high));
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
}

TEST_F(LayerStrategyTest, aLayerOfFewerThanFourPointsRaisesWithTheLockGivenBack)
{
    placePoints(3);
    const LayerPointPlace point;
    bool raised = false;
    // A layer of three points has no index 3. The call is made directly and not through pixelOf,
    // so that the exception can be caught and the lock looked at after the unwinding.
    try {
        int x = 0, y = 0;
        scene.mapping.scanValueToPixel(point, scene.geometry, &x, &y);
    } catch (const std::exception &) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
}

} // namespace datamappingstrategiestest
