// The beam top view with the projections of its cursors, made from a gate
// of an A-scan: both cursors' gate chains in the decoder with the depth
// flag and the beams' direction, the extent across the beams for a profile
// either way round, the option defaults, and that only its cursor observer
// refreshes it.
#include "cscanviewfixture.h"
#include "depthamplitudeoption.h"
#include "reversedbeamssolver.h"

#include "views/types/hviewvictor.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/profileextent.h"

#include "param/values/boolleaf.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QSet>

#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

class ExposedCursorProjectionView : public HViewVictor
{
public:
    using HViewVictor::fillFrameDecoder;
    using HViewVictor::HViewVictor;
    int updates = 0;

protected:
    void updateView() override
    {
        ++updates;
        HViewVictor::updateView();
    }
};

class CursorProjectionTopViewTest : public CScanViewTest
{
protected:
    void TearDown() override
    {
        top.reset();
        CScanViewTest::TearDown();
    }

    void constructTop() { top.reset(new ExposedCursorProjectionView(fileKey, scanKey, keyOf(master))); }

    void makeTop()
    {
        constructTop();
        top->readFileMode();
        top->postConstruct();
        top->applyLayoutMode(0, true);
        HViewLock lock(top.get());
        top->geometry().width = cscanWidth;
        top->geometry().height = cscanHeight;
        if (!top->geometry().canvas)
            top->geometry().canvas = new DrawingCanvas(top.get(), cscanWidth, cscanHeight);
    }

    FrameDecoder decoded()
    {
        FrameDecoder decoder;
        HViewLock lock(top.get());
        top->fillFrameDecoder(decoder);
        return decoder;
    }

    // A new first element solves the scan's beams anew.
    void solveBeamsWith(RayPathSolver *solver)
    {
        RayPathSolver::install(solver);
        ParamLocker locker;
        auto *first = static_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("firstActiveElementTx")));
        first->setVariant(first->variantValue().toInt() + 1);
    }

    QRgb topColour(qint16 level)
    {
        HViewLock lock(top.get());
        return tableColour(top->geometry().palette, levelIndex(level));
    }

    static QRgb cscanPixelOf(HView &on, int x, int y)
    {
        HViewLock lock(&on);
        std::lock_guard<DrawingCanvas> canvasLock(*on.geometry().canvas);
        return on.geometry().canvas->image()->pixel(x, y);
    }

    bool renderRequested()
    {
        ParamLocker locker;
        return top->changeFlag(HView::renderRequestFlag)->variantValue().toBool();
    }

    void clearRenderRequest()
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(top->changeFlag(HView::renderRequestFlag))->setValue(false);
    }

    std::unique_ptr<ExposedCursorProjectionView> top;
    ReversedBeamsSolver reversed;
    ColumnBeamsSolver inOrder;
};

TEST_F(CursorProjectionTopViewTest, theDecoderCarriesTheMasterAloneAndItsPeakWithoutDepthAmplitude)
{
    {
        ParamLocker locker;
        // The gate detects its first crossing.
        master->triggeredBy()->setValueFromVariant(
            QVariant::fromValue(TwoWayChoiceK(TwoPointCursorProperties::crossingTrigger)));
    }
    makeTop();
    struct Case
    {
        bool depth;
        qint32 detection;
    };
    const Case cases[] = {{false, GateSettings::PeakDetection}, {true, GateSettings::CrossingDetection}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        setDepthAmplitude(top->viewParams(), c.depth);
        const FrameDecoder decoder = decoded();
        ASSERT_FALSE(decoder.gateChainB.isEmpty());
        EXPECT_EQ(decoder.gateChainB.last().layer, master);
        EXPECT_EQ(decoder.gateChainB.last().detectionMode, c.detection);
        // Without a reference cursor its chain designates no layer.
        for (const GateSettings &gate : decoder.gateChainA) {
            EXPECT_EQ(gate.layer, nullptr);
            EXPECT_FALSE(gate.enabled);
        }
        EXPECT_TRUE(decoder.resampleGateLine);
    }
}

TEST_F(CursorProjectionTopViewTest, theExtentAcrossTheBeamsRunsUpwardAlsoForABackwardsProfile)
{
    makeTop();
    struct Case
    {
        const char *what;
        RayPathSolver *solver;
        bool backwards;
    };
    const Case cases[] = {
        {"in order", &inOrder, false},
        {"backwards", &reversed, true},
        {"in order again", &inOrder, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        solveBeamsWith(c.solver);
        EXPECT_EQ(decoded().reverseBeams, c.backwards);
        double low = 0.0;
        double high = 0.0;
        {
            ParamLocker locker;
            const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
            ASSERT_EQ(profile.first().startPoint.x() > profile.last().endPoint.x(), c.backwards);
            const EncoderAxisConfig *index = file->configRoot()->encoders()->indexAxis();
            low = index->startValue() + profileMinExtent(profile);
            high = index->firstPositionValue() + profileMaxExtent(profile);
        }
        float start = 0.0f;
        float end = 0.0f;
        // Layout mode 0: the beams down.
        top->rangeOfSide2(start, end);
        EXPECT_FLOAT_EQ(start, float(low));
        EXPECT_FLOAT_EQ(end, float(high));
        EXPECT_LT(start, end);
    }
}

TEST_F(CursorProjectionTopViewTest, theOptionDefaultsTurnInterfaceCullingOnAlsoAfterALoadedOff)
{
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        constructTop();
        option(*top, keys::iftCulling)->setVariant(loaded);
        top->postConstruct();
        ParamLocker locker;
        EXPECT_TRUE(option(*top, keys::iftCulling)->variantValue().toBool());
    }
}

TEST_F(CursorProjectionTopViewTest, movingItsCursorsRefreshesItOnlyThroughItsCursorObserver)
{
    makeTop();
    EXPECT_TRUE(top->dataDimensions().isEmpty());
    decoded();
    QCoreApplication::processEvents();
    clearRenderRequest();
    top->updates = 0;
    setWindow(master, 3, kSamples - 2, 0.0);
    EXPECT_FALSE(renderRequested()) << "no coordinate watch of its own";
    EXPECT_EQ(top->updates, 0);
    EXPECT_TRUE(waitUntil([this] {
        QCoreApplication::processEvents();
        return top->updates > 0;
    })) << "the observer's trigger, from the event loop";
}

TEST_F(CursorProjectionTopViewTest, everyLineOfThePictureShowsTheStrongestSampleOfTheBeamUnderIt)
{
    makeTop();
    top->resizeContent();
    top->requestRender();
    ASSERT_TRUE(waitForRendering(*top));
    // Every line across the beams' extent lies on a beam, whose strongest
    // sample is its peak: no line without data, none of the low level.
    QSet<QRgb> peaks;
    for (int b = 0; b < kBeams; ++b)
        peaks.insert(topColour(peakLevel(b)));
    ASSERT_FALSE(peaks.contains(topColour(kLowLevel)));
    int wrong = 0;
    for (int y = 0; y < cscanHeight; ++y) {
        for (int x = 0; x < cscanWidth; ++x) {
            if (!peaks.contains(cscanPixelOf(*top, x, y)) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
