// What a scan node gives to the views and the acquisition besides its
// members: the processing node whose curves its output sends (and whether
// a correction is on at all), and the gate
// curves over its beams through its structure.

#include "config/extendedscan/gatecurves.h"
#include "config/processing/dataprocessingnode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"

#include "config/scan/processingconfiggroup.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class ScanOutputsTest : public ScanFixture
{
};

TEST_F(ScanOutputsTest, theOutputSendsTheCurvesOfTheFirstProcessingThatIsOnAndTellsACorrectionIsOn)
{
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    auto *tcg = static_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
    auto *dac = static_cast<ScanConfigMemberAlpha *>(scan->child(QStringLiteral("dacParams")));
    // The DGS group's first two switches.
    Param *dgs = scan->child(QStringLiteral("dgsParams"));
    auto *dgsFirst = static_cast<hmi::param::BoolValueLeaf *>(dgs->children().at(0));
    auto *dgsSecond = static_cast<hmi::param::BoolValueLeaf *>(dgs->children().at(1));
    const struct
    {
        bool tcg;
        bool dacMain;
        bool dacSecond;
        bool dgsFirst;
        bool dgsSecond;
        const char *node;
    } cases[] = {
        {false, false, false, false, false, nullptr},        {true, true, true, true, true, "processingNodeA"},
        {false, true, true, true, true, "processingNodeC"},  {false, true, false, true, true, "processingNodeE"},
        {false, false, true, true, true, "processingNodeE"}, {false, false, false, true, false, nullptr},
        {false, false, false, false, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tcg << c.dacMain << c.dacSecond << c.dgsFirst << c.dgsSecond);
        tcg->showPeaks()->setValue(c.tcg);
        dac->mainFlag()->setValue(c.dacMain);
        dac->linear()->setValue(c.dacSecond);
        dgsFirst->setValue(c.dgsFirst);
        dgsSecond->setValue(c.dgsSecond);
        DataProcessingNode *expected =
            c.node ? static_cast<DataProcessingNode *>(scan->child(QLatin1String(c.node))) : nullptr;
        EXPECT_EQ(scan->selectedSourceValue(), expected);
        // The same tests tell that an amplitude correction is on.
        EXPECT_EQ(scan->child(QStringLiteral("computedFlagC"))->variantValue().toBool(), expected != nullptr);
    }
}

TEST_F(ScanOutputsTest, theGateCurvesGoThroughAnExtendedStructureOnly)
{
    BeamScan *extended = appendScan<BeamScan>();
    SettingsGroupAlpha *plain = appendScan<SettingsGroupAlpha>(addConfiguration(QStringLiteral("single")));
    const BeamSegments segments{QLineF(0.0, 0.0, 0.0, 10.0), QLineF(5.0, 0.0, 15.0, 10.0)};
    ParamLocker locker;
    const auto *context = dynamic_cast<const ExtendedScanContext *>(extended->scanParameters());
    ASSERT_NE(context, nullptr);
    const GatePoints direct = rangeFromScanC(*context, segments, 5.0);
    ASSERT_EQ(direct.size(), 2);
    EXPECT_EQ(extended->rangeFromScanC(segments, 5.0), direct);
    EXPECT_EQ(extended->rangeFromScanD(segments, 20.0), rangeFromScanD(*context, segments, 20.0));
    EXPECT_EQ(extended->rangeFromScanA(segments, 0.0, 5.0), rangeFromScanA(*context, segments, 0.0, 5.0));
    EXPECT_EQ(extended->rangeFromScanB(segments, 5.0), rangeFromScanB(*context, segments, 5.0));
    EXPECT_EQ(extended->sampleListFromScan(segments, direct, 100), (QVector<int>{50, 50}));

    EXPECT_TRUE(plain->rangeFromScanA(segments, 0.0, 5.0).isEmpty());
    EXPECT_TRUE(plain->rangeFromScanB(segments, 5.0).isEmpty());
    EXPECT_TRUE(plain->rangeFromScanC(segments, 5.0).isEmpty());
    EXPECT_TRUE(plain->rangeFromScanD(segments, 5.0).isEmpty());
    EXPECT_TRUE(plain->sampleListFromScan(segments, direct, 100).isEmpty());
}

} // namespace
