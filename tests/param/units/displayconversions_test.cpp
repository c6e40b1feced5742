/*
 * Checks the conversions between stored values and what the operator sees: lengths and related
 * quantities in two unit systems, indexes, dates, byte counts and byte rates. The functions under
 * test are static and take an adaptor, which gives them access to the inner leaf's value, limits,
 * decimals and step. Table rows carry pointers to these functions, so one test body serves several
 * display kinds. For byte counts the stored value also selects the unit, so it is set before the
 * adaptor is asked for anything.
 */
#include "param/units/displayconversions.h"

#include "common/testadaptor.h"

#include <QDateTime>

#include <limits>

namespace {

using namespace hmi::param;
using testing_leaves::KindAdaptor;

// One row: a kind, a stored value under a unit system, and what is shown.
struct TwoUnitCase
{
    const char *kind;
    // Function pointers hide the kind's type, so rows of different kinds fit into one table and
    // one parameterised test.
    double (*toDisplay)(const DisplayAdaptor &, const double &);
    double (*fromDisplay)(const DisplayAdaptor &, const double &);
    int (*unitCode)(const DisplayAdaptor &);
    int (*decimals)(const DisplayAdaptor &);
    double (*singleStep)(const DisplayAdaptor &);
    int unitSystem;
    double stored;
    double shown;
    int code;
    int decimalsShown; // the inner leaf has 2 decimals and step 0.1
    double stepShown;
};

// Picks up the five functions of one kind, so that a row cannot mix the conversion of one kind
// with the unit code of another. The name is only used in failure messages.
template <typename Kind>
TwoUnitCase row(const char *kind, int unitSystem, double stored, double shown, int code, int decimals, double step)
{
    return {kind,
            &Kind::toDisplay,
            &Kind::fromDisplay,
            &Kind::unitCode,
            &Kind::decimals,
            &Kind::singleStep,
            unitSystem,
            stored,
            shown,
            code,
            decimals,
            step};
}

void PrintTo(const TwoUnitCase &c, std::ostream *os)
{
    *os << c.kind << " of " << c.stored << " in unit system " << c.unitSystem;
}

class TwoUnitDisplayTest : public DisplayTreeTest, public testing::WithParamInterface<TwoUnitCase>
{
};

TEST_P(TwoUnitDisplayTest, showsTheStoredValueInTheUnitOfTheUnitSystem)
{
    const TwoUnitCase &c = GetParam();
    setUnitSystem(c.unitSystem);
    // The adaptor has the same type for each row. The kind under test comes from the row's
    // pointers, which need no more than the DisplayAdaptor base.
    const auto *adaptor = makeAdaptor<LengthDisplay>();
    EXPECT_NEAR(c.toDisplay(*adaptor, c.stored), c.shown, 1e-9);
    EXPECT_EQ(c.unitCode(*adaptor), c.code);
    EXPECT_EQ(c.decimals(*adaptor), c.decimalsShown);
    EXPECT_NEAR(c.singleStep(*adaptor), c.stepShown, 1e-12);
    EXPECT_NEAR(c.fromDisplay(*adaptor, c.shown), c.stored, 1e-9);
    // Guards against rounding to the shown decimals on the way back: with 2 decimals, 0.123 would
    // return as 0.12.
    EXPECT_NEAR(c.fromDisplay(*adaptor, c.toDisplay(*adaptor, 0.123)), 0.123, 1e-12);
}

// Lengths are divided by 25.4, areas by 25.4 * 25.4 = 645.16, and per-length values multiplied by
// 25.4, so 2.0 becomes 50.8. Unit system 2 must give the same results as the metric one. Imperial
// attenuation drops one decimal and its step grows from 0.1 to 1.0, while imperial length gains a
// decimal and keeps its step.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TwoUnitDisplayTest,
    testing::Values(row<LengthDisplay>("length", MetricUnitSystem, 25.4, 25.4, 2, 2, 0.1),
                    row<LengthDisplay>("length", ImperialUnitSystem, 25.4, 1.0, 8, 3, 0.1),
                    row<LengthDisplay>("length", 2, 25.4, 25.4, 2, 2, 0.1),
                    row<Pair39Display>("area", MetricUnitSystem, 645.16, 645.16, 3, 2, 0.1),
                    row<Pair39Display>("area", ImperialUnitSystem, 645.16, 1.0, 9, 3, 0.1),
                    row<DecibelPerLengthDisplay>("attenuation", MetricUnitSystem, 1.0, 1.0, 15, 2, 0.1),
                    row<DecibelPerLengthDisplay>("attenuation", ImperialUnitSystem, 1.0, 25.4, 16, 1, 1.0),
                    row<DecibelPerLengthDisplay>("attenuation", 2, 1.0, 1.0, 15, 2, 0.1),
                    row<PerLengthDisplayA>("per length A", MetricUnitSystem, 2.0, 2.0, 27, 2, 0.1),
                    row<PerLengthDisplayA>("per length A", ImperialUnitSystem, 2.0, 50.8, 28, 2, 0.1),
                    row<PerLengthDisplayB>("per length B", MetricUnitSystem, 2.0, 2.0, 52, 2, 0.1),
                    row<PerLengthDisplayB>("per length B", ImperialUnitSystem, 2.0, 50.8, 53, 2, 0.1)));

using IndexDisplayTest = DisplayTreeTest;

TEST_F(IndexDisplayTest, countsFromOneWithTheInnerLimitsMovedByOne)
{
    auto *adaptor = makeAdaptor<IndexDisplay>();
    // Limits 0 to 7 are shown as 1 to 8. The step is a difference between two values, so it stays
    // 2 and is not moved by one.
    adaptor->minimumOfInner = 0;
    adaptor->maximumOfInner = 7;
    adaptor->stepOfInner = 2;
    EXPECT_EQ(IndexDisplay::toDisplay(*adaptor, 0), 1);
    EXPECT_EQ(IndexDisplay::fromDisplay(*adaptor, 1), 0);
    EXPECT_EQ(IndexDisplay::fromDisplay(*adaptor, 0), -1) << "the inner leaf's limits judge it";
    EXPECT_EQ(IndexDisplay::minimum(*adaptor), 1);
    EXPECT_EQ(IndexDisplay::maximum(*adaptor), 8);
    EXPECT_EQ(IndexDisplay::singleStep(*adaptor), 2.0);
}

TEST_F(IndexDisplayTest, saturatesAtTheEndsOfTheIntRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    auto *adaptor = makeAdaptor<IndexDisplay>();
    adaptor->maximumOfInner = kMax;
    // Far below the int range, so it has to be clamped before it becomes an int: converting such a
    // double directly is undefined in C++.
    adaptor->minimumOfInner = -std::numeric_limits<double>::max();
    EXPECT_EQ(IndexDisplay::maximum(*adaptor), kMax) << "an unbounded maximum stays unbounded";
    EXPECT_EQ(IndexDisplay::minimum(*adaptor), kMin);
    // Adding one to the largest int, or taking one from the smallest, would be signed overflow.
    // Both ends therefore map to themselves, and the conversion is not reversible there.
    EXPECT_EQ(IndexDisplay::toDisplay(*adaptor, kMax), kMax);
    EXPECT_EQ(IndexDisplay::fromDisplay(*adaptor, kMin), kMin);
}

using DateTimeDisplayTest = DisplayTreeTest;

TEST_F(DateTimeDisplayTest, showsUniversalTimeAsLocalTimeAndStoresItBack)
{
    const auto *adaptor = makeAdaptor<DateTimeDisplay>();
    const QDateTime midnight(QDate(2021, 3, 4), QTime(0, 0), Qt::UTC);
    const QDateTime shown = DateTimeDisplay::toDisplay(*adaptor, midnight);
    EXPECT_EQ(shown.timeSpec(), Qt::LocalTime);
    // Compares instants because the shown date and hour depend on the time zone of the machine.
    // Five hours west of UTC, this midnight reads as 19:00 on 3 March.
    EXPECT_EQ(shown.toMSecsSinceEpoch(), midnight.toMSecsSinceEpoch()) << "the same instant";
    const QDateTime typed = DateTimeDisplay::fromDisplay(*adaptor, shown);
    EXPECT_EQ(typed.timeSpec(), Qt::UTC);
    EXPECT_EQ(typed.date(), midnight.date());
    EXPECT_EQ(typed.time(), QTime(0, 0));
    EXPECT_EQ(adaptor->unitCode(), 0) << "a date shows no unit, the stored leaf has none";
}

// Byte counts: the unit follows the inner leaf's value.
struct ByteCase
{
    double bytes;
    int code;
    double shown;
    int decimals;
};

class DataSizeDisplayTest : public DisplayTreeTest, public testing::WithParamInterface<ByteCase>
{
};

TEST_P(DataSizeDisplayTest, showsTheCountInTheUnitThatSuitsIt)
{
    const ByteCase &c = GetParam();
    // Selects the unit, so it must be the same count that is converted below.
    stored->setValue(c.bytes);
    const auto *adaptor = makeAdaptor<DataSizeDisplay>();
    EXPECT_EQ(adaptor->unitCode(), c.code);
    EXPECT_NEAR(DataSizeDisplay::toDisplay(*adaptor, c.bytes), c.shown, 1e-6);
    EXPECT_EQ(DataSizeDisplay::decimals(*adaptor), c.decimals);
    const double shown = DataSizeDisplay::toDisplay(*adaptor, c.bytes);
    // The way back starts from the unrounded number. For 1500 bytes that is 1.46484375; the
    // two-decimal text 1.46 would give 1495.04 instead.
    EXPECT_DOUBLE_EQ(DataSizeDisplay::fromDisplay(*adaptor, shown), c.bytes);
}

// A larger unit takes over at 1500 of the smaller one, not at 1024: 1499 stays in bytes without
// decimals, and 1500 becomes about 1.46 kB. The next rows are 1500 * 1024 and 1500 * 1024 * 1024,
// which again show about 1.46 in the following units.
INSTANTIATE_TEST_SUITE_P(Counts, DataSizeDisplayTest,
                         testing::Values(ByteCase{1499, 30, 1499, 0}, ByteCase{1500, 31, 1500 / 1024.0, 2},
                                         ByteCase{1536000, 32, 1536000 / 1048576.0, 2},
                                         ByteCase{1572864000, 33, 1572864000 / 1073741824.0, 2}));

TEST_F(DataSizeDisplayTest, typedMultiplesAreRoundedToWholeBytesWithinTheCountRange)
{
    // A stored count of 2048 puts the display into kilobytes, so each typed number below is
    // multiplied by 1024.
    stored->setValue(2048);
    const auto *adaptor = makeAdaptor<DataSizeDisplay>();
    // An ASSERT, because the expected byte counts hold for this unit alone.
    ASSERT_EQ(adaptor->unitCode(), Unit::Kilobyte);
    // 1.5 gives 1536, and 0.0004 gives 0.4096, which rounds down to 0. 0.00048828125 is exactly
    // half a byte. Negative input is clamped to 0, and 5.0e6 gives 5120000000, which is clamped to
    // the largest unsigned 32-bit value.
    const struct
    {
        double typed;
        double bytes;
    } cases[] = {
        {1.5, 1536}, {0.0004, 0},           {0.00048828125, 1}, // half a byte goes up
        {-2.0, 0},   {5.0e6, 4294967295.0},                     // about 5 GB does not wrap round to a small count
    };
    for (const auto &c : cases)
        EXPECT_EQ(DataSizeDisplay::fromDisplay(*adaptor, c.typed), c.bytes) << c.typed << " kB";
}

TEST_F(DataSizeDisplayTest, byteRatesShowKilobytesPerSecond)
{
    const auto *adaptor = makeAdaptor<DataRateDisplay>();
    EXPECT_EQ(adaptor->unitCode(), Unit::KilobytePerSecond);
    // The factor is 1024 here as well: 2048 / 1024 = 2 and 1.5 * 1024 = 1536.
    EXPECT_DOUBLE_EQ(DataRateDisplay::toDisplay(*adaptor, 2048), 2.0);
    EXPECT_DOUBLE_EQ(DataRateDisplay::fromDisplay(*adaptor, 1.5), 1536.0);
    EXPECT_EQ(DataRateDisplay::decimals(*adaptor), 2);
}

} // namespace
