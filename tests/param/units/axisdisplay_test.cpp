/*
 * Checks how a stored sound path and a stored rate are shown under four axis modes and two unit
 * systems, and how they are turned back. The fixture builds a small parameter tree, and the tests
 * pass its adaptors to the static functions of the two display kinds. Those functions depend on
 * the mode, the sound velocity and the unit system, so a test sets these first and converts
 * afterwards. Further tests delete or replace a neighbour leaf and count the error lines, or check
 * which parameters an adaptor watches.
 */
#include "param/units/axisdisplay.h"
#include "param/values/doubleleafiota.h"
#include "param/values/inspectionchoices.h"

#include "support/logging.h"

#include "common/loggederrors.h"
#include "common/testadaptor.h"

#include <string>

namespace {

using namespace hmi::param;
using testing_leaves::KindAdaptor;
using AxisModeLeaf = EnumLeaf<FourWayChoiceC>;

// The displayed leaf "stored" sits in "group" beside the axis mode and the
// sound velocity; the adaptors are children of the displayed leaf.
class AxisDisplayTest : public DisplayTreeTest
{
protected:
    void SetUp() override
    {
        DisplayTreeTest::SetUp();
        ParamLocker locker;
        // Both neighbours carry the names from the constants, because the display code has to find
        // them beside the displayed leaf. A test that swaps a neighbour must reuse the same name.
        mode = new AxisModeLeaf(group, QLatin1String(kAxisModeName));
        velocity = new DoubleLeafIota(group, QLatin1String(kSoundVelocityName), 5.9);
        position = new KindAdaptor<AxisPositionDisplay>(stored, QStringLiteral("position"), stored);
        rate = new KindAdaptor<AxisRateDisplay>(stored, QStringLiteral("rate"), stored);
    }

    void TearDown() override
    {
        // Puts back the level that was read when the fixture object was constructed, so a level
        // changed during a test does not carry over into the next one.
        setLogLevel(m_savedLevel);
        DisplayTreeTest::TearDown();
    }

    // A mode outside the enumeration stays only until the transaction ends:
    // the caller holds the lock to see it.
    void setMode(int value) { mode->setValue(FourWayChoiceC(value)); }

    // The number of error lines that the code writes.
    template <typename Code>
    static int errorLinesOf(Code code)
    {
        // Lines left over from earlier steps would be added to the count, so the log must be empty
        // here. It is an EXPECT because a googletest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "none before the code";
        code();
        return takeLoggedErrors().size();
    }

    AxisModeLeaf *mode = nullptr;
    DoubleLeafIota *velocity = nullptr;
    KindAdaptor<AxisPositionDisplay> *position = nullptr;
    KindAdaptor<AxisRateDisplay> *rate = nullptr;

private:
    int m_savedLevel = logLevel();
};

struct AxisCase
{
    int unitSystem;
    // A plain int, so that a row can also hold modes outside the enumeration, such as -1 and 4.
    int mode;
    double stored;
    double shown;
    int code;
    int decimals; // the inner leaf has 2 decimals
};

// googletest finds this overload by argument lookup and prints the row with it when a case fails.
void PrintTo(const AxisCase &c, std::ostream *os)
{
    *os << "mode " << c.mode << ", unit system " << c.unitSystem << ", stored " << c.stored;
}

class AxisPositionTest : public AxisDisplayTest, public testing::WithParamInterface<AxisCase>
{
};

TEST_P(AxisPositionTest, showsTheLengthOrTheTimeOfTheSoundPath)
{
    const AxisCase &c = GetParam();
    setUnitSystem(c.unitSystem);
    ParamLocker transaction;
    setMode(c.mode);
    const double shown = AxisPositionDisplay::toDisplay(*position, c.stored);
    EXPECT_NEAR(shown, c.shown, 1e-9);
    // Feeds back the computed value instead of the one in the table, so this checks that the two
    // conversions are inverse to each other.
    EXPECT_NEAR(AxisPositionDisplay::fromDisplay(*position, shown), c.stored, 1e-9);
    EXPECT_EQ(AxisPositionDisplay::unitCode(*position), c.code);
    EXPECT_EQ(AxisPositionDisplay::decimals(*position), c.decimals);
}

// Modes 0 and 1 show a length and modes 2 and 3 a time; 0 and 2 count the path twice. Metric mode
// 0 gives 10 * 2 = 20, imperial mode 0 gives 25.4 * 2 / 25.4 = 2, and mode 2 gives 59 * 2 / 5.9 =
// 20 in both systems. Modes -1 and 4 pass the number through unchanged but carry the code of the
// time modes.
INSTANTIATE_TEST_SUITE_P(
    Modes, AxisPositionTest,
    testing::Values(AxisCase{MetricUnitSystem, 0, 10.0, 20.0, 2, 2}, AxisCase{MetricUnitSystem, 1, 10.0, 10.0, 2, 2},
                    AxisCase{MetricUnitSystem, 2, 59.0, 20.0, 21, 2}, AxisCase{MetricUnitSystem, 3, 59.0, 10.0, 21, 2},
                    AxisCase{ImperialUnitSystem, 0, 25.4, 2.0, 8, 3}, AxisCase{ImperialUnitSystem, 1, 25.4, 1.0, 8, 3},
                    AxisCase{ImperialUnitSystem, 2, 59.0, 20.0, 21, 2},
                    AxisCase{MetricUnitSystem, -1, 10.0, 10.0, 21, 2},
                    AxisCase{ImperialUnitSystem, 4, 10.0, 10.0, 21, 2}));

class AxisRateTest : public AxisDisplayTest, public testing::WithParamInterface<AxisCase>
{
};

TEST_P(AxisRateTest, showsTheRatePerLengthOrPerMicrosecond)
{
    const AxisCase &c = GetParam();
    setUnitSystem(c.unitSystem);
    // No lock is held here, unlike in the position test, because the rows use only modes 0 to 3,
    // which outlast the end of a transaction.
    setMode(c.mode);
    const double shown = AxisRateDisplay::toDisplay(*rate, c.stored);
    EXPECT_NEAR(shown, c.shown, 1e-9);
    EXPECT_NEAR(AxisRateDisplay::fromDisplay(*rate, shown), c.stored, 1e-9);
    EXPECT_EQ(AxisRateDisplay::unitCode(*rate), c.code);
    EXPECT_EQ(AxisRateDisplay::decimals(*rate), c.decimals);
}

// A rate is multiplied where a position is divided: 1.0 per mm becomes 25.4 per inch, and with a
// velocity of 5.9 it becomes 5.9 per microsecond. Both of these lose one decimal against the 2 of
// the inner leaf. The doubling of modes 0 and 2 does not apply to rates.
INSTANTIATE_TEST_SUITE_P(Modes, AxisRateTest,
                         testing::Values(AxisCase{MetricUnitSystem, 0, 1.0, 1.0, 15, 2},
                                         AxisCase{MetricUnitSystem, 1, 1.0, 1.0, 15, 2},
                                         AxisCase{ImperialUnitSystem, 0, 1.0, 25.4, 16, 1},
                                         AxisCase{MetricUnitSystem, 2, 1.0, 5.9, 17, 1},
                                         AxisCase{ImperialUnitSystem, 3, 1.0, 5.9, 17, 1}));

TEST_F(AxisDisplayTest, lengthModesNeedNoVelocity)
{
    {
        ParamLocker locker;
        // The fixture pointer is not reset, so the rest of the test must not use it.
        delete velocity;
    }
    setMode(0);
    // Starts at a value that neither call should return, so a conversion that did not run would be
    // noticed.
    double shown = -1.0;
    EXPECT_EQ(errorLinesOf([&] { shown = AxisPositionDisplay::toDisplay(*position, 3.0); }), 0);
    EXPECT_DOUBLE_EQ(shown, 6.0);
    setMode(2);
    EXPECT_EQ(errorLinesOf([&] { shown = AxisPositionDisplay::toDisplay(*position, 3.0); }), 1);
    EXPECT_EQ(shown, 0.0);
}

TEST_F(AxisDisplayTest, withoutAxisModeEveryOperationLogsAndFallsBack)
{
    {
        ParamLocker locker;
        delete mode;
        // The lookup by name still finds a node, but not one that can be read as an axis mode.
        // This covers the wrong class, not just a missing name.
        new Param(group, QLatin1String(kAxisModeName)); // a node of another class
    }
    // Eight calls and eight lines in total. The fallbacks are 0.0 for a conversion, 1 for the
    // decimals and 0 for the unit code.
    EXPECT_EQ(errorLinesOf([&] {
                  EXPECT_EQ(AxisPositionDisplay::toDisplay(*position, 3.0), 0.0);
                  EXPECT_EQ(AxisPositionDisplay::fromDisplay(*position, 3.0), 0.0);
                  EXPECT_EQ(AxisPositionDisplay::decimals(*position), 1);
                  EXPECT_EQ(AxisPositionDisplay::unitCode(*position), 0);
                  EXPECT_EQ(AxisRateDisplay::toDisplay(*rate, 3.0), 0.0);
                  EXPECT_EQ(AxisRateDisplay::fromDisplay(*rate, 3.0), 0.0);
                  EXPECT_EQ(AxisRateDisplay::decimals(*rate), 1);
                  EXPECT_EQ(AxisRateDisplay::unitCode(*rate), 0);
              }),
              8);
}

TEST_F(AxisDisplayTest, adaptorWatchesTheUnitSystemAndBothNeighbours)
{
    watchUnitSystemAndTwoSiblings(position);
    EXPECT_TRUE(position->watchedParams().contains(prefs->unitSystem()));
    EXPECT_TRUE(position->watchedParams().contains(velocity));
    EXPECT_TRUE(position->watchedParams().contains(mode));
    setMode(2);
    velocity->setValue(6.0);
    // One notification for each of the two writes. The velocity must really move, here from 5.9 to
    // 6.0.
    EXPECT_EQ(position->changes, 2);
}

TEST_F(AxisDisplayTest, aMissingNeighbourIsLoggedAndTheOtherOneStillWatched)
{
    {
        ParamLocker locker;
        delete velocity;
    }
    // Only the deleted velocity is reported. The search must go on after that failure, or the mode
    // would go unwatched.
    EXPECT_EQ(errorLinesOf([&] { watchUnitSystemAndTwoSiblings(rate); }), 1);
    EXPECT_TRUE(rate->watchedParams().contains(mode));
    EXPECT_TRUE(rate->watchedParams().contains(prefs->unitSystem()));
}

} // namespace
