// A box on a view whose data are beams in space (view type 8) reads the
// samples of each beam between its two crossings with the box, from the
// one row that holds every beam's samples one after the other.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/cursors/hviewcursor.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"

#include <cmath>

namespace boxcursorbeamstest {

using hmi::param::ParamLocker;

class BoxOnBeamsTest : public CursorTest
{
protected:
    static constexpr int beamViewType = 8;

    // Two beams: 0 from (10, 0) to (14, 20), 1 from (30, 0) to (39, 20).
    void SetUp() override
    {
        CursorTest::SetUp();
        view.reset();
        KindTaggedNode *scan = SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("beams"),
                                                          {{10, 0, 14, 20}, {30, 0, 39, 20}});
        {
            ParamLocker locker;
            samplesPerBeam = SourceScan(*scan).sampleCount();
        }
        view.reset(new TestView(fileKey, scan->objectName(), QString(), beamViewType));
        box = new RectangleBoxCursor(-1, view.get(), manager().cursorsAxes(), false);
        ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    }

    // Corners 0 and 3 at (x0, z0) and (x1, z1).
    void placeBox(double x0, double z0, double x1, double z1)
    {
        ParamLocker locker;
        LayerProperties *layer = box->layer();
        layer->axes().first()->setValue(*layer->point(0), x0);
        layer->axes().second()->setValue(*layer->point(0), z0);
        layer->axes().first()->setValue(*layer->point(3), x1);
        layer->axes().second()->setValue(*layer->point(3), z1);
    }

    int samplesPerBeam = 0;
    RectangleBoxCursor *box = nullptr;
};

TEST_F(BoxOnBeamsTest, theLargestReadingIsTheDeepestSampleOfTheBeamInsideTheBox)
{
    ASSERT_GT(samplesPerBeam, 0);
    // Both beams' samples rise with their index, beam 1's above beam 0's:
    // the box holds beam 0 between depths 4 and 8 only.
    const int n = samplesPerBeam;
    SampleBlock row = SampleBlock::owning(quint32(2 * n), 0, 0, 0);
    qint16 *samples = row.mutableSamples();
    for (int i = 0; i < 2 * n; ++i)
        samples[i] = qint16(10 * (i + 1));
    placeBox(9.0, 4.0, 16.0, 8.0);
    manager().dispatchToCursors({row}, 0, 0);
    // Sample i of beam 0 lies at depth 20 i / n: the last inside is
    // floor(8 n / 20), the first ceil(4 n / 20).
    const int last = int(std::floor(8.0 * n / 20.0));
    const int first = int(std::ceil(4.0 * n / 20.0));
    ParamLocker locker;
    auto *layer = dynamic_cast<RegionCursorProperties *>(box->layer());
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->peakAmplitude()->isNotAvailable());
    EXPECT_DOUBLE_EQ(layer->peakAmplitude()->value(), 10.0 * (last + 1) * HViewCursor::sampleToAmplitude);
    EXPECT_DOUBLE_EQ(layer->secondAmplitude()->value(), 10.0 * (first + 1) * HViewCursor::sampleToAmplitude);
    // The maximum's place along the beam.
    EXPECT_NEAR(layer->peakPoint()->dataCoordinates()->thirdValue(), 20.0 * last / n, 20.0 / n);
}

TEST_F(BoxOnBeamsTest, aRowShorterThanTheBeamsIsReadNoFurtherThanItsEnd)
{
    ASSERT_GT(samplesPerBeam, 0);
    const int n = samplesPerBeam;
    // The row ends a quarter into beam 1 (depth 5), which the box holds
    // down to 8: what it holds of beam 1 is read, and the maximum's place
    // is beam 1's.
    SampleBlock row = SampleBlock::owning(quint32(n + n / 4), 100, 0, 0);
    placeBox(29.0, 0.5, 40.0, 8.0);
    manager().dispatchToCursors({row}, 0, 0);
    ParamLocker locker;
    auto *layer = dynamic_cast<RegionCursorProperties *>(box->layer());
    ASSERT_FALSE(layer->peakAmplitude()->isNotAvailable());
    EXPECT_DOUBLE_EQ(layer->peakAmplitude()->value(), 100.0 * HViewCursor::sampleToAmplitude);
    EXPECT_GT(layer->peakPoint()->dataCoordinates()->firstValue(), 29.0);
}

} // namespace boxcursorbeamstest
