// The wave mode of a scan decides which of the part's velocities the
// focusing of its sub-group follows, by the value the mode holds.

#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/probeconfig.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/units/namedvaluelist.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class ScanWaveModeTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the scan list and the probes used below belong to it.
        ScanFixture::SetUp();
        ParamLocker locker;
        // The part enters the configuration before the scan is appended, so the velocities are
        // there while the scan's members are built.
        part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        scan = appendScan<BeamScan>()->scanParameters();
        for (Param *probe : {probeA, probeB}) {
            // A probe without a wedge has no cut angle to set and is passed over.
            auto *config = dynamic_cast<ProbeConfig *>(probe);
            if (config && config->hasWedge())
                config->wedge()->cutAngle()->setValue(30.0);
        }
        mode = dynamic_cast<ScanWaveModeParam *>(scan->element()->child(QStringLiteral("waveMode")));
        auto *group = dynamic_cast<ScanSubgroupGamma *>(scan->element()->child(QStringLiteral("subgroupA")));
        ASSERT_NE(mode, nullptr);
        ASSERT_NE(group, nullptr);
        // The tests look at what this trigger watches, so they see which velocity was chosen
        // without computing any focusing.
        followed = group->partDependentState()->trigger();
        longWave = part->findChild(QStringLiteral("longWaveVelocity"));
        shearWave = part->findChild(QStringLiteral("shearWaveVelocity"));
    }

    // The velocity the sub-group follows: 0, 1, or -1 for none or both.
    int followedWave() const
    {
        const bool longFollowed = followed->watchedParams().contains(longWave);
        const bool shearFollowed = followed->watchedParams().contains(shearWave);
        // Equal flags mean that neither or both velocities are watched, which is no valid choice
        // and gives -1. With only the shear velocity watched the result is 1.
        return longFollowed == shearFollowed ? -1 : shearFollowed ? 1 : 0;
    }

    PartConfig *part = nullptr;
    ScanConfig *scan = nullptr;
    ScanWaveModeParam *mode = nullptr;
    Param *followed = nullptr;
    Param *longWave = nullptr;
    Param *shearWave = nullptr;
};

TEST_F(ScanWaveModeTest, theSubGroupFollowsTheVelocityOfTheModeHeld)
{
    EXPECT_EQ(followedWave(), 0) << "a new scan follows the longitudinal velocity";
    {
        ParamLocker locker;
        // The counter is compared with its value just before the store, and only a rise is asked
        // for, not a number of marks.
        const int before = file->modifications;
        EXPECT_TRUE(mode->setValue(TwoWayChoiceX(1)));
        EXPECT_EQ(followedWave(), 1);
        EXPECT_GT(file->modifications, before) << "the file is marked";
    }
    ParamLocker locker;
    // The source is taken away by hand while the mode keeps its value 1. Only then can the next
    // store, which changes no value, show that it still sets the source.
    followed->unwatch(shearWave);
    const int before = file->modifications;
    EXPECT_FALSE(mode->setValue(TwoWayChoiceX(1))) << "the same value stores nothing";
    EXPECT_EQ(file->modifications, before) << "nor marks the file";
    EXPECT_EQ(followedWave(), 1) << "but the source is set again";
    EXPECT_TRUE(mode->setValue(TwoWayChoiceX(0)));
    EXPECT_EQ(followedWave(), 0);
}

TEST_F(ScanWaveModeTest, aRefusedOrRejectedStoreLeavesTheSourceWithTheValue)
{
    {
        // The claim is made in a scope of its own, so that it belongs to another transaction than
        // the store tried below.
        ParamLocker locker;
        mode->setEditState(Param::LockedEdit);
        mode->claimForCurrentTransaction();
    }
    {
        ParamLocker locker;
        ASSERT_TRUE(mode->isLockedByOtherTransaction());
        // The refused store must change neither half: a source moved to the shear velocity while
        // the mode still holds 0 would make the focusing follow the wrong wave.
        EXPECT_FALSE(mode->setValue(TwoWayChoiceX(1)));
        EXPECT_EQ(static_cast<int>(mode->value()), 0);
        EXPECT_EQ(followedWave(), 0) << "the velocity of the mode that stayed";
        // Unlocked again, as the next block needs a store that succeeds.
        mode->setEditState(Param::UnlockedEdit);
    }
    ParamLocker locker;
    ASSERT_TRUE(mode->setValue(TwoWayChoiceX(1)));
    ASSERT_EQ(followedWave(), 1);
    // The store of 1 was made under the lock still held here, so it is pending and can be
    // rejected. The value goes back to 0 and the watched velocity has to go back with it.
    hmi::param::ParamSys::rejectPendingChanges();
    EXPECT_EQ(static_cast<int>(mode->value()), 0);
    EXPECT_EQ(followedWave(), 0) << "a rejected transaction takes the source back";
}

TEST_F(ScanWaveModeTest, eachWaveIsOfferedWithThePartsVelocityOfThatWave)
{
    auto *longLeaf = dynamic_cast<hmi::param::Leaf *>(longWave);
    auto *shearLeaf = dynamic_cast<hmi::param::Leaf *>(shearWave);
    ASSERT_NE(longLeaf, nullptr);
    ASSERT_NE(shearLeaf, nullptr);
    ParamLocker locker;
    ASSERT_TRUE(longLeaf->setValueFromVariant(6.3));
    ASSERT_TRUE(shearLeaf->setValueFromVariant(3.1));
    // This list is kept as it was offered at a shear velocity of 3.1, to be compared with a fresh
    // one after the velocity has changed.
    const hmi::param::NamedValueList offered = mode->allowedValues(false);
    ASSERT_EQ(offered.size(), 2);
    const QString longShown = longLeaf->traits()->displayText();
    const QString shearShown = shearLeaf->traits()->displayText();
    // The labels are told apart by the velocity text they contain; if both texts were equal, the
    // checks below could not notice swapped waves.
    ASSERT_NE(longShown, shearShown);
    EXPECT_TRUE(offered[0].first.contains(longShown)) << offered[0].first.toStdString();
    EXPECT_TRUE(offered[1].first.contains(shearShown)) << offered[1].first.toStdString();
    EXPECT_FALSE(offered[0].first.contains(shearShown));
    // The label is passed back exactly as it was offered, velocity text included.
    mode->setValueByLabel(offered[1].first);
    EXPECT_EQ(static_cast<int>(mode->value()), 1) << "a label picks its wave";
    ASSERT_TRUE(shearLeaf->setValueFromVariant(3.0));
    EXPECT_NE(mode->allowedValues(false)[1].first, offered[1].first) << "the label follows the velocity";
}

TEST_F(ScanWaveModeTest, aScanWithoutPartOffersThePlainWaves)
{
    // SetUp gave a part only to the first configuration, so a scan in this second one has no
    // velocities to show.
    ScanConfig *partless = appendScan<BeamScan>(addConfiguration(QStringLiteral("partless")))->scanParameters();
    ParamLocker locker;
    auto *partlessMode = dynamic_cast<ScanWaveModeParam *>(partless->element()->child(QStringLiteral("waveMode")));
    ASSERT_NE(partlessMode, nullptr);
    const hmi::param::NamedValueList plain = hmi::param::EnumLeaf<TwoWayChoiceX>::allowedValues();
    const hmi::param::NamedValueList offered = partlessMode->allowedValues(false);
    // The sizes are compared first, as the loop uses one index for both lists.
    ASSERT_EQ(offered.size(), plain.size());
    for (int i = 0; i < offered.size(); ++i)
        EXPECT_EQ(offered[i].first, plain[i].first);
}

} // namespace
