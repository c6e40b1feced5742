/*
 * Checks how a leaf that holds 1.5 in microseconds answers a change of unit, with and without a
 * traits node of its own. The fixture builds the leaf below the tree's root, and setUnitFailure
 * turns the exception of a refused unit into a code that a test can compare. Without its own
 * traits the leaf is its own traits holder and refuses; with them, the unit, the shown number and
 * edits go through the node that traits() returns.
 */
#include "common/paramtreefixture.h"

#include "support/unitname.h"

#include "param/values/doublevalueleafbravo.h"

#include "support/hexception.h"

using namespace hmi::param;

namespace {

class DoubleValueLeafBravoTest : public ParamTreeTest
{
protected:
    DoubleValueLeafBravo *make(const QString &name, bool ownTraits)
    {
        ParamLocker locker;
        return new DoubleValueLeafBravo(root(), name, 1.5, ownTraits);
    }

    // The HException code that setUnit throws, 0 when it throws nothing.
    static int setUnitFailure(DoubleValueLeafBravo &leaf, int code)
    {
        try {
            leaf.setUnit(code);
        } catch (const HException &e) {
            // Checked here, so that a refusal in these tests also has to open with the path of the
            // leaf.
            EXPECT_TRUE(e.message().startsWith(leaf.path())) << qPrintable(e.message());
            return e.code();
        }
        return 0;
    }
};

TEST_F(DoubleValueLeafBravoTest, withoutItsOwnTraitsEveryUnitIsRefusedWithCodeFive)
{
    DoubleValueLeafBravo *leaf = make(QStringLiteral("delay"), false);
    EXPECT_EQ(leaf->traits(), leaf);
    EXPECT_EQ(leaf->childCount(), 0);
    for (int code : {20, 21, 22, 23})
        EXPECT_EQ(setUnitFailure(*leaf, code), 5) << code;
    EXPECT_EQ(leaf->unitCode(), Unit::Microsecond);
}

TEST_F(DoubleValueLeafBravoTest, itsOwnTraitsShowTheValueInTheChosenTimeUnit)
{
    DoubleValueLeafBravo *leaf = make(QStringLiteral("delay"), true);
    Leaf *shown = leaf->traits();
    ASSERT_NE(shown, leaf);
    EXPECT_EQ(shown->parentParam(), leaf);
    EXPECT_EQ(setUnitFailure(*leaf, 20), 0);
    EXPECT_EQ(shown->unitCode(), Unit::Nanosecond);
    // 1.5 microseconds are shown as 1.5 * 1000 = 1500 nanoseconds.
    EXPECT_DOUBLE_EQ(shown->variantValue().toDouble(), 1500.0);
    EXPECT_EQ(setUnitFailure(*leaf, 22), 0);
    EXPECT_EQ(shown->unitCode(), Unit::Second);
}

TEST_F(DoubleValueLeafBravoTest, aUnitTheTraitsDoNotOfferIsRefusedAndTheUnitStays)
{
    DoubleValueLeafBravo *leaf = make(QStringLiteral("delay"), true);
    EXPECT_EQ(setUnitFailure(*leaf, 20), 0);
    // Unit 20 was taken before, so the check below tells a kept unit from one that fell back to a
    // default.
    EXPECT_EQ(setUnitFailure(*leaf, 23), 5);
    EXPECT_EQ(leaf->traits()->unitCode(), Unit::Nanosecond);
}

TEST_F(DoubleValueLeafBravoTest, anEditThroughItsTraitsReachesTheLeafInItsOwnUnit)
{
    DoubleValueLeafBravo *leaf = make(QStringLiteral("delay"), true);
    leaf->setUnit(Unit::Nanosecond);
    EXPECT_TRUE(leaf->traits()->setValueFromVariant(QVariant(2500.0)));
    // 2500 nanoseconds written through the traits arrive as 2500 / 1000 = 2.5 microseconds.
    EXPECT_DOUBLE_EQ(leaf->value(), 2.5);
}

} // namespace
