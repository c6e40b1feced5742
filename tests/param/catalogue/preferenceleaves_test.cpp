#include "param/catalogue/preferenceleaves.h"

#include "common/paramtreefixture.h"

using namespace hmi::param;

namespace {

class PreferenceLeavesTest : public ParamTreeTest
{
};

TEST_F(PreferenceLeavesTest, flagsThatStartTrueCarryAChangeAndOnlyOneTakesItsRegistryKey)
{
    ParamLocker locker;
    TrueDefaultBoolLeaf keyed(root(), QStringLiteral("showGrid"));
    TrueDefaultBoolLeafB plain(root(), QStringLiteral("keepMeasBar"));
    for (BoolValueLeaf *flag : {static_cast<BoolValueLeaf *>(&keyed), static_cast<BoolValueLeaf *>(&plain)}) {
        EXPECT_TRUE(flag->value()) << qPrintable(flag->objectName());
        EXPECT_TRUE(flag->isChanged()) << qPrintable(flag->objectName());
    }
    EXPECT_EQ(keyed.registryKey(), QStringLiteral("showGrid"));
    EXPECT_TRUE(plain.registryKey().isEmpty());
}

TEST_F(PreferenceLeavesTest, thinEnumerationClassesAddTheirLevelToTheEnumerationLeaf)
{
    EXPECT_EQ(LeafParam<TwoWayChoiceQ>::typePath(),
              EnumLeaf<TwoWayChoiceQ>::typePath() + QLatin1Char('[') + LeafParam<TwoWayChoiceQ>::typeName()
                  + QLatin1Char(']'));
    EXPECT_EQ(UiPaletteChoice::typePath(),
              LeafParam<TwoWayChoiceQ>::typePath() + QStringLiteral("[") + UiPaletteChoice::typeName()
                  + QStringLiteral("]"));
}

} // namespace
