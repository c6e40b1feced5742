/*
 * Tests a time leaf together with the companion through which it is shown and edited in a chosen
 * unit. The owner keeps the time in microseconds; the companion converts on reading and converts
 * back on writing, so a change of unit alters the shown number and not the stored one.
 */
#include "common/paramtreefixture.h"

#include "support/unitname.h"

#include "param/values/doublevalueleafbravocompanion.h"

#include "support/hexception.h"

using namespace hmi::param;

namespace {

class StoredTimeUnitConversionTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        owner = new DoubleValueLeafBravo(root(), QStringLiteral("delay"), 2.5, true);
        // The cast is not checked at run time, so it relies on this leaf handing out exactly this
        // companion type as its traits.
        companion = static_cast<DoubleValueLeafBravoCompanion *>(owner->traits());
    }

    DoubleValueLeafBravo *owner = nullptr;
    DoubleValueLeafBravoCompanion *companion = nullptr;
};

TEST_F(StoredTimeUnitConversionTest, companionShowsAndTakesTheTimeInItsUnit)
{
    struct Case
    {
        int unit;
        double shown;
        int shownUnit;
        double typed;
        double stored;
    };
    // Taking unit 20 as an example, the stored 2.5 is shown as 2500, and a typed 1500 is stored as
    // 1.5.
    const Case cases[] = {
        {20, 2500.0, 20, 1500.0, 1.5},
        {21, 2.5, 21, 1.5, 1.5},
        {22, 2.5e-6, 22, 3.0, 3.0e6},
    };
    ParamLocker locker;
    EXPECT_EQ(companion->unitCode(), Unit::Microsecond) << "microseconds before a unit is chosen";
    EXPECT_DOUBLE_EQ(companion->value(), 2.5);
    for (const Case &c : cases) {
        // The previous round left its typed value in the owner, so each round starts again from
        // 2.5.
        owner->setValue(2.5);
        companion->setUnit(c.unit);
        EXPECT_DOUBLE_EQ(companion->value(), c.shown) << c.unit;
        EXPECT_EQ(companion->unitCode(), c.shownUnit) << c.unit;
        EXPECT_TRUE(companion->setValue(c.typed)) << c.unit;
        EXPECT_DOUBLE_EQ(owner->value(), c.stored) << c.unit;
    }
}

TEST_F(StoredTimeUnitConversionTest, otherUnitsAreRefusedAndTheUnitStays)
{
    ParamLocker locker;
    companion->setUnit(Unit::Second);
    // 19 and 23 are the direct neighbours of the accepted range 20 to 22.
    for (int unit : {0, 19, 23}) {
        try {
            companion->setUnit(unit);
            FAIL() << unit;
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
            EXPECT_TRUE(e.message().contains(companion->path())) << e.message().toStdString();
        }
        // 22 is the code of the second, chosen before the loop.
        EXPECT_EQ(companion->storedUnit(), 22);
    }
}

} // namespace
