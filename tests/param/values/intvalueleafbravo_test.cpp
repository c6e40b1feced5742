#include "common/paramtreefixture.h"

#include "param/values/intvalueleafbravo.h"

#include <QString>

using namespace hmi::param;

namespace {

class IntValueLeafBravoTest : public ParamTreeTest
{
};

TEST_F(IntValueLeafBravoTest, textSetsItsLeadingUnsignedNumberOrZero)
{
    struct Case
    {
        const char *text;
        unsigned int stored;
    };
    const Case cases[] = {
        {"42", 42}, {"  7xyz", 7}, {"abc", 0}, {"-5", 0}, {"", 0}, {"4294967295", 4294967295u}, {"+12", 12},
    };
    ParamLocker locker;
    IntValueLeafBravo leaf(root(), QStringLiteral("leaf"), 99);
    for (const Case &c : cases) {
        const bool differs = leaf.value() != c.stored;
        EXPECT_EQ(leaf.setValueText(QLatin1String(c.text)), differs) << c.text;
        EXPECT_EQ(leaf.value(), c.stored) << c.text;
    }
}

TEST_F(IntValueLeafBravoTest, ownTraitsGiveTheLeafACompanionChild)
{
    ParamLocker locker;
    IntValueLeafBravo plain(root(), QStringLiteral("plain"), 3);
    EXPECT_EQ(plain.traits(), &plain);
    EXPECT_EQ(plain.childCount(), 0);

    IntValueLeafBravo owner(root(), QStringLiteral("owner"), 3, true);
    ASSERT_EQ(owner.childCount(), 1);
    EXPECT_EQ(owner.traits(), owner.children().first());
    EXPECT_NE(owner.traits(), &owner);
    EXPECT_EQ(owner.traits()->integerValue(), 3);
    EXPECT_EQ(owner.value(), 3u);
}

} // namespace
