/*
 * Looks up a setting by its key in a list of pairs and checks how a pair appears to generic code.
 * The lookup takes the pairs in list order, compares keys with a small tolerance and gives 0 when
 * none fits.
 */
#include "common/paramtreefixture.h"

#include "param/devices/devicevaluepair.h"
#include "param/devices/hardwareitemlist.h"

using namespace hmi::param;

namespace {

class DeviceValuePairTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        table = new HardwareItemList(root(), QStringLiteral("registerValues"));
    }

    void add(double key, unsigned setting)
    {
        ParamLocker locker;
        auto *pair = dynamic_cast<DeviceValuePair *>(table->append(QString()));
        pair->key().setValue(key);
        pair->setting().setValue(setting);
    }

    HardwareItemList *table = nullptr;
};

TEST_F(DeviceValuePairTest, firstPairWithTheKeyGivesTheSetting)
{
    add(4.0, 1);
    add(5.0 + 1e-9, 7);
    add(5.0, 9);
    // Key 5 already fits 5.000000001 in the second pair, so the result is 7 and the exact 5.0 with
    // setting 9 is not reached.
    EXPECT_EQ(valueForKey(table, 5), 7);
    EXPECT_EQ(valueForKey(table, 4), 1);
}

TEST_F(DeviceValuePairTest, keyThatNoPairHasGivesZero)
{
    // An empty list is no error. A result of 0 does not say whether the key was absent or its
    // setting is 0.
    EXPECT_EQ(valueForKey(table, 5), 0);
    add(5.1, 7);
    // 5.1 is too far from 5 to count as equal, while the 1e-9 in the test above is close enough.
    EXPECT_EQ(valueForKey(table, 5), 0);
}

TEST_F(DeviceValuePairTest, pairsAreCreatedByTypeNameAndTheirValueIsTheSetting)
{
    add(2.0, 3);
    ParamLocker locker;
    Param *pair = table->childAt(0);
    EXPECT_EQ(pair->elementTypeName(), QStringLiteral("param::DeviceValuePair"));
    EXPECT_EQ(pair->variantValue(), QVariant(3));
}

} // namespace
