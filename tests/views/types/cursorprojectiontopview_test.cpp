// The beam top view with the projections of its cursors, made from a gate
// of an A-scan: both cursors' gate chains in the decoder with the depth
// flag and the beams' direction, the extent across the beams for a profile
// either way round, the option defaults, that only its cursor observer
// refreshes it, and a picture in which every frame shows each beam's gate
// peak as the file's samples give it.
#include "depthamplitudeoption.h"
#include "gatelineviewfixture.h"
#include "reversedbeamssolver.h"

#include "views/types/hviewvictor.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/profileextent.h"

#include "param/enums/gatetrigger.h"
#include "param/values/boolleaf.h"

#include "common/loggederrors.h"

#include <QCoreApplication>

#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

class CursorProjectionTopViewTest : public GateLineViewTest<HViewVictor>
{
protected:
    // A new first element solves the scan's beams anew.
    void solveBeamsWith(RayPathSolver *solver)
    {
        RayPathSolver::install(solver);
        ParamLocker locker;
        auto *first = static_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("firstActiveElementTx")));
        first->setVariant(first->variantValue().toInt() + 1);
    }

    bool renderRequested()
    {
        ParamLocker locker;
        return shown->changeFlag(HView::renderRequestFlag)->variantValue().toBool();
    }

    void clearRenderRequest()
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(shown->changeFlag(HView::renderRequestFlag))->setValue(false);
    }

    ReversedBeamsSolver reversed;
    ColumnBeamsSolver inOrder;
};

TEST_F(CursorProjectionTopViewTest, theDecoderCarriesTheMasterAloneAndItsPeakWithoutDepthAmplitude)
{
    {
        ParamLocker locker;
        // The gate detects its first crossing.
        master->triggeredBy()->setValueFromVariant(QVariant::fromValue(CrossingTrigger));
    }
    makeShown();
    struct Case
    {
        bool depth;
        qint32 detection;
    };
    const Case cases[] = {{false, GateSettings::PeakDetection}, {true, GateSettings::CrossingDetection}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        setDepthAmplitude(shown->viewParams(), c.depth);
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
    makeShown();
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
        shown->rangeOfSide2(start, end);
        EXPECT_FLOAT_EQ(start, float(low));
        EXPECT_FLOAT_EQ(end, float(high));
        EXPECT_LT(start, end);
    }
}

TEST_F(CursorProjectionTopViewTest, theOptionDefaultsTurnInterfaceCullingOnAlsoAfterALoadedOff)
{
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        constructShown();
        option(*shown, keys::iftCulling)->setVariant(loaded);
        shown->postConstruct();
        ParamLocker locker;
        EXPECT_TRUE(option(*shown, keys::iftCulling)->variantValue().toBool());
    }
}

TEST_F(CursorProjectionTopViewTest, movingItsCursorsRefreshesItOnlyThroughItsCursorObserver)
{
    makeShown();
    EXPECT_TRUE(shown->dataDimensions().isEmpty());
    decoded();
    QCoreApplication::processEvents();
    clearRenderRequest();
    shown->updates = 0;
    setWindow(master, 3, kSamples - 2, 0.0);
    EXPECT_FALSE(renderRequested()) << "no coordinate watch of its own";
    EXPECT_EQ(shown->updates, 0);
    EXPECT_TRUE(waitUntil([this] {
        QCoreApplication::processEvents();
        return shown->updates > 0;
    })) << "the observer's trigger, from the event loop";
}

TEST_F(CursorProjectionTopViewTest, everyFrameShowsEachBeamsGatePeakAcrossTheBeamsExtent)
{
    struct Case
    {
        const char *what;
        int first;
        int last;
        bool defaultScale;
    };
    // Beam 2's peak lies within samples 0 to 30 in three frames of five,
    // beam 3's never. The view starts away from the default scale.
    const Case cases[] = {
        {"every sample", 0, kSamples - 1, false},
        {"beam 2's peak in some frames only", 0, 30, false},
        {"every sample at the default scale", 0, kSamples - 1, true},
        {"some of beam 2's peaks at the default scale", 0, 30, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(master, c.first, c.last, 0.0);
        makeShown();
        EXPECT_FALSE(shown->isDefaultScale());
        if (c.defaultScale)
            shown->setDisplayOptionB(0);
        // An empty picture cannot pass for one of the file's levels.
        for (int b = 0; b < kBeams; ++b)
            ASSERT_NE(colourOfShown(0), colourOfShown(peakLevel(b))) << b;
        ASSERT_NE(colourOfShown(0), colourOfShown(kLowLevel));
        renderShown();
        int placed = 0;
        EXPECT_EQ(differingPixels(c.first, c.last, &placed), 0);
        EXPECT_GT(placed, cscanWidth * cscanHeight / 4) << "the shown frames fill the picture";
    }
}

} // namespace
