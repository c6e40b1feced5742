/*
 * Checks how leaves of real values take, refuse, round and convert doubles. Two parameterized
 * suites each run one body over a table: the limit cases write in one transaction and read the
 * result after it has ended, while the text cases stay inside a single transaction. The tables
 * hold makers instead of leaves, because a leaf needs the tree of a running test. The plain tests
 * after them build their own leaves and look at comparison, traits, allowed values and the unit
 * that a traits holder shows.
 */
#include "common/paramtreefixture.h"

#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/prevalidation.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include <QVariant>

#include <cmath>
#include <functional>
#include <limits>

using namespace hmi::param;

namespace {

constexpr double kRealLargest = std::numeric_limits<double>::max();
// lowest() is the most negative double; min() would be the smallest positive normal one.
constexpr double kRealLowest = std::numeric_limits<double>::lowest();
constexpr double kRealInfinity = std::numeric_limits<double>::infinity();
// NaN equals nothing, not even itself, so it fits only refused cases: the exact comparison made
// for an accepted value would fail.
constexpr double kRealNotANumber = std::numeric_limits<double>::quiet_NaN();

using RealLeafMaker = std::function<Leaf *(Param *)>;

// Puts off the creation until a test hands in its root. The initial 1.0 lies inside the limits of
// the leaves in the limit cases and is the value they must show again after a refusal.
template <typename L>
RealLeafMaker realLeaf()
{
    return [](Param *parent) -> Leaf * { return new L(parent, QStringLiteral("level"), 1.0); };
}

// A value written to a leaf in a transaction of its own. Accepted, it is
// committed; refused, the validation names the leaf's bounds (nothing when
// the case has no bound texts) and the committed value 1.0 stays.
struct RealLimitCase
{
    const char *what;
    RealLeafMaker make;
    double value;
    bool accepted;
    QString minimumText;
    QString maximumText;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type; without it a failure would print the raw bytes of the case.
void PrintTo(const RealLimitCase &c, std::ostream *os)
{
    *os << c.what;
}

class RealLimitTest : public ParamTreeTest, public testing::WithParamInterface<RealLimitCase>
{
};

TEST_P(RealLimitTest, aValueIsTakenWithinTheToleranceOfItsLimitsAndRefusedWithTheBoundsBeyond)
{
    const RealLimitCase &c = GetParam();
    Leaf *leaf = nullptr;
    {
        // The creation ends its own transaction here, so that the next one carries nothing but the
        // write under test.
        ParamLocker locker;
        leaf = c.make(root());
    }
    {
        ParamLocker transaction;
        // The setter takes even NaN and values out of range; the limits count only at validation.
        // No case writes 1.0, so each write is a real change.
        ASSERT_TRUE(leaf->setValueFromVariant(QVariant(c.value)));
        QString message = QStringLiteral("");
        // Called while the transaction is open, since its end shows only which value is left, not
        // the verdict or the message.
        const int verdict = leaf->preValidate(&message);
        if (c.accepted) {
            EXPECT_EQ(verdict, PreValidation::Valid);
            EXPECT_EQ(message, QString());
        } else {
            EXPECT_EQ(verdict, PreValidation::Invalid);
            // Built before the transaction ends, because displayText() must still show the refused
            // value; afterwards the leaf shows 1.0 again.
            EXPECT_EQ(
                message,
                typedleaf::outOfRangeMessage(leaf->labelText(), leaf->displayText(), c.minimumText, c.maximumText));
        }
    }
    const double committed = leaf->variantValue().toDouble();
    if (c.accepted) {
        // Compared exactly: a value within the tolerance is kept and not pulled to the limit, so
        // 200.0000000005 stays as it is and -1e-9 does not become 0.
        EXPECT_EQ(committed, c.value);
    } else {
        EXPECT_EQ(committed, 1.0) << "the committed value stays";
    }
}

// Leaves without an upper limit of their own name the largest double as their maximum. A missing
// lower limit is named by unlimitedWord() instead.
const QString kLargestText = QStringLiteral("1.7976931348623157e+308");

// The tolerance is 1e-9 and belongs to the accepted range: -1e-9 passes a minimum of 0, -2e-9 does
// not. Likewise 200.0000000005 is 5e-10 above 200 and passes, 200.000000002 is 2e-9 above and
// fails. Infinity is refused even where the largest double is accepted. NaN needs its own cases,
// because both "below the minimum" and "above the maximum" are false for it, so a check made of
// these two alone would let it through.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RealLimitTest,
    testing::Values(
        RealLimitCase{"bounded at its minimum", realLeaf<DoubleValueLeafCharlie>(), -200.0, true, {}, {}},
        RealLimitCase{"bounded at its maximum", realLeaf<DoubleValueLeafCharlie>(), 200.0, true, {}, {}},
        RealLimitCase{
            "bounded within the tolerance above", realLeaf<DoubleValueLeafCharlie>(), 200.0000000005, true, {}, {}},
        RealLimitCase{"bounded beyond the tolerance above", realLeaf<DoubleValueLeafCharlie>(), 200.000000002, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"bounded beyond the tolerance below", realLeaf<DoubleValueLeafCharlie>(), -200.000000002, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"bounded, not a number", realLeaf<DoubleValueLeafCharlie>(), kRealNotANumber, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"bounded, infinity", realLeaf<DoubleValueLeafCharlie>(), kRealInfinity, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"bounded, minus infinity", realLeaf<DoubleValueLeafCharlie>(), -kRealInfinity, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"bounded, the largest double", realLeaf<DoubleValueLeafCharlie>(), kRealLargest, false,
                      QStringLiteral("-200"), QStringLiteral("200")},
        RealLimitCase{"non-negative at zero", realLeaf<ValueLeaf<RealKindO>>(), 0.0, true, {}, {}},
        RealLimitCase{"non-negative one tolerance below", realLeaf<ValueLeaf<RealKindO>>(), -1e-9, true, {}, {}},
        RealLimitCase{"non-negative two tolerances below", realLeaf<ValueLeaf<RealKindO>>(), -2e-9, false,
                      QStringLiteral("0"), kLargestText},
        RealLimitCase{"non-negative, the largest double", realLeaf<ValueLeaf<RealKindO>>(), kRealLargest, true, {}, {}},
        RealLimitCase{"non-negative, infinity", realLeaf<ValueLeaf<RealKindO>>(), kRealInfinity, false,
                      QStringLiteral("0"), kLargestText},
        RealLimitCase{"non-negative, minus infinity", realLeaf<ValueLeaf<RealKindO>>(), -kRealInfinity, false,
                      QStringLiteral("0"), kLargestText},
        RealLimitCase{"non-negative, not a number", realLeaf<ValueLeaf<RealKindI>>(), kRealNotANumber, false,
                      QStringLiteral("0"), kLargestText},
        RealLimitCase{"unlimited, the lowest double", realLeaf<ValueLeaf<RealKindN>>(), kRealLowest, true, {}, {}},
        RealLimitCase{"unlimited, the largest double", realLeaf<ValueLeaf<RealKindN>>(), kRealLargest, true, {}, {}},
        RealLimitCase{"unlimited, not a number", realLeaf<ValueLeaf<RealKindN>>(), kRealNotANumber, false,
                      typedleaf::unlimitedWord(), kLargestText},
        RealLimitCase{"unlimited, infinity", realLeaf<DoubleValueLeafDelta>(), kRealInfinity, false,
                      typedleaf::unlimitedWord(), kLargestText},
        RealLimitCase{"unlimited, minus infinity", realLeaf<ValueLeaf<RealKindS>>(), -kRealInfinity, false,
                      typedleaf::unlimitedWord(), kLargestText}));

// Texts of values as the leaf shows them: rounded half away from zero to its
// decimals, with its unit.
struct RealTextCase
{
    const char *what;
    RealLeafMaker make;
    double value;
    // The number without its unit, which the test appends to get the whole display text.
    QString valueText;
    int unit;
};

void PrintTo(const RealTextCase &c, std::ostream *os)
{
    *os << c.what;
}

class RealTextTest : public ParamTreeTest, public testing::WithParamInterface<RealTextCase>
{
};

TEST_P(RealTextTest, theValueIsShownRoundedToTheDecimalsWithTheUnit)
{
    const RealTextCase &c = GetParam();
    ParamLocker locker;
    Leaf *leaf = c.make(root());
    leaf->setValueFromVariant(QVariant(c.value));
    EXPECT_EQ(leaf->valueText(), c.valueText);
    // Only the shown text is rounded: 199.96 reads "200.0" on display and "199.96" here.
    EXPECT_EQ(leaf->plainValueText(), QVariant(c.value).toString()) << "files keep every digit";
    EXPECT_EQ(leaf->unitCode(), c.unit);
    EXPECT_EQ(leaf->displayText(), c.valueText + unitName(c.unit, true));
}

// The halves 12.25, 0.125 and 2.5 are exact in binary, so they are true ties: 12.25 is 122.5 steps
// of 0.1, goes to 123 and reads "12.3", and the negative value mirrors it. 199.96 carries through
// to "200.0", and trailing zeros stay, as in "25.00".
INSTANTIATE_TEST_SUITE_P(
    Texts, RealTextTest,
    testing::Values(
        RealTextCase{"one decimal, a half up", realLeaf<DoubleValueLeafCharlie>(), 12.25, "12.3", Unit::Percent},
        RealTextCase{"one decimal, a half down", realLeaf<DoubleValueLeafCharlie>(), -12.25, "-12.3", Unit::Percent},
        RealTextCase{"one decimal, carried", realLeaf<DoubleValueLeafCharlie>(), 199.96, "200.0", Unit::Percent},
        RealTextCase{"two decimals, a half up", realLeaf<ValueLeaf<RealKindK>>(), 0.125, "0.13", Unit::DegreeSign},
        RealTextCase{"two decimals, a half down", realLeaf<ValueLeaf<RealKindK>>(), -0.125, "-0.13", Unit::DegreeSign},
        RealTextCase{"two decimals, below a half", realLeaf<ValueLeaf<RealKindK>>(), 0.1249, "0.12", Unit::DegreeSign},
        RealTextCase{"no decimals, a half up", realLeaf<DoubleLeafTheta>(), 2.5, "3", Unit::Byte},
        RealTextCase{"no decimals, a half down", realLeaf<DoubleLeafTheta>(), -2.5, "-3", Unit::Byte},
        // 3.75 is stored exactly and 0.1 is not: the step count
        // of the stored double rounds down.
        RealTextCase{"the stored double decides", realLeaf<ValueLeaf<RealKindP>>(), 3.75, "3.7", Unit::Percent},
        RealTextCase{"a length", realLeaf<DoubleValueLeafAlpha>(), 3.14159, "3.14", Unit::Millimetre},
        RealTextCase{"a frequency", realLeaf<DoubleValueLeafDelta>(), 25.0, "25.00", Unit::Hertz}));

using RealValueLeavesTest = ParamTreeTest;

TEST_F(RealValueLeavesTest, sameValueComparesRoundedValuesWhileVariantsCompareExactly)
{
    ParamLocker locker;
    auto *angle = new ValueLeaf<RealKindK>(root(), QStringLiteral("angle"), 1.001);
    // With the two decimals of this class both numbers read 1.00 and count as the same. The
    // variant comparison below looks at the stored 1.001 and tells it from 1.004.
    EXPECT_TRUE(angle->isSameValue(1.001, 1.004));
    EXPECT_TRUE(angle->equalsVariant(QVariant(1.001)));
    EXPECT_FALSE(angle->equalsVariant(QVariant(1.004)));
}

TEST_F(RealValueLeavesTest, traitsCarryTheLimitsTheDefaultTheStepAndTheDecimals)
{
    ParamLocker locker;
    const Leaf *leaves[] = {new DoubleValueLeafCharlie(root(), QStringLiteral("offset")),
                            new ValueLeaf<RealKindN>(root(), QStringLiteral("plain"))};
    // In the order minimum, maximum, default, step and decimals. A missing limit is carried as the
    // lowest or largest double, not as an empty variant.
    const Leaf::Traits expected[] = {
        Leaf::makeTraits(QVariant(-200.0), QVariant(200.0), QVariant(0.0), QVariant(1.0), QVariant(1)),
        Leaf::makeTraits(QVariant(kRealLowest), QVariant(kRealLargest), QVariant(0.0), QVariant(1.0), QVariant(10)),
    };
    for (int i = 0; i < 2; ++i) {
        // These leaves must give the same traits for either value of the flag.
        EXPECT_EQ(leaves[i]->traits(false).value<Leaf::Traits>(), expected[i]) << i;
        EXPECT_EQ(leaves[i]->traits(true).value<Leaf::Traits>(), expected[i]) << i;
    }
}

// A real class names no values: its list is made once and stays empty,
// and so does every leaf's list of allowed values built from it.
TEST_F(RealValueLeavesTest, aRealClassNamesNoValuesAndAllowsNoneByName)
{
    using Length = ValueLeaf<RealKindO>;
    EXPECT_TRUE(Length::emptyAttributes().isEmpty());
    // Equal addresses show that both calls return one object; comparing the contents would also
    // pass for copies.
    EXPECT_EQ(&Length::emptyAttributes(), &Length::emptyAttributes());
    ParamLocker locker;
    auto *length = new Length(root(), QStringLiteral("length"), 2.0);
    EXPECT_TRUE(length->allowedValues(false).isEmpty());
    EXPECT_TRUE(length->allowedValues(true).isEmpty());
}

// The unit chosen through the traits holder changes what it shows; the leaf
// keeps its value in its own unit.
TEST_F(RealValueLeavesTest, aChosenUnitConvertsWhatTheHolderShowsNotWhatIsStored)
{
    DoubleValueLeafBravo *time = nullptr;
    DoubleLeafIota *velocity = nullptr;
    DoubleLeafSigma *level = nullptr;
    {
        ParamLocker locker;
        time = new DoubleValueLeafBravo(root(), QStringLiteral("time"), 2.5, true);
        velocity = new DoubleLeafIota(root(), QStringLiteral("velocity"), 5.9, true);
        level = new DoubleLeafSigma(root(), QStringLiteral("level"), 50.0, true);
    }
    struct Case
    {
        Leaf *leaf;
        std::function<bool(int)> setUnit;
        int unit;
        double shown;
    };
    // Worked from the stored values: 2.5 microseconds are 2500 ns or 2.5e-6 s; 5.9 mm per
    // microsecond are 5.9e6 mm/s; 50 percent is 20 * log10(0.5), about -6.02 dB. For inches the
    // number is divided by 25.4. Two cases share each leaf, so the second also shows that a
    // conversion starts from the stored value and not from what was shown before.
    const Case cases[] = {
        {time, [&](int code) { return time->setUnit(code); }, Unit::Nanosecond, 2500.0},
        {time, [&](int code) { return time->setUnit(code); }, Unit::Second, 2.5e-6},
        {velocity, [&](int code) { return velocity->setUnit(code); }, Unit::MillimetrePerSecond, 5.9e6},
        {velocity, [&](int code) { return velocity->setUnit(code); }, Unit::InchPerMicrosecond, 5.9 / 25.4},
        {level, [&](int code) { return level->setUnit(code); }, Unit::Decibel, -6.020599913279624},
        {level, [&](int code) { return level->setUnit(code); }, Unit::Inch, 50.0 / 25.4},
    };
    for (const Case &c : cases) {
        const double stored = c.leaf->variantValue().toDouble();
        const int ownUnit = c.leaf->unitCode();
        EXPECT_TRUE(c.setUnit(c.unit));
        Leaf *holder = c.leaf->traits();
        EXPECT_EQ(holder->unitCode(), c.unit);
        // The tolerance is relative because the shown values run from 2.5e-6 to 5.9e6: a fixed
        // 1e-9 would be coarse for the first and close to the spacing of doubles at the last. The
        // decibel value is negative, hence the abs.
        EXPECT_NEAR(holder->variantValue().toDouble(), c.shown, 1e-9 * std::abs(c.shown)) << c.unit;
        EXPECT_EQ(c.leaf->variantValue().toDouble(), stored);
        EXPECT_EQ(c.leaf->unitCode(), ownUnit);
    }
    // An edit in the shown unit reaches the leaf in its own.
    level->setUnit(Unit::Decibel);
    // The last case left the holder in inches, so decibels are chosen again first. 0 dB is a ratio
    // of 1, which the leaf stores as 100 percent.
    EXPECT_TRUE(level->traits()->setValueFromVariant(QVariant(0.0)));
    EXPECT_NEAR(level->value(), 100.0, 1e-9);
}

TEST_F(RealValueLeavesTest, aUnitTheHolderDoesNotOfferThrowsAndTheUnitStays)
{
    DoubleLeafIota *velocity = nullptr;
    DoubleLeafIota *bare = nullptr;
    DoubleLeafSigma *level = nullptr;
    {
        ParamLocker locker;
        velocity = new DoubleLeafIota(root(), QStringLiteral("velocity"), 5.9, true);
        bare = new DoubleLeafIota(root(), QStringLiteral("bare"));
        level = new DoubleLeafSigma(root(), QStringLiteral("level"), 50.0, true);
    }
    // A time unit is enough for a velocity: Second selects millimetres per second, as the check
    // after the loop shows. This also moves the holder off the leaf's own unit, so a refusal that
    // reset the unit would be noticed.
    EXPECT_TRUE(velocity->setUnit(Unit::Second));
    // A velocity takes neither a frequency nor a length alone. The bare leaf refuses even the unit
    // its class stores, as it has no separate holder to switch.
    const std::function<void()> refused[] = {
        [&] { velocity->setUnit(Unit::Megahertz); },
        [&] { velocity->setUnit(Unit::Millimetre); },
        [&] { bare->setUnit(Unit::MillimetrePerMicrosecond); },
        [&] { level->setUnit(Unit::Microsecond); },
    };
    for (const auto &call : refused) {
        try {
            call();
            // Reached only if nothing was thrown; the failure is recorded and the remaining calls
            // are still tried.
            ADD_FAILURE() << "a unit was taken";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
        }
    }
    EXPECT_EQ(velocity->traits()->unitCode(), Unit::MillimetrePerSecond);
    EXPECT_EQ(level->traits()->unitCode(), Unit::Percent);
    // Without a holder of its own, a leaf returns itself as its traits.
    EXPECT_EQ(bare->traits(), bare);
}

} // namespace
