// The members around a scan's gain: the offset bounded by the gain and its
// reference, and the value that only an amplitude correction keeps.

#include "config/scan/correctionoffsetparam.h"
#include "config/scan/gainoffsetparam.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"

#include "param/values/boolvalueleaf.h"

#include "common/paramtreefixture.h"

#include "../scanfixture.h"

namespace {

using hmi::param::ParamLocker;

// A reference gain whose instrument allows 80 dB.
class ReferenceGainOfEighty : public DoubleLeafPhi
{
public:
    using DoubleLeafPhi::DoubleLeafPhi;
    double maximum() const override { return 80.0; }
};

class GainOffsetTest : public ParamTreeTest
{
};

TEST_F(GainOffsetTest, gainAndOffsetStayBetweenZeroAndTheReferencesMaximum)
{
    ParamLocker locker;
    auto *reference = new ReferenceGainOfEighty(root(), QStringLiteral("gainRef"), 40.0);
    auto *gain = new DoubleLeafPhi(root(), QStringLiteral("gain"), 70.0);
    auto *offset = new GainOffsetParam(root(), QStringLiteral("valueSettingA"), gain, reference);
    // Within the offset's own bounds of -100 and 100 dB.
    const struct
    {
        double gain;
        double minimum;
        double maximum;
    } cases[] = {{70.0, -70.0, 10.0}, {0.0, 0.0, 80.0},     {80.0, -80.0, 0.0},
                 {-5.0, 5.0, 85.0},   {90.0, -90.0, -10.0}, {250.0, -100.0, -170.0}};
    for (const auto &c : cases) {
        gain->setValue(c.gain);
        EXPECT_DOUBLE_EQ(offset->minimum(), c.minimum) << c.gain;
        EXPECT_DOUBLE_EQ(offset->maximum(), c.maximum) << c.gain;
    }
}

class CorrectionOffsetTest : public ScanFixture
{
protected:
    static CorrectionOffsetParam *offsetOf(ScanConfig *scan)
    {
        auto *offset = dynamic_cast<CorrectionOffsetParam *>(scan->element()->child(QStringLiteral("valueSettingD")));
        EXPECT_NE(offset, nullptr);
        return offset;
    }
    static ScanMemberGroup *tcgOf(ScanConfig *scan)
    {
        return dynamic_cast<ScanMemberGroup *>(scan->element()->child(QStringLiteral("tcgGroup")));
    }
};

TEST_F(CorrectionOffsetTest, withoutACorrectionOnlyASingleElementScanKeepsTheValue)
{
    ScanConfig *kindOne = appendScan<SecondaryTfmScan>()->scanParameters();
    ScanList *singleScans = addConfiguration(QStringLiteral("single"));
    ScanConfig *kindTwo = appendScan<SettingsGroupBeta>(singleScans)->scanParameters();
    for (ScanConfig *scan : {kindOne, kindTwo}) {
        const bool single = scan == kindTwo;
        SCOPED_TRACE(single ? "kind 2" : "kind 1");
        CorrectionOffsetParam *offset = offsetOf(scan);
        ParamLocker locker;
        tcgOf(scan)->showPeaks()->setValue(true);
        ASSERT_TRUE(offset->setValue(3.5));
        tcgOf(scan)->showPeaks()->setValue(false);
        EXPECT_DOUBLE_EQ(offset->value(), single ? 3.5 : 0.0) << "the correction went off";
        // As a file gives it before its switches: the switches that stay
        // off and the gain keep it.
        offset->setValue(2.0);
        tcgOf(scan)->showPeaks()->notifyChanged();
        scan->element()->child(QStringLiteral("gain"))->setValueFromVariant(12.0);
        EXPECT_DOUBLE_EQ(offset->value(), 2.0);
        tcgOf(scan)->showPeaks()->setValue(true);
        tcgOf(scan)->showPeaks()->setValue(false);
        EXPECT_DOUBLE_EQ(offset->value(), single ? 2.0 : 0.0) << "switching off resets it";
    }
}

TEST_F(CorrectionOffsetTest, eachCorrectionGroupKeepsTheValue)
{
    ScanConfig *scan = appendScan<SecondaryTfmScan>()->scanParameters();
    CorrectionOffsetParam *offset = offsetOf(scan);
    auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(scan->element()->child(QStringLiteral("dacParams")));
    auto *dgs = dynamic_cast<ProcessingConfigGroup *>(scan->element()->child(QStringLiteral("dgsParams")));
    ASSERT_NE(dac, nullptr);
    ASSERT_NE(dgs, nullptr);
    hmi::param::BoolValueLeaf *switches[] = {tcgOf(scan)->showPeaks(), dac->mainFlag(), dgs->mainFlag()};
    for (hmi::param::BoolValueLeaf *on : switches) {
        SCOPED_TRACE(on->path().toStdString());
        ParamLocker locker;
        on->setValue(true);
        offset->setValue(4.0);
        hmi::param::BoolValueLeaf *other = on == switches[0] ? switches[1] : switches[0];
        other->setValue(true);
        other->setValue(false);
        EXPECT_DOUBLE_EQ(offset->value(), 4.0) << "one active correction keeps it";
        on->setValue(false);
        EXPECT_DOUBLE_EQ(offset->value(), 0.0);
    }
}

} // namespace
