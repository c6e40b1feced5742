// The scan-axis view over the metal path of the master's beam on the
// line-buffer family, drawn from the view tests' data file: a column a frame
// of the first point's line with the samples of its beam, the beam kept
// while the point lies off the data, the interface culling of the view the
// master lies on, and the hit list.
#include "regionviewfixture.h"

#include "views/types/hviewindia.h"

#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"

#include "common/loggederrors.h"

namespace beammetalpathviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class ExposedIndia : public HViewIndia
{
public:
    using HViewIndia::fillFrameDecoder;
    using HViewIndia::HViewIndia;
};

// A column a frame of the line, a row a sample.
constexpr int kWidth = 50;
constexpr int kHeight = kSamples;

class BeamMetalPathViewTest : public RegionViewTest<ExposedIndia>
{
protected:
    // The master's first point on the sample of the beam, on the line.
    void placeFirstPoint(int line, int sample, int beam)
    {
        ParamLocker locker;
        CursorMeasurements *first = box()->point(0);
        first->setPosition(line * kAxisStep, first->record().scanPosition);
        first->setIndexes(sample, beam);
    }

    bool culling(HView &of)
    {
        return CornerBoxTest::option(of, dataviewoptionkeys::iftCulling)->variantValue().toBool();
    }

    void setCulling(HView &of, bool on)
    {
        ParamLocker locker;
        CornerBoxTest::option(of, dataviewoptionkeys::iftCulling)->setVariant(on);
    }
};

TEST_F(BeamMetalPathViewTest, eachFramesColumnShowsTheSamplesOfTheBeamUnderTheMastersFirstPoint)
{
    struct Case
    {
        const char *what;
        int line;
        int beam;
        int otherBeam; // whose peaks stay dark
    };
    const Case cases[] = {
        {"beam 2 on line 1", 1, 2, 1},
        {"beam 3 on line 0", 0, 3, 2},
    };
    makeRegionView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeFirstPoint(c.line, 20, c.beam);
        render();
        const QImage image = picture();
        for (const int i : {0, 3, 17, kFramesPerLine - 1}) {
            const int frame = c.line * kFramesPerLine + i;
            EXPECT_EQ(image.pixel(i, peakSample(c.beam, frame)), levelColour(peakLevel(c.beam))) << "frame " << frame;
            EXPECT_EQ(image.pixel(i, peakSample(c.otherBeam, frame)), levelColour(kLowLevel)) << "frame " << frame;
        }
    }
}

TEST_F(BeamMetalPathViewTest, aFirstPointOffTheDataKeepsTheBeamOfTheScansLayout)
{
    makeRegionView(0, kWidth, kHeight);
    FrameDecoder laidOut;
    view->fillScanLayout(laidOut);
    placeFirstPoint(0, 20, 3);
    FrameDecoder decoder;
    view->fillFrameDecoder(decoder);
    EXPECT_EQ(decoder.beamIndex, 3) << "the point's beam";
    // A cursor whose points were never placed lies on no beam.
    const QString unplaced = source->cursorManager().addCursor(boxKind, -1);
    ASSERT_FALSE(unplaced.isEmpty());
    {
        ParamLocker locker;
        auto *layer = static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(unplaced));
        ASSERT_FALSE(layer->point(0)->onData()->variantValue().toBool());
        ASSERT_TRUE(view->viewParams()->masterCursor()->setTargetName(unplaced));
    }
    FrameDecoder off;
    view->fillFrameDecoder(off);
    EXPECT_EQ(off.beamIndex, laidOut.beamIndex);
}

TEST_F(BeamMetalPathViewTest, theCullingFollowsTheSourceViewAtTheNextRefreshOnly)
{
    makeRegionView(0, kWidth, kHeight);
    ASSERT_FALSE(culling(*source));
    ASSERT_FALSE(culling(*view));
    setCulling(*source, true);
    EXPECT_FALSE(culling(*view)) << "not before the refresh";
    view->refreshDisplaySettings();
    EXPECT_TRUE(culling(*view));
    setCulling(*view, false);
    EXPECT_FALSE(culling(*view));
    view->refreshDisplaySettings();
    EXPECT_TRUE(culling(*view)) << "switched on this view alone, the refresh undoes it";
    setCulling(*source, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(culling(*view)) << "the source's option raises the refresh";
}

TEST_F(BeamMetalPathViewTest, theHitListIsTheAngularCursorThenTheAngularBoxWhateverThePosition)
{
    makeRegionView(0, kWidth, kHeight);
    for (const int line : {0, 1}) {
        placeFirstPoint(line, 10 + 20 * line, 1 + line);
        const QList<DataDimension> records = view->dataDimensions();
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records.at(0).axisKind, 3);
        EXPECT_EQ(records.at(1).axisKind, 7);
        for (const DataDimension &record : records) {
            EXPECT_FALSE(record.shown);
            EXPECT_EQ(record.fileKey, fileKey);
            EXPECT_EQ(record.dataSourcePath, boxKey);
            EXPECT_EQ(record.first, 0);
            EXPECT_EQ(record.count, 0);
        }
    }
}

} // namespace beammetalpathviewtest
