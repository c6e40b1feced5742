// What the base view adds for its view types: the reaction to a new
// position of the data source, the frame data taken from the data source,
// the scan options read into the mapping and the zoom step.
#include "../cursors/testcursor.h"
#include "dimensionedview.h"

#include "document/stages/framedecoder.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"

#include <QImage>

#include <cmath>
#include <memory>
#include <mutex>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace hviewframedatatest {

// Entries for a view's kinds list. In the cases below a second x alone makes the view follow the
// data source's index position, while a second y beside it stops that.
constexpr int secondYKind = 6;
constexpr int secondXKind = 7;
// With this step the positions 0.2 and 0.4 lie in the same index step and 1.2 in the next.
constexpr double indexStep = 1.0;
// The frames of an encoded scan line.
constexpr int encodedFrames = 40;

// Counting the renderings and the mappings it is asked for.
class FollowingView : public DimensionedView
{
public:
    FollowingView(const QString &fileKey, const QString &scanKey, int viewType, QList<int> *codes)
        : DimensionedView(fileKey, scanKey, viewType, codes)
    {
        // The hook has the base's member pointer type, so a method of this class needs the cast.
        setMappingHook(static_cast<MappingOperation>(&FollowingView::mapped));
    }
    void mapped() { ++mappings; }

    int renderings = 0;
    int mappings = 0;

protected:
    // Counts the request and leaves the decoder as it is, so renderings tells how often the view
    // was rendered.
    void fillFrameDecoder(FrameDecoder &) override { ++renderings; }
};

// The fixture's scan of four beams.
class HViewFrameDataTest : public BeamScanCursorTest
{
protected:
    // The key is kept because the tests make views of their own on the same scan. The index step
    // is set here so that the positions in the cases fall into known steps.
    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        scanKey = view->scanKey();
        ParamLocker locker;
        file->configRoot()->encoders()->indexAxis()->step()->setValue(indexStep);
    }

    void setRecordedData(bool recorded)
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(recorded);
    }

    // All views made here write to the same codes list, so a test clears it before the call it
    // checks.
    std::unique_ptr<FollowingView> makeView(int viewType)
    {
        return std::make_unique<FollowingView>(fileKey, scanKey, viewType, &codes);
    }

    static LayerProperties *sourceLayer(HView &view)
    {
        ParamLocker locker;
        return dynamic_cast<LayerProperties *>(view.dataSourceNode());
    }

    // The key must name an existing leaf of the options, as the child is cast without a check. A
    // failed assertion ends only this helper, not the calling test.
    static void setOption(HView &view, const char *key, const QVariant &value)
    {
        ParamLocker locker;
        auto *leaf = static_cast<Leaf *>(view.viewParams()->options()->child(QLatin1String(key)));
        leaf->setVariant(value);
        ASSERT_EQ(leaf->variantValue(), value);
    }

    QString scanKey;
    QList<int> codes;
};

TEST_F(HViewFrameDataTest, ANewIndexStepOfTheDataSourceClearsAndRendersTheViewThatFollowsIt)
{
    struct Case
    {
        const char *what;
        int viewType;
        int displayOptionB;
        QList<int> kinds;
        bool suppressed;
        double to;
        // Whether the mapping takes over the new positions. This is separate from renders: a
        // followed move may still draw nothing.
        bool follows;
        bool renders;
    };
    // Each row starts at index position 0.2. Moving to 0.4 stores the position but stays in the
    // step, so nothing is rendered; moving to 1.2 enters the next step and renders, unless updates
    // are suppressed.
    const Case cases[] = {
        {"second x, next step", TestView::testViewType, 0, {5, secondXKind}, false, 1.2, true, true},
        {"second x, same step", TestView::testViewType, 0, {secondXKind}, false, 0.4, true, false},
        {"second x, updates suppressed", TestView::testViewType, 0, {secondXKind}, true, 1.2, true, false},
        {"second x and second y", TestView::testViewType, 0, {secondXKind, secondYKind}, false, 1.2, false, false},
        {"no dimensions", TestView::testViewType, 0, {}, false, 1.2, false, false},
        {"scrolling type, derived scale", HView::indexScrollingViewType, 0, {}, false, 1.2, true, true},
        {"scrolling type, set scale", HView::indexScrollingViewType, 1, {secondXKind}, false, 1.2, false, false},
    };
    setRecordedData(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FollowingView> view = makeView(c.viewType);
        ASSERT_TRUE(view->hasAcquisitionData());
        view->kinds = c.kinds;
        view->geometry().displayOptionB = c.displayOptionB;
        view->dataMapping().indexAxisPosition = 0.2;
        view->setUpdatesSuppressed(c.suppressed);
        // Drops what the setup may have told, so the check for no codes covers hitTest() alone.
        codes.clear();

        view->hitTest(c.to, 7.5, 0.5);

        EXPECT_EQ(view->pixel(), c.renders ? DimensionedView::cleared : DimensionedView::drawn);
        EXPECT_EQ(view->renderings, c.renders ? 1 : 0);
        // A view that does not follow keeps all three positions: 0.2 as set above, and 0.0 for the
        // other two.
        EXPECT_DOUBLE_EQ(view->dataMapping().indexAxisPosition, c.follows ? c.to : 0.2);
        EXPECT_DOUBLE_EQ(view->dataMapping().scanAxisPosition, c.follows ? 7.5 : 0.0);
        EXPECT_DOUBLE_EQ(view->dataMapping().thirdPosition, c.follows ? 0.5 : 0.0);
        EXPECT_TRUE(codes.isEmpty());
        view->setUpdatesSuppressed(false);
    }
}

TEST_F(HViewFrameDataTest, TheFrameDataTakeTheBeamOfTheDataSourceWhenItLiesOnTheData)
{
    // A view type that packs no lines.
    TestView beamView(fileKey, scanKey, QString(), 5);
    LayerProperties *layer = sourceLayer(beamView);
    ASSERT_NE(layer, nullptr);
    int beams = 0;
    {
        ParamLocker locker;
        beams = file->configRoot()->scans()->typedChild(scanKey)->beamCount();
    }
    // The cases use beams - 1 as a beam index, which needs at least one beam.
    ASSERT_GE(beams, 1);
    struct Case
    {
        const char *what;
        int beam;
        int cap;
        int expected;
        bool throws;
    };
    // With four beams, beam 3 fits a cap of 4 but not a cap of 3: the index must stay below the
    // cap. A cap of 0 therefore refuses beam 0 too.
    const Case cases[] = {
        {"last beam", beams - 1, beams, beams - 1, false},
        {"first beam", 0, beams, 0, false},
        {"beam beyond the scan's beams", beams - 1, beams - 1, -1, true},
        {"no beams to decode", 0, 0, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            layer->point(0)->setIndexes(1, c.beam);
            // The point has to lie on the data, so that a throw below is due to the cap.
            ASSERT_TRUE(layer->point(0)->onData()->variantValue().toBool());
        }
        FrameDecoder decoder;
        // A value that no beam has: after a throw it must still be there, which shows that the
        // decoder's beam was not touched.
        decoder.beamIndex = -1;
        decoder.beamCountCap = c.cap;
        if (c.throws) {
            EXPECT_THROW(beamView.loadFrameData(decoder), HException);
            // The exception must not leave the parameter lock held.
            EXPECT_FALSE(hmi::param::ParamSys::isLocked());
        } else {
            beamView.loadFrameData(decoder);
        }
        EXPECT_EQ(decoder.beamIndex, c.expected);
        EXPECT_TRUE(decoder.pixelSources.isEmpty()) << "a view that packs no lines maps no samples";
    }

    // A layer without points is inconsistent.
    FrameDecoder decoder;
    // The cap admits the scan's beams, so only the lack of points can cause the throw.
    decoder.beamCountCap = beams;
    {
        ParamLocker locker;
        layer->pointCount()->resize(0);
    }
    EXPECT_THROW(beamView.loadFrameData(decoder), HException);
}

TEST_F(HViewFrameDataTest, TheScanOptionsGiveTheMappingTheFramesOfALineAndTheFramesShown)
{
    struct Case
    {
        const char *what;
        // Zero stands for a configuration without encoders; the value is cast to the setup's
        // choice type.
        int setup;
        bool data;
        double zoom;
        int frameStart;
    };
    const Case cases[] = {
        {"unencoded configuration", 0, false, 2.0, 3},
        {"unencoded data, zoomed in", 0, true, 4.0, 3},
        {"encoded configuration, zoomed in", 1, false, 2.0, 3},
        {"encoded data, every frame", 1, true, dataviewoptionkeys::zoomScale, 0},
        {"encoded data, zoomed in", 1, true, 4.0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EncodersConfig *encoders = file->configRoot()->encoders();
        int lineFrames = 0;
        {
            ParamLocker locker;
            encoders->setup()->setValue(FourWayChoiceK(c.setup));
            file->configRoot()->acquisitionDataFlag()->setValue(c.data);
            EncoderAxisConfig *scanAxis = encoders->scanAxis();
            scanAxis->start()->setVariant(0.0);
            scanAxis->step()->setVariant(1.0);
            // A distance of 40 at a step of 1 gives the line at least 40 positions, which the
            // assertion below checks.
            scanAxis->distance()->setVariant(double(encodedFrames));
            // Without encoders the length of a line is the inspection's frame count; with them it
            // is the scan axis's position count.
            lineFrames = c.setup == 0 ? file->configRoot()->inspection()->encodedFrameCount()->integerValue()
                                      : encoders->scanAxis()->positionCountValue();
        }
        // The inspection's frame count is one of encoded files only.
        ASSERT_GE(lineFrames, c.setup == 0 ? 0 : encodedFrames);
        std::unique_ptr<FollowingView> view = makeView(TestView::testViewType);
        setOption(*view, dataviewoptionkeys::zoom, c.zoom);
        setOption(*view, dataviewoptionkeys::frameStart, c.frameStart);
        DataMapping &mapping = view->dataMapping();
        // Start values that show whether the refresh wrote to the mapping: the unencoded
        // configuration must leave 0 and -1 in place.
        mapping.frameCount = 0;
        mapping.firstFrameIndex = -1;

        view->refreshScanOptions();

        {
            ParamLocker locker;
            // The view's parameters get the line's frame count in every case, even where the
            // mapping is left alone.
            EXPECT_EQ(view->viewParams()->frameCount(), unsigned(lineFrames));
        }
        if (c.setup == 0 && !c.data) {
            // A configuration without encoders has no scan axis to show.
            EXPECT_EQ(mapping.frameCount, 0u);
            EXPECT_EQ(mapping.firstFrameIndex, -1);
            EXPECT_EQ(view->mappings, 0);
            continue;
        }
        // A zoom equal to zoomScale shows the whole line, and twice that shows half: 40 frames
        // become 20. The result is rounded to the nearest frame.
        const quint32 shown = quint32(std::lround(lineFrames * dataviewoptionkeys::zoomScale / c.zoom));
        EXPECT_EQ(mapping.frameCount, shown);
        EXPECT_EQ(mapping.positionCount, quint32(lineFrames));
        // The mapping started at 0 frames, so a shown count of 0 is no change and the hook stays
        // silent.
        EXPECT_EQ(view->mappings, shown != 0 ? 1 : 0) << "the hook runs when the shown frame count changed";
        // The frameStart option counts only with recorded data. An encoded configuration starts at
        // frame 0 although the option was set to 3.
        EXPECT_EQ(mapping.firstFrameIndex, c.data ? c.frameStart : 0);
    }
}

TEST_F(HViewFrameDataTest, AZoomStepIsKeptAndToldUnlessUpdatesAreSuppressed)
{
    // One view runs through all rows, so the silent step to 5 makes the last step to 3 a real
    // change that is told again.
    const struct
    {
        bool suppressed;
        int step;
        QList<int> codes;
    } cases[] = {{false, 3, {HView::changed}}, {true, 5, {}}, {false, 3, {HView::changed}}};
    std::unique_ptr<FollowingView> view = makeView(TestView::testViewType);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        view->setUpdatesSuppressed(c.suppressed);
        // Cleared after the suppression is switched, so only codes from setZoomStep() are
        // compared.
        codes.clear();
        view->setZoomStep(c.step);
        // The step is stored even while updates are suppressed; only the notice is left out.
        EXPECT_EQ(view->zoomStep(), c.step);
        EXPECT_EQ(codes, c.codes);
    }
}

} // namespace hviewframedatatest
