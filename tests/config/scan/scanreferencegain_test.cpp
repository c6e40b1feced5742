// A scan's reference gain is bounded by the gain limit of the instrument the
// inspection settings designate, on the channels of the scan's kind: it
// follows the limit as the instrument changes it and as the settings
// designate another instrument, and a limit below the stored gain brings the
// gain down to it.
#include "config/scan/scanconfigmemberdelta.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "../inspection/inspectionprofilefixture.h"
#include "fixedbeamssolver.h"

#include <memory>

namespace {

using namespace inspectiontests;

// Sets up two instruments whose limits differ on both channel groups, 60 and 30 against 40 and 20,
// so that a maximum read by a test tells which instrument and which group it came from.
class ScanReferenceGainTest : public InspectionProfileTest
{
protected:
    void SetUp() override
    {
        InspectionProfileTest::SetUp();
        // The solver is installed before the configuration is made and stays until after its
        // deletion in TearDown.
        m_installed.reset(new ScopedRayPathSolver(&m_solver));
        setProfiles({{"first", "X", 0}, {"second", "X", 0}});
        limits("first", 60.0, 30.0);
        limits("second", 40.0, 20.0);
        writeProduct(QStringLiteral("S1"), "X");
        config = makeRoot(QStringLiteral("S1"));
        ParamLocker locker;
        // The tests address the scans by position: the beam scan is at 0 and this plain one
        // follows it at 1.
        config->scans()->append(SettingsGroupBeta::typeName());
        // A test that starts by changing the limits of the first instrument relies on that one
        // being designated from the beginning.
        ASSERT_EQ(profileName(config), QStringLiteral("first"));
    }

    void TearDown() override
    {
        {
            ParamLocker locker;
            delete config;
        }
        m_installed.reset();
        InspectionProfileTest::TearDown();
    }

    // Takes a locker of its own although some tests call it while holding one; the gains they read
    // next already reflect the new limits.
    static void limits(const char *name, double phasedArray, double conventional)
    {
        ParamLocker locker;
        profile(name)->groupA().maxGain().setValue(phasedArray);
        profile(name)->groupB().maxGain().setValue(conventional);
    }

    // The result is null when the scan has no such child or the child is of another class, so a
    // caller checks it before use.
    ScanConfigMemberDelta *referenceGain(int scan) const
    {
        ParamLocker locker;
        auto *element = static_cast<KindTaggedNode *>(config->scans()->childAt(scan));
        return dynamic_cast<ScanConfigMemberDelta *>(element->child(QStringLiteral("gainRef")));
    }

    ConfigRoot *config = nullptr;

private:
    FixedBeamsSolver m_solver;
    std::unique_ptr<ScopedRayPathSolver> m_installed;
};

TEST_F(ScanReferenceGainTest, followsTheGainLimitOfTheChannelsOfItsScanKind)
{
    const struct
    {
        const char *what;
        int scan;
        bool phasedArray;
        double first;
        double second;
    } cases[] = {
        {"the beam scan", 0, true, 60.0, 40.0},
        {"the plain scan", 1, false, 30.0, 20.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScanConfigMemberDelta *gain = referenceGain(c.scan);
        ASSERT_TRUE(gain);
        ParamLocker locker;
        // Both rounds share one configuration and each ends on the second instrument. Without this
        // step the plain scan would start with a maximum of 20 instead of 30.
        config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("first"));
        EXPECT_EQ(gain->followsPhasedArrayChannels(), c.phasedArray);
        EXPECT_EQ(gain->value(), ScanConfigMemberDelta::kInitialValue);
        EXPECT_EQ(gain->maximum(), c.first);
        // The limit itself is still allowed: with a maximum of 60 the gain accepts 60 and refuses
        // 61.
        EXPECT_TRUE(gain->accept(c.first));
        EXPECT_FALSE(gain->accept(c.first + 1.0));
        config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("second"));
        EXPECT_EQ(gain->maximum(), c.second);
    }
}

TEST_F(ScanReferenceGainTest, aLimitBelowTheGainBringsItDownAndTheOtherChannelsLimitDoesNot)
{
    ScanConfigMemberDelta *beam = referenceGain(0);
    ScanConfigMemberDelta *plain = referenceGain(1);
    ParamLocker locker;
    // Both gains start within the limits of 60 and 30, so neither is cut when it is stored.
    ASSERT_TRUE(beam->setValue(50.0));
    ASSERT_TRUE(plain->setValue(25.0));
    // Only the phased array limit drops, from 60 to 45: the beam gain of 50 comes down to 45,
    // while the plain gain of 25 stays under its own 30.
    limits("first", 45.0, 30.0);
    EXPECT_EQ(beam->value(), 45.0);
    EXPECT_EQ(plain->value(), 25.0);
    // A limit raised again leaves the gain where it is.
    limits("first", 70.0, 22.0);
    // The earlier gain of 50 does not come back although 70 would allow it. In the same call the
    // other limit falls to 22 and cuts the plain gain from 25.
    EXPECT_EQ(beam->value(), 45.0);
    EXPECT_EQ(plain->value(), 22.0);
    // Designating another instrument is a change of the limit too.
    config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("second"));
    EXPECT_EQ(beam->value(), 40.0);
    EXPECT_EQ(plain->value(), 20.0);
}

TEST_F(ScanReferenceGainTest, withoutAnInstrumentTheClassLimitHolds)
{
    ScanConfigMemberDelta *gain = referenceGain(0);
    ParamLocker locker;
    ASSERT_TRUE(gain->setValue(55.0));
    // An empty profile list leaves no instrument to designate. The maximum falls back to the
    // constant of the leaf class, and the stored 55 is kept.
    setProfiles({});
    EXPECT_EQ(gain->maximum(), DoubleLeafPhi::constants.maximum);
    EXPECT_EQ(gain->value(), 55.0);
}

} // namespace
