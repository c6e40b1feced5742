#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/intvalueleaf.h"
#include "param/values/prevalidation.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include <QSignalSpy>
#include <QSize>

#include <functional>
#include <limits>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// A value of each kind other than its default.
template <typename L>
struct Sample;
template <>
struct Sample<IntValueLeaf>
{
    static unsigned int value() { return 4000000000u; }
};
template <>
struct Sample<ValueLeaf<IntKindA>>
{
    static int value() { return -123456; }
};
template <>
struct Sample<BoolValueLeaf>
{
    static bool value() { return true; }
};
template <>
struct Sample<StringLeaf>
{
    static QString value() { return QStringLiteral("probe <A&B> \"1\""); }
};
// More digits than the value texts show: files keep them all.
template <>
struct Sample<ValueLeaf<RealKindP>>
{
    static double value() { return -1234.5678901234567; }
};
template <>
struct Sample<DoubleLeafPhi>
{
    static double value() { return 1e-12 + 98.76543210987; }
};
template <>
struct Sample<DoubleValueLeafBravo>
{
    static double value() { return 0.000123456789012345; }
};

template <typename L>
class ValueLeavesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        leaf = new L(group, QStringLiteral("leaf"));
    }

    Param *group = nullptr;
    L *leaf = nullptr;
};

using Kinds = testing::Types<IntValueLeaf, ValueLeaf<IntKindA>, BoolValueLeaf, StringLeaf, ValueLeaf<RealKindP>,
                             DoubleLeafPhi, DoubleValueLeafBravo>;
TYPED_TEST_SUITE(ValueLeavesTest, Kinds);

TYPED_TEST(ValueLeavesTest, committedWriteKeepsTheValueAndSignalsOnce)
{
    QSignalSpy changed(this->leaf, &Param::nodeChanged);
    const auto value = Sample<TypeParam>::value();
    EXPECT_TRUE(this->leaf->setValue(value));
    EXPECT_EQ(this->leaf->value(), value);
    EXPECT_EQ(this->leaf->savedValue(), value);
    EXPECT_EQ(this->leaf->savedValueText(), this->leaf->plainValueText());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(this->leaf->isChanged());
}

TYPED_TEST(ValueLeavesTest, equalWriteStoresNothingAndNotifiesNobody)
{
    this->leaf->setValue(Sample<TypeParam>::value());
    CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new CountingObserver(this->root(), QStringLiteral("observer"));
        observer->watch(this->leaf);
    }
    const quint64 stamp = this->leaf->modificationStamp();
    QSignalSpy changed(this->leaf, &Param::nodeChanged);
    EXPECT_FALSE(this->leaf->setValue(Sample<TypeParam>::value()));
    EXPECT_FALSE(this->leaf->setVariant(this->leaf->variantValue()));
    EXPECT_EQ(this->leaf->modificationStamp(), stamp);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(observer->calls, 0);
}

TYPED_TEST(ValueLeavesTest, rejectedTransactionRestoresTheSavedValueWithANewStamp)
{
    // A sibling that refuses every value makes the whole transaction fail.
    auto *guard = new testing_leaves::IntLeaf(this->group, QStringLiteral("guard"));
    guard->setRange(0, 0);
    const quint64 before = this->leaf->modificationStamp();
    QSignalSpy changed(this->leaf, &Param::nodeChanged);
    {
        ParamLocker locker;
        this->leaf->setValue(Sample<TypeParam>::value());
        guard->setValue(1);
    }
    EXPECT_EQ(this->leaf->value(), this->leaf->defaultValue());
    EXPECT_GT(this->leaf->modificationStamp(), before);
    EXPECT_FALSE(this->leaf->isChanged());
    EXPECT_EQ(changed.count(), 0);
}

TYPED_TEST(ValueLeavesTest, xmlSnapshotRestoresTheUnroundedValue)
{
    this->leaf->setValue(Sample<TypeParam>::value());
    const XmlSnapshot snapshot(this->group);
    this->leaf->setValue(this->leaf->defaultValue());
    snapshot.restoreInto(this->group);
    EXPECT_EQ(this->leaf->value(), Sample<TypeParam>::value());
}

TYPED_TEST(ValueLeavesTest, variantOfTheValueRoundTrips)
{
    const QVariant variant = QVariant::fromValue(Sample<TypeParam>::value());
    EXPECT_TRUE(this->leaf->setValueFromVariant(variant));
    EXPECT_EQ(this->leaf->variantValue(), variant);
    EXPECT_TRUE(this->leaf->equalsVariant(variant));
}

using RealValueLeaves = ParamTreeTest;

TEST_F(RealValueLeaves, aWriteWithinTheToleranceStoresNothingAndNotifiesNobody)
{
    CountingObserver *observer = nullptr;
    ValueLeaf<RealKindN> *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new ValueLeaf<RealKindN>(root(), QStringLiteral("leaf"), 1.0);
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(leaf);
    }
    const quint64 stamp = leaf->modificationStamp();
    EXPECT_FALSE(leaf->setValue(1.0 + 5e-10));
    EXPECT_EQ(leaf->value(), 1.0);
    EXPECT_EQ(leaf->modificationStamp(), stamp);
    EXPECT_EQ(observer->calls, 0);
    EXPECT_TRUE(leaf->setValue(1.0 + 2e-9));
    EXPECT_EQ(observer->calls, 1);
}

TEST_F(RealValueLeaves, aValueThatIsNotANumberFailsTheTransaction)
{
    ValueLeaf<RealKindN> *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new ValueLeaf<RealKindN>(root(), QStringLiteral("leaf"), 2.0);
    }
    EXPECT_TRUE(leaf->setValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(leaf->value(), 2.0);
    EXPECT_EQ(leaf->savedValue(), 2.0);
}

TEST_F(RealValueLeaves, ownTraitsShowTheValueAndPassEditsBack)
{
    Leaf *leaves[2] = {};
    {
        ParamLocker locker;
        leaves[0] = new DoubleValueLeafDelta(root(), QStringLiteral("rate"), 25.0, true);
        leaves[1] = new DoubleLeafTheta(root(), QStringLiteral("size"), 4096.0, true);
    }
    for (Leaf *leaf : leaves) {
        Leaf *shown = leaf->traits();
        ASSERT_NE(shown, leaf) << qPrintable(leaf->objectName());
        EXPECT_EQ(shown->parentParam(), leaf);
        EXPECT_EQ(shown->variantValue(), leaf->variantValue());
        EXPECT_EQ(shown->unitCode(), leaf->unitCode());
        EXPECT_TRUE(shown->setValueFromVariant(QVariant(8.0)));
        EXPECT_EQ(leaf->variantValue(), QVariant(8.0));
        EXPECT_EQ(shown->variantValue(), QVariant(8.0));
    }
}

class ValueLeafTextTest : public ParamTreeTest
{
protected:
    template <typename L>
    L *make()
    {
        ParamLocker locker;
        return new L(root(), QStringLiteral("leaf"));
    }
};

TEST_F(ValueLeafTextTest, unreadableTextsAreRefusedAndLeaveTheValue)
{
    auto *flag = make<BoolValueLeaf>();
    EXPECT_FALSE(flag->setValueText(QStringLiteral("yes")));
    EXPECT_FALSE(flag->value());
    EXPECT_TRUE(flag->setValueText(QStringLiteral("true")));
    EXPECT_TRUE(flag->value());

    auto *count = make<IntValueLeaf>();
    EXPECT_FALSE(count->setValueText(QStringLiteral("12x")));
    EXPECT_FALSE(count->setValueText(QStringLiteral("-1")));
    EXPECT_EQ(count->value(), 0u);
    EXPECT_TRUE(count->setValueText(QStringLiteral("4294967295")));
    EXPECT_EQ(count->value(), 4294967295u);

    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("\"yes\" is not a value"))) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[2].contains(QStringLiteral("\"-1\""))) << qPrintable(errors[2]);
}

TEST_F(ValueLeafTextTest, textLongerThanTheMaximumLengthIsNotCommitted)
{
    auto *text = make<StringLeaf>();
    text->setValue(QString(9999, QLatin1Char('a')));
    EXPECT_EQ(text->value().length(), 9999);
    text->setValue(QString(10000, QLatin1Char('b')));
    EXPECT_EQ(text->value(), QString(9999, QLatin1Char('a')));
}

// Catalogue-style classes that narrow the limits of their kind.
class BoundedCount : public ValueLeaf<IntKindA>
{
public:
    using ValueLeaf<IntKindA>::ValueLeaf;
    int maximum() const override { return 10; }
};

class BoundedIndex : public IntValueLeaf
{
public:
    using IntValueLeaf::IntValueLeaf;
    unsigned int maximum() const override { return 10; }
};

class FalseOnly : public BoolValueLeaf
{
public:
    using BoolValueLeaf::BoolValueLeaf;
    bool maximum() const override { return false; }
};

// A value beyond the limits is refused with the bound texts when its
// transaction ends, and a variant of another type is refused at once; the
// committed value stays either way.
struct RefusalCase
{
    const char *what;
    std::function<Leaf *(Param *)> make;
    QVariant committed;
    QVariant beyond;
    QString minimumText;
    QString maximumText;
    QVariant wrongType;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.what;
}

class ValueRefusalTest : public ParamTreeTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ValueRefusalTest, refusedValuesLeaveTheCommittedValue)
{
    const RefusalCase &c = GetParam();
    Leaf *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = c.make(root());
    }
    leaf->setValueFromVariant(c.committed);
    ASSERT_EQ(leaf->variantValue(), c.committed);
    {
        ParamLocker transaction;
        ASSERT_TRUE(leaf->setValueFromVariant(c.beyond));
        QString message = QStringLiteral("");
        EXPECT_EQ(leaf->preValidate(&message), PreValidation::Invalid);
        EXPECT_EQ(message,
                  typedleaf::outOfRangeMessage(leaf->labelText(), leaf->displayText(), c.minimumText, c.maximumText));
    }
    EXPECT_EQ(leaf->variantValue(), c.committed);
    EXPECT_FALSE(leaf->setValueFromVariant(c.wrongType));
    EXPECT_EQ(leaf->variantValue(), c.committed);
    // A real leaf tells of a text that holds no number, naming itself.
    const QStringList logged = takeLoggedErrors();
    if (c.wrongType.userType() == QMetaType::QString && leaf->metaTypeId() == QMetaType::Double) {
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().contains(leaf->path())) << qPrintable(logged.first());
    } else {
        EXPECT_TRUE(logged.isEmpty()) << qPrintable(logged.join(QLatin1Char('\n')));
    }
}

template <typename L>
std::function<Leaf *(Param *)> makeLeaf()
{
    return [](Param *parent) -> Leaf * { return new L(parent, QStringLiteral("value")); };
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueRefusalTest,
    testing::Values(RefusalCase{"integer", makeLeaf<BoundedCount>(), QVariant(3), QVariant(20),
                                typedleaf::unlimitedWord(), QStringLiteral("10"), QVariant(QStringLiteral("three"))},
                    RefusalCase{"unsigned", makeLeaf<BoundedIndex>(), QVariant(3u), QVariant(20u), QStringLiteral("0"),
                                QStringLiteral("10"), QVariant::fromValue(QSize(3, 4))},
                    RefusalCase{"flag", makeLeaf<FalseOnly>(), QVariant(false), QVariant(true), QStringLiteral("false"),
                                QStringLiteral("false"), QVariant::fromValue(QSize(3, 4))},
                    RefusalCase{"text", makeLeaf<StringLeaf>(), QVariant(QStringLiteral("probe")),
                                QVariant(QString(10000, QLatin1Char('x'))), QString(), QString(),
                                QVariant::fromValue(QSize(3, 4))},
                    RefusalCase{"real", makeLeaf<DoubleValueLeafCharlie>(), QVariant(1.5), QVariant(300.0),
                                QStringLiteral("-200"), QStringLiteral("200"), QVariant(QStringLiteral("abc"))}));

} // namespace
