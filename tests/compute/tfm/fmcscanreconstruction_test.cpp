// An FMC scan of a configuration computed with the installed computations:
// a contact probe over a flat part, the recording window against the
// straight echoes of the region's nearest row, and a set-up whose models
// fill delay tables over its box.

#include "compute/tfm/delaytable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/fmc/raypathcalculators.h"
#include "config/part/partconfig.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramlocker.h"

#include "config/fmc/fmcscanfixture.h"

#include <cmath>

namespace {

using hmi::param::ParamLocker;

// The scan of the fixture with the region from 2 mm deep to 10 mm under the
// whole array.
class FmcScanReconstructionTest : public FmcScanFixture
{
protected:
    void SetUp() override
    {
        FmcScanFixture::SetUp();
        ParamLocker locker;
        TfmConfig *tfm = fmc->tfm();
        tfm->roiMaxDepth()->setValue(10.0);
        tfm->roiMinDepth()->setValue(2.0);
        tfm->roiMinIndex()->setValue(-2.35);
        tfm->roiMaxIndex()->setValue(2.35);
    }

    double step() const
    {
        ScanRecord record;
        FmcProbeRecord transmitting;
        FmcProbeRecord receiving;
        EXPECT_TRUE(fmc->fillRecords(record, transmitting, receiving));
        return fmcCalculatorStep(record);
    }
};

TEST_F(FmcScanReconstructionTest, everyElementsWindowOpensAtTheEchoStraightBelowIt)
{
    ParamLocker locker;
    // Every element lies over the region: its earliest echo goes 2 mm down
    // and straight back up, at the part's longitudinal velocity.
    const int expected = int(std::trunc(2.0 * 2.0 / partsection::kLongWaveVelocity * step()));
    ASSERT_GT(expected, 0);
    const IntListWithValue table = fmc->gateTable()->table();
    ASSERT_FALSE(fmc->gateTable()->isDirty()) << fmc->gateTable()->errorText().toStdString();
    ASSERT_EQ(table.values.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(table.values.at(i), expected, 1) << i;
    // The latest echo comes from the region's last row, deeper than 9 mm
    // (the steps are finer than 1 mm), no further than its far corners.
    const double deepest = 2.0 * 9.0 / partsection::kLongWaveVelocity * step();
    const double farthest = 2.0 * std::hypot(10.0, 4.7) / partsection::kLongWaveVelocity * step();
    EXPECT_GE(table.value, int(deepest) - expected - 1);
    EXPECT_LE(table.value, int(farthest) - expected + 1);
    const int aligned = fmc->element()->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
    EXPECT_EQ(aligned, alignedSampleCount(table.value));
}

TEST_F(FmcScanReconstructionTest, theSetupsModelsTimeTheRegionFromItsOwnElements)
{
    ParamLocker locker;
    const TfmSetup setup = fmc->tfmSetup()->setup();
    ASSERT_FALSE(fmc->tfmSetup()->isDirty()) << fmc->tfmSetup()->errorText().toStdString();
    ASSERT_EQ(setup.models().size(), 1u);
    const auto *model = dynamic_cast<const TfmDelayModel *>(setup.models().front().get());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->elements(), &setup.elementSet());
    EXPECT_EQ(model->sampleScale(), step());
    const auto table = model->computeDelays(setup.box().cornerPoints(), nullptr, true);
    ASSERT_EQ(table->cols(), 64);
    // The first element's own pair at the first corner, (-2.35, 2): twice
    // the distance from (-2.1, 0).
    const double expected = 2.0 * std::hypot(0.25, 2.0) / partsection::kLongWaveVelocity * step();
    EXPECT_EQ((*table)(0, 0), int(std::trunc(expected)));
    EXPECT_EQ(setup.groupOffsets(), fmc->gateTable()->table().values);
    EXPECT_EQ(fmc->reconstructionItems()->items().first().pairs.size(), 64);
}

} // namespace
