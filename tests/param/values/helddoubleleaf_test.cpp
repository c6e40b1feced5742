// The published readings that hold their value: the key they are found by,
// their display holder, and the flag that says they have no value, told
// once per change.
#include "param/values/helddoubleleaf.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/units/unavailabletext.h"
#include "support/unitname.h"

#include <functional>

namespace helddoubleleaftest {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using testing_leaves::CountingObserver;

class HeldDoubleLeafTest : public ParamTreeTest
{
};

TEST_F(HeldDoubleLeafTest, aReadingKeepsItsKeyAndValueAndTellsEachChangeOfItsFlagOnce)
{
    // The class's setters, reached through one interface for the table.
    struct Kind
    {
        const char *name;
        std::function<Leaf *(Param *, const QString &, const QString &)> make;
        std::function<void(Leaf *, bool)> setNotAvailable;
        std::function<void(Leaf *, double)> setReading;
        std::function<bool(Leaf *)> notAvailable;
        int unit;
        bool hasHolder;
    };
    const Kind kinds[] = {
        {"length",
         [](Param *parent, const QString &name, const QString &key) { return new HeldDoubleLeaf(parent, name, key); },
         [](Leaf *leaf, bool flag) { static_cast<HeldDoubleLeaf *>(leaf)->setNotAvailable(flag); },
         [](Leaf *leaf, double value) { static_cast<HeldDoubleLeaf *>(leaf)->setReading(value); },
         [](Leaf *leaf) { return static_cast<HeldDoubleLeaf *>(leaf)->isNotAvailable(); }, int(Unit::Millimetre), true},
        {"percent",
         [](Param *parent, const QString &name, const QString &key) { return new HeldPercentLeaf(parent, name, key); },
         [](Leaf *leaf, bool flag) { static_cast<HeldPercentLeaf *>(leaf)->setNotAvailable(flag); },
         [](Leaf *leaf, double value) { static_cast<HeldPercentLeaf *>(leaf)->setReading(value); },
         [](Leaf *leaf) { return static_cast<HeldPercentLeaf *>(leaf)->isNotAvailable(); }, int(Unit::Percent), false},
    };
    EXPECT_TRUE(HeldDoubleLeaf::typePath().startsWith(UnitLinkedLength::typePath()))
        << qPrintable(HeldDoubleLeaf::typePath());
    EXPECT_TRUE(HeldPercentLeaf::typePath().startsWith(hmi::param::ValueLeaf<hmi::param::RealKindP>::typePath()));
    EXPECT_NE(HeldDoubleLeaf::typePath(), UnitLinkedLength::typePath());
    {
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
    }
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name);
        Leaf *leaf = nullptr;
        CountingObserver *observer = nullptr;
        {
            ParamLocker locker;
            leaf = k.make(root(), QStringLiteral("reading"), QStringLiteral("the reading \u21D3"));
            observer = new CountingObserver(root(), QStringLiteral("observer"));
            observer->watch(leaf);
        }
        EXPECT_EQ(leaf->untranslatedName(), QStringLiteral("the reading \u21D3"));
        EXPECT_EQ(leaf->unitCode(), k.unit);
        EXPECT_EQ(leaf->traits() != nullptr && leaf->traits() != leaf, k.hasHolder) << "the display holder";
        EXPECT_FALSE(k.notAvailable(leaf)) << "a new reading is available";

        const auto step = [&](const std::function<void()> &change) {
            observer->calls = 0;
            {
                ParamLocker locker;
                change();
            }
            return observer->calls;
        };
        EXPECT_EQ(step([&] { k.setReading(leaf, 12.5); }), 1);
        EXPECT_EQ(step([&] { k.setNotAvailable(leaf, true); }), 1);
        EXPECT_TRUE(k.notAvailable(leaf));
        EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), 12.5) << "the last value stays";
        EXPECT_EQ(leaf->displayText(), hmi::param::unavailableValueText()) << "but is not shown";
        EXPECT_EQ(step([&] { k.setNotAvailable(leaf, true); }), 0) << "the same flag is not told";
        EXPECT_EQ(step([&] { k.setReading(leaf, 12.5); }), 1) << "the same value clears the flag, which is told";
        EXPECT_FALSE(k.notAvailable(leaf));
        EXPECT_TRUE(leaf->displayText().contains(QStringLiteral("12.5"))) << qPrintable(leaf->displayText());
        EXPECT_EQ(step([&] { k.setReading(leaf, 12.5); }), 0);
        EXPECT_EQ(step([&] { k.setReading(leaf, 30.0); }), 1);
        EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), 30.0);

        ParamLocker locker;
        delete observer;
        delete leaf;
    }
}

} // namespace helddoubleleaftest
