// The line sample map of a real view on a scan of beams, whose data source
// is a box cursor of another view: the samples inside the box once it has
// an extent, with the geometry's range across the lines, and nothing of the
// decoder touched without a box.
#include "../cursors/testcursor.h"

#include "document/live/livedatasource.h"
#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include <cmath>

using hmi::param::ParamLocker;

namespace hviewlinesamplemaptest {

// A view that counts the calls of its mapping hook.
class CountingView : public TestView
{
public:
    CountingView(const QString &fileKey, const QString &scanKey, const QString &dataSource, int viewType)
        : TestView(fileKey, scanKey, dataSource, viewType)
    {
        setMappingHook(static_cast<MappingOperation>(&CountingView::mapped));
    }
    void mapped() { ++mappings; }
    int mappings = 0;
};

class HViewLineSampleMapTest : public BeamScanCursorTest
{
protected:
    static constexpr int boxKind = 1;
    // The depths at which the fixture's beams start and end.
    static constexpr double beamStart = 10.0;
    static constexpr double beamEnd = 60.0;

    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        HViewCursorManager::registerKind(boxKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, boxKind, true, false, nullptr, HViewCursor::LayerClass::plain, 4);
        });
        boxKey = manager().addCursor(boxKind, -1);
        ASSERT_FALSE(boxKey.isEmpty());
        ParamLocker locker;
        auto *scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->child(view->scanKey()));
        samplesPerBeam = scan->child(QStringLiteral("computedIntH"))->variantValue().toInt();
    }

    void TearDown() override
    {
        extraction.reset();
        HViewCursorManager::registerKind(boxKind, nullptr);
        BeamScanCursorTest::TearDown();
    }

    // The box's points 0, 1 and 2 at (x0, z0), (x0, z1) and (x2, z0).
    void placeBox(double x0, double z0, double x2, double z1)
    {
        ParamLocker locker;
        auto *layer = static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(boxKey));
        const double places[3][2] = {{x0, z0}, {x0, z1}, {x2, z0}};
        for (int i = 0; i < 3; ++i) {
            layer->axes().first()->setValue(*layer->point(i), places[i][0]);
            layer->axes().second()->setValue(*layer->point(i), places[i][1]);
        }
    }

    QString boxKey;
    int samplesPerBeam = 0;
    std::unique_ptr<CountingView> extraction;
};

TEST_F(HViewLineSampleMapTest, theBoxSelectsTheSamplesOfItsLines)
{
    // The fixture's four beams run down x = 0 from depth 10 to 60.
    struct Case
    {
        const char *name;
        int viewType;
        double x0, z0, x2, z1;
        bool changed;
        int lines;
        int samples;
    };
    // A box down to the depth holds the samples whose centres lie above it,
    // all but the one on its edge, of each of the four beams.
    const double step = (beamEnd - beamStart) / samplesPerBeam;
    const double depth = 35.01;
    const int above = 4 * int(std::floor((depth - beamStart - step / 2) / step));
    const Case cases[] = {
        {"a box round the beams", 9, -1, 0, 1, depth, true, 1, above},
        {"a box down y", 10, -1, 0, 1, depth, true, 1, above},
        {"a box beside the beams", 9, 5, 0, 6, 100, true, 1, 0},
        {"a box without width", 9, 1, 0, 1, 100, false, 0, 0},
        {"a box without depth", 9, -1, 20, 1, 20, false, 0, 0},
        // Beams of no width leave the fan view no lines.
        {"the fan view", 26, -1, 0, 1, 100, true, 0, 0},
    };
    ASSERT_GT(samplesPerBeam, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        extraction.reset(new CountingView(fileKey, view->scanKey(), boxKey, c.viewType));
        placeBox(c.x0, c.z0, c.x2, c.z1);
        extraction->geometry().rangeOrigin = -7.0;
        FrameDecoder decoder;
        const FrameSampleList untouched(QVector<QPair<qint32, qint32>>{{99, 0}});
        decoder.pixelSources = {untouched};

        extraction->buildLineSampleMap(decoder);
        EXPECT_EQ(extraction->mappings, c.changed ? 1 : 0);
        if (!c.changed) {
            ASSERT_EQ(decoder.pixelSources.size(), 1);
            EXPECT_EQ(decoder.pixelSources.first().positions(), untouched.positions());
            EXPECT_EQ(extraction->geometry().rangeOrigin, -7.0);
            continue;
        }
        ASSERT_EQ(decoder.pixelSources.size(), c.lines);
        int samples = 0;
        for (const FrameSampleList &line : decoder.pixelSources)
            samples += line.positions().size();
        EXPECT_EQ(samples, c.samples);
        const bool alongX = c.viewType != 10;
        EXPECT_EQ(extraction->geometry().rangeOrigin, alongX ? c.z0 : c.x0);
        EXPECT_EQ(extraction->geometry().rangeExtent, alongX ? c.z1 - c.z0 : c.x2 - c.x0);
    }
}

TEST_F(HViewLineSampleMapTest, aProfileOfOtherBeamsThanTheScansEmptiesTheLines)
{
    // A plain scan counts one beam whatever its records; here its profile
    // holds four.
    QString plainKey;
    {
        ParamLocker locker;
        FixedBeamsSolver solver;
        solver.setBeamCount(4);
        solver.prototype.receive.endPoint[2] = 20.0;
        const ScopedRayPathSolver installed(&solver);
        auto *plain = static_cast<KindTaggedNode *>(
            file->configRoot()->scans()->createElement(QStringLiteral("plain"), SettingsGroupBeta::typeName()));
        static_cast<hmi::param::ComputedParam *>(plain->scanParameters()->beamRecords())->updateIfNeeded();
        ASSERT_EQ(SourceScan(*plain).geometryTableProfile().size(), 4);
        ASSERT_EQ(plain->beamCount(), 1);
        plainKey = plain->objectName();
    }
    extraction.reset(new CountingView(fileKey, plainKey, boxKey, 9));
    placeBox(-1, 0, 1, 35);
    FrameDecoder decoder;
    decoder.pixelSources = {FrameSampleList(QVector<QPair<qint32, qint32>>{{99, 0}})};
    extraction->buildLineSampleMap(decoder);
    EXPECT_EQ(extraction->mappings, 1);
    EXPECT_TRUE(decoder.pixelSources.isEmpty());
}

} // namespace hviewlinesamplemaptest
