// Members of a scan that follow, reset or snap their value when a watched
// member changes do so in the transaction of the change.

#include "config/scan/modetwoflagparam.h"
#include "config/scan/originrestrictedflagparam.h"
#include "config/scan/pointalongsegment.h"
#include "config/scan/poweroftwocountparam.h"
#include "config/scan/receiverfirstelementparam.h"
#include "config/scan/resettozerochoiceparam.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramsys.h"
#include "param/values/boolvalueleaf.h"

#include "../scanfixture.h"

#include <climits>
#include <cmath>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

class FollowRulesTest : public ScanFixture
{
protected:
    template <typename T>
    static T *member(ScanConfig *scan, const char *name)
    {
        auto *found = dynamic_cast<T *>(scan->element()->child(QString::fromLatin1(name)));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static Leaf *leaf(ScanConfig *scan, const char *name) { return member<Leaf>(scan, name); }
    static int integer(ScanConfig *scan, const char *name) { return leaf(scan, name)->integerValue(); }
    // By text, which choices and counts read alike.
    static void set(ScanConfig *scan, const char *name, int value)
    {
        Leaf *target = leaf(scan, name);
        target->setValueText(QString::number(value));
        EXPECT_EQ(target->integerValue(), value) << name;
    }
};

TEST_F(FollowRulesTest, theReceivingFirstElementFollowsUntilTheScanHasItsOwnReceiver)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *rx = member<ReceiverFirstElementParam>(scan, "firstActiveElementRx");
    {
        ParamLocker locker;
        set(scan, "firstActiveElementTx", 17);
        EXPECT_EQ(rx->value(), 17) << "in the same transaction";
    }
    EXPECT_EQ(rx->value(), 17) << "the transaction holds";
    {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    ParamLocker locker;
    const quint64 stamp = rx->modificationStamp();
    set(scan, "firstActiveElementTx", 3);
    EXPECT_EQ(rx->value(), 17) << "a receiver of its own keeps its element";
    EXPECT_EQ(rx->modificationStamp(), stamp) << "nothing stored";
    EXPECT_TRUE(rx->hasPendingNotification()) << "but the change is passed on";
    scan->separateRxProbe()->setValue(false);
    EXPECT_EQ(rx->value(), 3) << "following again takes the transmitter's element";
}

TEST_F(FollowRulesTest, theModeTwoFlagSaysWhetherTheSettingIsTwo)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *flag = member<ModeTwoFlagParam>(scan, "flagSettingB");
    ParamLocker locker;
    EXPECT_FALSE(flag->value()) << "the setting starts at 0";
    for (int mode : {2, 1, 2, 2, 3, 0}) {
        set(scan, "intSettingC", mode);
        EXPECT_EQ(flag->value(), mode == 2) << mode;
        EXPECT_EQ(flag->defaultValue(), mode == 2) << mode;
    }
}

TEST_F(FollowRulesTest, originBoundMembersFallBackWhenTheOriginLeavesOne)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *flag = member<OriginRestrictedFlagParam>(scan, "flagSettingC");
    auto *choice = member<ResetToZeroChoiceParam>(scan, "choiceSettingD");
    ParamLocker locker;
    EXPECT_EQ(integer(scan, "choiceSettingC"), 1);
    EXPECT_EQ(static_cast<int>(choice->value()), 3) << "the first origin starts it at 3";
    flag->setValue(true);
    set(scan, "choiceSettingC", 1);
    EXPECT_TRUE(flag->value()) << "the first origin allows it";
    set(scan, "choiceSettingC", 2);
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(static_cast<int>(choice->value()), 0);
    set(scan, "choiceSettingC", 1);
    EXPECT_EQ(static_cast<int>(choice->value()), 0) << "coming back does not restore it";
    flag->setValue(true);
    choice->setValue(FourWayChoiceF(2));
    set(scan, "choiceSettingC", 0);
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(static_cast<int>(choice->value()), 0);
}

TEST_F(FollowRulesTest, aTfmScanClearsTheOriginBoundFlagAtAChangeOfItsKind)
{
    ScanConfig *tfm = appendScan<TfmScan>()->scanParameters();
    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    for (ScanConfig *scan : {tfm, beam}) {
        auto *flag = member<OriginRestrictedFlagParam>(scan, "flagSettingC");
        flag->setValue(true);
        flag->watchedParamChanged(scan->scanKind());
        EXPECT_EQ(flag->value(), scan == beam) << scan->scanKind()->currentKind();
    }
}

TEST_F(FollowRulesTest, countsSnapToPowersOfTwoWhileTheFreeSettingIsZero)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *count = member<PowerOfTwoCountParam>(scan, "intSettingB");
    const struct
    {
        int value;
        int snapped;
    } cases[] = {{0, 1},  {1, 1},   {2, 2},   {3, 4},   {5, 4},   {6, 8},
                 {11, 8}, {12, 16}, {22, 16}, {23, 32}, {48, 32}, {64, 32}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PowerOfTwoCountParam::nearestPowerOfTwo(c.value), c.snapped);
        ParamLocker locker;
        set(scan, "intSettingA", 1);
        count->setValue(c.value);
        EXPECT_EQ(count->value(), c.value) << "a free setting keeps any count";
        set(scan, "intSettingA", 0);
        EXPECT_EQ(count->value(), c.snapped) << "in the same transaction";
    }
    EXPECT_EQ(PowerOfTwoCountParam::nearestPowerOfTwo(-5), 1);
    EXPECT_EQ(PowerOfTwoCountParam::nearestPowerOfTwo(INT_MAX), 32);
}

TEST_F(FollowRulesTest, aNotificationOlderThanTheCountIsIgnored)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *count = member<PowerOfTwoCountParam>(scan, "intSettingB");
    Leaf *freeSetting = leaf(scan, "intSettingA");
    ParamLocker locker;
    freeSetting->setStamp(hmi::param::ParamSys::nextStamp());
    count->setValue(6);
    ASSERT_LT(freeSetting->modificationStamp(), count->modificationStamp());
    count->watchedParamChanged(freeSetting);
    EXPECT_EQ(count->value(), 6);
    freeSetting->setStamp(hmi::param::ParamSys::nextStamp());
    count->watchedParamChanged(freeSetting);
    EXPECT_EQ(count->value(), 8);
}

TEST(PointAlongSegment, placesThePointAtTheDistanceFromTheStart)
{
    const Point3F a(1.0f, 2.0f, 3.0f);
    const Point3F b(4.0f, 6.0f, 3.0f);
    const struct
    {
        Point3F start;
        Point3F end;
        double distance;
        Point3F expected;
    } cases[] = {
        {a, b, 0.0, a}, {a, b, 5.0, b}, {a, b, 2.5, Point3F(2.5f, 4.0f, 3.0f)}, {a, a, 2.0, a}, {a, a, 0.0, a},
    };
    for (const auto &c : cases) {
        const Point3F point = pointAlongSegment(c.start, c.end, c.distance);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(point[i])) << c.distance;
            EXPECT_NEAR(point[i], c.expected[i], 1e-5f) << c.distance << " coordinate " << i;
        }
    }
}

} // namespace
