/*
 * Checks the leaf classes that derive from EnumLeaf and add their own part to its type path, and
 * the text enumValueName gives inside and outside a type's values. The test that creates a leaf
 * needs the fixture's tree; the others work on the types alone.
 */
#include "common/paramtreefixture.h"

#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/schemaenumtypes.h"
#include "param/enums/thinenumleaves.h"

using namespace hmi::param;

namespace {

TEST(ThinEnumLeaves, eachBuildsItsTypePathOnTheOneItDerivesFrom)
{
    EXPECT_EQ(EnumParam<TwoWayChoiceD>::typePath(),
              EnumLeaf<TwoWayChoiceD>::typePath() + QStringLiteral("[param::EnumParam<TwoWayChoiceD>]"));
    EXPECT_EQ(LeafParam<NineWayChoice>::typePath(),
              EnumLeaf<NineWayChoice>::typePath() + QStringLiteral("[param::LeafParam<NineWayChoice>]"));
    EXPECT_EQ(LeafParamAlt<ThirtyFourWayChoice>::typePath(),
              EnumLeaf<ThirtyFourWayChoice>::typePath() + QStringLiteral("[param::LeafParamAlt<ThirtyFourWayChoice>]"));
}

using ThinEnumLeavesTest = ParamTreeTest;

TEST_F(ThinEnumLeavesTest, aThinLeafIsTheEnumerationLeafWithItsValueClass)
{
    // Held to the end, so the leaf is created, changed and read within one transaction.
    ParamLocker locker;
    auto *leaf = new LeafParamAlt<TenWayChoice>(root(), QStringLiteral("first"));
    // The leaf serves as its own traits. With ten values counted from 0, its maximum is 9.
    EXPECT_EQ(leaf->traits(), leaf);
    EXPECT_EQ(leaf->value(), TenWayChoice(0));
    EXPECT_EQ(leaf->maximum(), TenWayChoice(9));
    EXPECT_TRUE(leaf->setValue(TenWayChoice(9)));
    EXPECT_EQ(leaf->valueText(), enumValueName<TenWayChoice>(9));
}

TEST(EnumValueName, namesTheValuesOfTheTypeAndGivesTheFallbackForAnyOther)
{
    const QStringList &labels = *EnumTypeRegistry::labels(qMetaTypeId<FourWayChoiceM>());
    EXPECT_EQ(enumValueName<FourWayChoiceM>(0), labels.at(0));
    EXPECT_EQ(enumValueName<FourWayChoiceM>(3), labels.at(3));
    // A label is registered for 4, yet the name is the fallback: the number of values decides, not
    // the length of the label list.
    EXPECT_EQ(enumValueName<FourWayChoiceM>(4), QStringLiteral("FourWayChoiceM::4(BAD)")) << "the leaf has four values";
    EXPECT_EQ(enumValueName<FourWayChoiceM>(-1), QStringLiteral("FourWayChoiceM::-1(BAD)"));
}

} // namespace
