#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"

#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafb.h"
#include "param/values/prevalidation.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "common/loggedtext.h"

#include <QSize>
#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

using namespace hmi::param;

namespace {

using IntLeafA = ValueLeaf<IntKindA>;

// Catalogue-style subclasses that narrow what the kinds accept.
class BoundedInt : public IntLeafA
{
public:
    BoundedInt(Param *parent, const QString &name, int initial, int places = 0)
        : IntLeafA(parent, name, initial)
        , m_places(places)
    {
    }
    int maximum() const override { return 10; }
    int decimals() const override { return m_places; }

private:
    int m_places;
};

class BoundedUnsigned : public IntValueLeaf
{
public:
    using IntValueLeaf::IntValueLeaf;
    unsigned int maximum() const override { return 10; }
};

class FalseOnlyFlag : public BoolValueLeaf
{
public:
    using BoolValueLeaf::BoolValueLeaf;
    bool maximum() const override { return false; }
};

class RefusingFlag : public BoolValueLeaf
{
public:
    using BoolValueLeaf::BoolValueLeaf;
    bool accept(const bool &) const override { return false; }
};

// A real-valued leaf class with limits close enough to test against, and a
// catalogue-style subclass that chooses its decimals.
class Ranged : public TypedLeaf<double, Ranged>
{
public:
    static constexpr RealLeafConstants constants{0.0, 10.0, 2, Unit::Millimetre, 1e-6};
    using TypedLeaf::TypedLeaf;
    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

class Places : public Ranged
{
public:
    Places(Param *parent, const QString &name, int places, double initial = 0.0)
        : Ranged(parent, name, initial)
        , m_places(places)
    {
    }
    double minimum() const override { return std::numeric_limits<double>::lowest(); }
    double maximum() const override { return std::numeric_limits<double>::max(); }
    int decimals() const override { return m_places; }

private:
    int m_places;
};

using Unlimited = ValueLeaf<RealKindN>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHighest = std::numeric_limits<double>::max();

class TypedLeafTest : public ParamTreeTest
{
protected:
    // A leaf under the root, which deletes it.
    template <typename L, typename... Args>
    L &make(Args &&...args)
    {
        ParamLocker locker;
        return *new L(root(), std::forward<Args>(args)...);
    }
};

TEST_F(TypedLeafTest, fullRangeIntegerAcceptsEveryValueAndLeavesTheMessage)
{
    auto &leaf = make<IntLeafA>(QStringLiteral("count"), std::numeric_limits<int>::lowest());
    QString message = QStringLiteral("before");
    EXPECT_EQ(leaf.preValidate(&message), PreValidation::Valid);
    EXPECT_EQ(message, QStringLiteral("before"));
    EXPECT_TRUE(leaf.setValue(std::numeric_limits<int>::max()));
    EXPECT_EQ(leaf.preValidate(&message), PreValidation::Valid);
}

TEST_F(TypedLeafTest, outOfRangeMessagesShowBoundsAndReplaceOnlyLongKindBounds)
{
    auto &integer = make<BoundedInt>(QStringLiteral("gain"), 20);
    auto &unsignedLeaf = make<BoundedUnsigned>(QStringLiteral("gate"), 20);
    auto &text = make<StringLeaf>(QStringLiteral("note"), QString(10000, QLatin1Char('x')));
    struct Case
    {
        Leaf *leaf;
        QString minimum;
        QString maximum;
    };
    const Case cases[] = {
        {&integer, typedleaf::unlimitedWord(), QStringLiteral("10")},
        {&unsignedLeaf, QStringLiteral("0"), QStringLiteral("10")},
        {&text, QString(), QString()},
    };
    for (const Case &c : cases) {
        QString message = QStringLiteral("old");
        EXPECT_EQ(c.leaf->preValidate(&message), PreValidation::Invalid) << qPrintable(c.leaf->objectName());
        EXPECT_EQ(message,
                  typedleaf::outOfRangeMessage(c.leaf->labelText(), c.leaf->displayText(), c.minimum, c.maximum));
    }
}

// Both bounds are measured against the kind's minimum: the greatest int is
// shown as its number.
TEST_F(TypedLeafTest, aMaximumIsShownAsItsNumberEvenAtTheKindMaximum)
{
    class LowFloor : public IntLeafA
    {
    public:
        using IntLeafA::IntLeafA;
        int minimum() const override { return 5; }
    };
    auto &leaf = make<LowFloor>(QStringLiteral("floor"), 1);
    QString message = QStringLiteral("");
    EXPECT_EQ(leaf.preValidate(&message), PreValidation::Invalid);
    EXPECT_EQ(message,
              typedleaf::outOfRangeMessage(QStringLiteral("floor"), QStringLiteral("1"), QStringLiteral("5"),
                                           QStringLiteral("2147483647")));
}

TEST_F(TypedLeafTest, nullMessageGetsNoTextButTheValueIsStillRefused)
{
    auto &leaf = make<BoundedInt>(QStringLiteral("gain"), 20);
    QString message;
    EXPECT_EQ(leaf.preValidate(&message), PreValidation::Invalid);
    EXPECT_TRUE(message.isNull());
    EXPECT_EQ(leaf.preValidate(nullptr), PreValidation::Invalid);
}

TEST_F(TypedLeafTest, valueWithinLimitsRefusedByAcceptGetsTheShortMessage)
{
    auto &leaf = make<RefusingFlag>(QStringLiteral("enabled"));
    QString message = QStringLiteral("");
    EXPECT_EQ(leaf.preValidate(&message), PreValidation::Invalid);
    EXPECT_EQ(message, typedleaf::refusedMessage(QStringLiteral("enabled"), leaf.displayText()));
}

TEST_F(TypedLeafTest, integerRoundingFollowsTheDecimals)
{
    auto &whole = make<BoundedInt>(QStringLiteral("whole"), 0, 0);
    auto &tenths = make<BoundedInt>(QStringLiteral("tenths"), 0, 1);
    auto &tens = make<BoundedInt>(QStringLiteral("tens"), 0, -1);
    const int values[] = {0, 1, 4, 5, 14, 15, 96, -7, 123456, std::numeric_limits<int>::lowest() + 1};
    for (int v : values) {
        EXPECT_EQ(whole.roundedValue(v), v);
        EXPECT_EQ(tenths.roundedValue(v), 0) << v;
        EXPECT_EQ(tens.roundedValue(-v), -tens.roundedValue(v)) << v;
        EXPECT_EQ(tens.roundedValue(v) % 10, 0) << v;
    }
    EXPECT_EQ(tens.roundedValue(14), 10);
    EXPECT_EQ(tens.roundedValue(15), 20);
    EXPECT_EQ(tens.roundedValue(-15), -20);
}

TEST_F(TypedLeafTest, roundingNearTheTopOfTheRangeDoesNotWrapAround)
{
    auto &tens = make<BoundedInt>(QStringLiteral("tens"), 0, -1);
    EXPECT_EQ(tens.roundedValue(std::numeric_limits<int>::max()), 2147483640);
    EXPECT_EQ(tens.roundedValue(std::numeric_limits<int>::lowest()), -2147483640);
}

TEST_F(TypedLeafTest, valueTextIsRoundedWhilePlainValueTextIsNot)
{
    auto &tens = make<BoundedInt>(QStringLiteral("tens"), 17, -1);
    EXPECT_EQ(tens.valueText(), QStringLiteral("20"));
    EXPECT_EQ(tens.plainValueText(), QStringLiteral("17"));
    EXPECT_TRUE(tens.isSameValue(17, 23));
    EXPECT_FALSE(tens.isSameValue(17, 26));
}

TEST_F(TypedLeafTest, xmlKeepsTheUnroundedValue)
{
    auto &tens = make<BoundedInt>(QStringLiteral("tens"), 7, -1);
    const XmlSnapshot saved(&tens);
    EXPECT_EQ(saved.documentElement().attribute(QStringLiteral("value")), QStringLiteral("7"));
    {
        ParamLocker locker;
        tens.setValue(3);
    }
    saved.restoreInto(&tens);
    EXPECT_EQ(tens.value(), 7) << "a rounded text would have stored 10";
}

TEST_F(TypedLeafTest, filteredFlagValuesKeepOnlyTheAcceptedOnes)
{
    auto &leaf = make<FalseOnlyFlag>(QStringLiteral("flag"));
    const NamedValueList filtered = leaf.allowedValues(true);
    ASSERT_EQ(filtered.size(), 1);
    EXPECT_EQ(filtered.at(0).second, QVariant(false));
    ASSERT_EQ(leaf.allowedValues(false).size(), 2);
    EXPECT_EQ(leaf.allowedValues(false).at(1).second, QVariant(true));
    EXPECT_TRUE(leaf.isEnumerated());
}

TEST_F(TypedLeafTest, equalsVariantConvertsAndTakesUnconvertibleAsZero)
{
    auto &flag = make<BoolValueLeaf>(QStringLiteral("flag"));
    EXPECT_TRUE(flag.equalsVariant(QVariant::fromValue(QSize(1, 2))));
    EXPECT_FALSE(flag.equalsVariant(QVariant(QStringLiteral("true"))));
    auto &integer = make<IntLeafA>(QStringLiteral("count"), 42);
    EXPECT_TRUE(integer.equalsVariant(QVariant(QStringLiteral("42"))));
    EXPECT_FALSE(integer.equalsVariant(QVariant(43u)));
}

TEST_F(TypedLeafTest, traitsCarryLimitsDefaultStepAndDecimals)
{
    auto &leaf = make<BoundedUnsigned>(QStringLiteral("gate"), 3);
    const QVariant traits = leaf.traits(false);
    EXPECT_STREQ(traits.typeName(), "hmi::param::Leaf::Traits");
    EXPECT_EQ(traits.userType(), Leaf::traitsMetaTypeId());
    const Leaf::Traits record = traits.value<Leaf::Traits>();
    const Leaf::Traits expected =
        Leaf::makeTraits(QVariant(0u), QVariant(10u), QVariant(0u), QVariant(1u), QVariant(0));
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.at(1).userType(), int(QMetaType::UInt));
    EXPECT_EQ(leaf.traits(true).value<Leaf::Traits>(), record);
}

TEST_F(TypedLeafTest, editLimitsNarrowOnlyTheEditTraits)
{
    class NarrowEditor : public IntLeafA
    {
    public:
        using IntLeafA::IntLeafA;
        int editMinimum() const override { return -5; }
        int editMaximum() const override { return 5; }
    };
    auto &leaf = make<NarrowEditor>(QStringLiteral("narrow"));
    EXPECT_EQ(leaf.traits(true).value<Leaf::Traits>().mid(0, 2), Leaf::Traits({-5, 5}));
    EXPECT_EQ(leaf.traits(false).value<Leaf::Traits>().at(1), QVariant(std::numeric_limits<int>::max()));
}

TEST_F(TypedLeafTest, typePathEndsWithTheLeafClassName)
{
    EXPECT_EQ(IntValueLeaf::typePath(), Leaf::typePath() + QStringLiteral("[param::IntValueLeaf]"));
    EXPECT_EQ(StringLeaf::typeName(), QStringLiteral("StringLeaf"));
    EXPECT_EQ(IntValueLeafB::typePath(), IntValueLeaf::typePath() + QStringLiteral("[param::IntValueLeafB]"));
    EXPECT_EQ(ValueLeaf<RealKindP>::typeName(), QStringLiteral("param::ValueLeaf<param::RealKindP>"));
}

TEST_F(TypedLeafTest, theNodeBaseAnswersTheMetatypeOfTheValueHeld)
{
    const Param &plain = make<Param>(QStringLiteral("plain"));
    const Param &text = make<StringLeaf>(QStringLiteral("note"));
    const Param &real = make<Unlimited>(QStringLiteral("real"));
    EXPECT_EQ(plain.metaTypeId(), 0) << "a plain node holds no typed value";
    EXPECT_EQ(text.metaTypeId(), int(QMetaType::QString));
    EXPECT_EQ(real.metaTypeId(), int(QMetaType::Double));
}

TEST_F(TypedLeafTest, typeSignatureNamesTheCategoryAndTheValueType)
{
    const QString category = EnumTypeRegistry::labels(qMetaTypeId<SixWayChoiceD>())->at(0);
    EXPECT_EQ(make<Unlimited>(QStringLiteral("real")).typeSignature(), category + QStringLiteral(":double"));
    EXPECT_EQ(make<IntValueLeaf>(QStringLiteral("count")).typeSignature(), category + QStringLiteral(":unsigned int"));
    EXPECT_EQ(make<StringLeaf>(QStringLiteral("note")).typeSignature(), category + QStringLiteral(":QString"));
}

TEST_F(TypedLeafTest, realLimitsHoldWithinTheToleranceAndNotBeyondIt)
{
    struct Case
    {
        double value;
        bool accepted;
    };
    const Case cases[] = {{0.0, true},       {-5e-7, true},      {-2e-6, false}, {10.0, true},
                          {10 + 5e-7, true}, {10 + 2e-6, false}, {kNaN, false}};
    int index = 0;
    for (const Case &c : cases) {
        auto &leaf = make<Ranged>(QStringLiteral("gap%1").arg(index++), c.value);
        QString message = QStringLiteral("");
        EXPECT_EQ(leaf.preValidate(&message), c.accepted ? PreValidation::Valid : PreValidation::Invalid) << c.value;
        const QString expected = c.accepted ? QString()
                                            : typedleaf::outOfRangeMessage(leaf.labelText(), leaf.displayText(),
                                                                           QStringLiteral("0"), QStringLiteral("10"));
        EXPECT_EQ(message, expected) << c.value;
    }
}

TEST_F(TypedLeafTest, realBoundTextsAreReplacedOnlyWhenTheyEqualTheClassMinimum)
{
    class LowCeiling : public Unlimited
    {
    public:
        using Unlimited::Unlimited;
        double maximum() const override { return std::numeric_limits<double>::lowest(); }
    };
    class Floor : public Unlimited
    {
    public:
        using Unlimited::Unlimited;
        double minimum() const override { return -5.0; }
    };
    auto &unlimited = make<Unlimited>(QStringLiteral("unlimited"), kNaN);
    auto &lowCeiling = make<LowCeiling>(QStringLiteral("lowCeiling"), 1.0);
    auto &floor = make<Floor>(QStringLiteral("floor"), -6.0);
    struct Case
    {
        Leaf *leaf;
        QString minimum;
        QString maximum;
    };
    const QString highestText = QVariant(kHighest).toString();
    const Case cases[] = {
        {&unlimited, typedleaf::unlimitedWord(), highestText},
        {&lowCeiling, typedleaf::unlimitedWord(), typedleaf::unlimitedWord()},
        {&floor, QStringLiteral("-5"), highestText},
    };
    for (const Case &c : cases) {
        QString message = QStringLiteral("");
        EXPECT_EQ(c.leaf->preValidate(&message), PreValidation::Invalid) << qPrintable(c.leaf->objectName());
        EXPECT_EQ(message,
                  typedleaf::outOfRangeMessage(c.leaf->labelText(), c.leaf->displayText(), c.minimum, c.maximum));
    }
}

TEST_F(TypedLeafTest, realRoundingIsHalfAwayFromZeroOnTheLastDecimal)
{
    struct Case
    {
        int places;
        double value;
        const char *text;
    };
    const Case cases[] = {
        {0, 2.5, "3"},        {0, -2.5, "-3"},     {0, -0.0, "0"},     {2, 0.125, "0.13"},
        {2, -0.125, "-0.13"}, {2, 0.1249, "0.12"}, {1, 3.75, "3.7"},   {1, 12.25, "12.3"},
        {-1, 14.0, "10"},     {-1, 15.0, "20"},    {-1, -15.0, "-20"}, {-2, 1234.0, "1200"},
    };
    int index = 0;
    for (const Case &c : cases) {
        auto &leaf = make<Places>(QStringLiteral("places%1").arg(index++), c.places, c.value);
        EXPECT_EQ(leaf.valueText(), QLatin1String(c.text)) << c.places << " " << c.value;
        EXPECT_EQ(leaf.plainValueText(), QVariant(c.value).toString());
    }
}

TEST_F(TypedLeafTest, anUnderflowingStepRoundsEveryValueToTheGreatestDouble)
{
    auto &leaf = make<Places>(QStringLiteral("fine"), 400);
    EXPECT_EQ(leaf.roundedValue(1.5), kHighest);
    EXPECT_EQ(leaf.roundedValue(-1.5), kHighest);
}

TEST_F(TypedLeafTest, valuesBeyondAWholeCountOfStepsKeepTheirValue)
{
    auto &leaf = make<Places>(QStringLiteral("huge"), 2);
    EXPECT_EQ(leaf.roundedValue(1e300), 1e300);
    EXPECT_EQ(leaf.roundedValue(-1e300), -1e300);
    EXPECT_TRUE(std::isnan(leaf.roundedValue(kNaN)));
}

TEST_F(TypedLeafTest, isSameValueComparesRoundedValuesWhileEqualsVariantIsExact)
{
    auto &leaf = make<Ranged>(QStringLiteral("gap"), 1.001);
    EXPECT_TRUE(leaf.isSameValue(1.001, 1.004));
    EXPECT_FALSE(leaf.isSameValue(1.001, 1.006));
    EXPECT_TRUE(leaf.equalsVariant(QVariant(1.001)));
    EXPECT_FALSE(leaf.equalsVariant(QVariant(1.004)));
    EXPECT_FALSE(leaf.equalsVariant(QVariant(1.001 + 1e-9))) << "no tolerance applies";
    auto &zero = make<Ranged>(QStringLiteral("zero"));
    EXPECT_TRUE(zero.equalsVariant(QVariant(QStringLiteral("abc"))));
    auto &notANumber = make<Unlimited>(QStringLiteral("nan"), kNaN);
    EXPECT_FALSE(notANumber.equalsVariant(QVariant(kNaN)));
}

TEST_F(TypedLeafTest, realTraitsCarryTheClassConstants)
{
    const Leaf::Traits record = make<Unlimited>(QStringLiteral("real")).traits(true).value<Leaf::Traits>();
    const Leaf::Traits expected = Leaf::makeTraits(QVariant(std::numeric_limits<double>::lowest()), QVariant(kHighest),
                                                   QVariant(0.0), QVariant(1.0), QVariant(10));
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.at(0).userType(), int(QMetaType::Double));
    EXPECT_EQ(record.at(4).userType(), int(QMetaType::Int));
}

TEST_F(TypedLeafTest, realTextSetsTheLeadingNumberAndRefusesATextWithoutOne)
{
    auto &leaf = make<Unlimited>(QStringLiteral("real"), 1.0);
    struct Case
    {
        const char *text;
        double value;
    };
    const Case cases[] = {{"3.5", 3.5}, {" 7", 7.0}, {"12abc", 12.0}};
    for (const Case &c : cases) {
        EXPECT_TRUE(leaf.setValueText(QLatin1String(c.text))) << c.text;
        EXPECT_EQ(leaf.value(), c.value) << c.text;
    }
    bool stored = true;
    const std::string log = loggedText(4, [&] { stored = leaf.setValueText(QStringLiteral("abc")); });
    EXPECT_FALSE(stored);
    EXPECT_EQ(leaf.value(), 12.0);
    EXPECT_NE(log.find(leaf.path().toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("abc"), std::string::npos) << log;
}

TEST_F(TypedLeafTest, realVariantSetsConvertibleValuesAndRefusesTheRest)
{
    auto &leaf = make<Unlimited>(QStringLiteral("real"), 1.0);
    EXPECT_TRUE(leaf.setVariant(QVariant(3)));
    EXPECT_EQ(leaf.value(), 3.0);
    EXPECT_TRUE(leaf.setVariant(QVariant(QStringLiteral("7.5"))));
    EXPECT_EQ(leaf.value(), 7.5);
    EXPECT_FALSE(leaf.setVariant(QVariant(QStringLiteral("abc")))) << "not taken as 0";
    EXPECT_TRUE(tookLoggedError(leaf.path()));
    EXPECT_FALSE(leaf.setVariant(QVariant(QStringList{QStringLiteral("1")})));
    EXPECT_EQ(leaf.value(), 7.5);
}

} // namespace

// The setters the file loader puts container properties through: texts and
// variants into a text leaf and a real leaf. A text without a number at its
// start is refused by a real leaf in both forms, logged with the leaf's path,
// and the value stays.
TEST_F(TypedLeafTest, textAndVariantSettersOfTextAndRealLeaves)
{
    auto &text = make<StringLeaf>(QStringLiteral("name"), QStringLiteral("old"));
    auto &real = make<Unlimited>(QStringLiteral("rate"), 2.5);
    struct Case
    {
        const char *label;
        std::function<bool()> set;
        bool stored;
        QVariant textAfter;
        double realAfter;
        bool logged;
    };
    const Case cases[] = {
        {"a text into the text leaf", [&] { return text.setValueText(QStringLiteral("new")); }, true,
         QStringLiteral("new"), 2.5, false},
        {"a number variant into the text leaf", [&] { return text.setVariant(QVariant(12)); }, true,
         QStringLiteral("12"), 2.5, false},
        {"the same text again", [&] { return text.setVariant(QVariant(QStringLiteral("12"))); }, false,
         QStringLiteral("12"), 2.5, false},
        {"a variant that cannot become text", [&] { return text.setVariant(QVariant::fromValue(QSize(1, 2))); }, false,
         QStringLiteral("12"), 2.5, false},
        {"a number with more after it", [&] { return real.setValueText(QStringLiteral(" 7.25 mm")); }, true,
         QStringLiteral("12"), 7.25, false},
        {"a text without a number", [&] { return real.setValueText(QStringLiteral("fast")); }, false,
         QStringLiteral("12"), 7.25, true},
        {"a double variant", [&] { return real.setVariant(QVariant(-3.5)); }, true, QStringLiteral("12"), -3.5, false},
        {"a text variant with a number", [&] { return real.setVariant(QVariant(QStringLiteral("4e2x"))); }, true,
         QStringLiteral("12"), 400.0, false},
        {"a text variant without a number", [&] { return real.setVariant(QVariant(QStringLiteral("fast"))); }, false,
         QStringLiteral("12"), 400.0, true},
        {"an empty text variant", [&] { return real.setVariant(QVariant(QString())); }, false, QStringLiteral("12"),
         400.0, true},
        {"a variant that is no number", [&] { return real.setVariant(QVariant::fromValue(QSize(1, 2))); }, false,
         QStringLiteral("12"), 400.0, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.set(), c.stored) << c.label;
        EXPECT_EQ(QVariant(text.value()), c.textAfter) << c.label;
        EXPECT_EQ(real.value(), c.realAfter) << c.label;
        if (c.logged) {
            EXPECT_TRUE(tookLoggedError(real.path())) << c.label;
        } else {
            EXPECT_TRUE(takeLoggedErrors().isEmpty()) << c.label;
        }
    }
}
