// The beam-profile view extracted from a gate of an A-scan: its hit list,
// the beam fan's extent on the side the layout gives it, the gate line of
// every beam in its decoder, and a picture in which every frame shows each
// beam's gate peak, or the below-threshold colour under the threshold of
// the master's amplitude, as the file's samples give it.
#include "gatelineviewfixture.h"

#include "views/types/hviewnovember.h"

#include "config/layers/sourcescan.h"
#include "config/scan/profileextent.h"

#include "common/loggederrors.h"

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;

using BeamProfileExtractViewTest = GateLineViewTest<HViewNovember>;

TEST_F(BeamProfileExtractViewTest, theHitListHoldsTheSecondXOfItsMasterAlone)
{
    makeShown(0);
    const QList<DataDimension> records = shown->dataDimensions();
    ASSERT_EQ(records.size(), 1);
    EXPECT_FALSE(records.first().shown);
    EXPECT_EQ(records.first().axisKind, 7);
    EXPECT_EQ(records.first().fileKey, fileKey);
    EXPECT_EQ(records.first().dataSourcePath, keyOf(master));
}

TEST_F(BeamProfileExtractViewTest, theBeamFanLiesAcrossTheScanAxisOnTheSideTheLayoutGivesIt)
{
    double low = 0.0;
    double high = 0.0;
    {
        ParamLocker locker;
        // The beams run straight down: the fan is the profile's extent.
        const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
        low = profileMinExtent(profile);
        high = profileMaxExtent(profile);
    }
    ASSERT_LT(low, high);
    struct Case
    {
        int mode;
        bool fanAcross;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}}) {
        SCOPED_TRACE(c.mode);
        makeShown(c.mode);
        shown->setDisplayOptionB(1);
        float scan0 = 0, scan1 = 0;
        shown->dataMapping().valueRange(&scan0, &scan1);
        float a0 = -1, a1 = -1, b0 = -1, b1 = -1;
        {
            // As the frame's rulers ask for them: under the parameter lock,
            // which no view lock may follow.
            ParamLocker locker;
            shown->rangeOfSide1(a0, a1);
            shown->rangeOfSide2(b0, b1);
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        EXPECT_FLOAT_EQ(c.fanAcross ? a0 : b0, float(low));
        EXPECT_FLOAT_EQ(c.fanAcross ? a1 : b1, float(high));
        EXPECT_FLOAT_EQ(c.fanAcross ? b0 : a0, scan0);
        EXPECT_FLOAT_EQ(c.fanAcross ? b1 : a1, scan1);
    }
}

TEST_F(BeamProfileExtractViewTest, theDecoderFindsTheMastersPeakOnEveryBeamForARunOfTheImage)
{
    makeShown(0);
    shown->resizeContent();
    const FrameDecoder decoder = decoded();
    ASSERT_FALSE(decoder.gateChainB.isEmpty());
    EXPECT_EQ(decoder.gateChainB.last().layer, master);
    EXPECT_EQ(decoder.gateChainB.last().detectionMode, GateSettings::PeakDetection);
    EXPECT_TRUE(decoder.pixelSources.isEmpty()) << "no line of the data source's box";
    HViewLock lock(shown.get());
    EXPECT_EQ(shown->geometry().lineCount, kBeams);
    EXPECT_EQ(decoder.gateLineLength, shown->samplesPerFrame());
    EXPECT_EQ(decoder.resampleGateLine, shown->samplesPerFrame() != kBeams);
}

TEST_F(BeamProfileExtractViewTest, aLineCountLeftStaleIsCountedAnewBeforeTheFramesAreDrawnAgain)
{
    setWindow(master, 0, kSamples - 1, 0.0);
    makeShown(0);
    renderShown();
    ASSERT_EQ(differingPixels(0, kSamples - 1), 0);
    {
        // A layout that counted one line a frame, as for a scan of one beam.
        HViewLock lock(shown.get());
        shown->geometry().lineCount = 1;
        shown->geometry().canvas->clear();
        shown->setRenderGeneration(shown->renderGeneration() + 1);
    }
    shown->requestRender();
    ASSERT_TRUE(waitForRendering(*shown));
    {
        HViewLock lock(shown.get());
        EXPECT_EQ(shown->geometry().lineCount, kBeams);
    }
    EXPECT_EQ(differingPixels(0, kSamples - 1), 0);
}

TEST_F(BeamProfileExtractViewTest, everyFrameShowsEachBeamsGatePeakOrTheBelowThresholdColour)
{
    // A threshold between the levels of beams 1 and 2, from the amplitude
    // of the master's first point.
    const double between = (peakLevel(1) + peakLevel(2)) / 2.0
        / (HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale);
    ASSERT_GT(HViewFamilyAlpha::thresholdLevel(between), peakLevel(1));
    ASSERT_LT(HViewFamilyAlpha::thresholdLevel(between), peakLevel(2));
    struct Case
    {
        const char *what;
        int first;
        int last;
        double amplitude;
        bool defaultScale;
    };
    // Beam 2's peak lies within samples 0 to 30 in three frames of five,
    // beam 3's never.
    const Case cases[] = {
        {"every sample, no threshold", 0, kSamples - 1, 0.0, true},
        {"beam 2's peak in some frames only", 0, 30, 0.0, true},
        {"a threshold between beams 1 and 2", 0, kSamples - 1, between, true},
        {"away from the default scale", 0, 30, 0.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(master, c.first, c.last, c.amplitude);
        makeShown(0);
        EXPECT_TRUE(shown->isDefaultScale());
        if (!c.defaultScale)
            shown->setDisplayOptionB(1);
        // An empty picture cannot pass for one of the file's levels.
        for (int b = 0; b < kBeams; ++b)
            ASSERT_NE(colourOfShown(0), colourOfShown(peakLevel(b))) << b;
        ASSERT_NE(colourOfShown(0), colourOfShown(kLowLevel));
        renderShown();
        {
            HViewLock lock(shown.get());
            EXPECT_EQ(shown->geometry().amplitudeThreshold, HViewFamilyAlpha::thresholdLevel(c.amplitude));
            const PixelScale &scale = shown->renderSettings().pixelScale;
            if (c.defaultScale) {
                EXPECT_LT(int(scale.visibleCells * scale.pixelsPerLine), cscanWidth)
                    << "40 frames do not fill 80 pixels in whole pixels each";
            }
        }
        int placed = 0;
        EXPECT_EQ(differingPixels(c.first, c.last, &placed), 0);
        EXPECT_GT(placed, cscanWidth * cscanHeight / 4) << "the shown frames fill the picture";
    }
}

} // namespace
