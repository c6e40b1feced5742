/*
 * Checks display kinds whose unit the user can choose: times, velocities, frequencies and levels.
 * A kind works on an adaptor that holds the chosen unit code and the inner leaf's limits and
 * decimals, and from these it derives the shown value, the unit code, the decimals and the step. A
 * choice of 0 means that none was made, and the kind then falls back on its default, the unit
 * system or the inner maximum. The helpers store a choice first and convert afterwards, since the
 * conversions read the adaptor's current state.
 */
#include "param/units/displayconversions.h"
#include "param/units/selectableunitdisplay.h"
#include "param/values/scanlayerchoices.h"

#include "support/hexception.h"

#include "common/testadaptor.h"

#include <limits>
#include <vector>

namespace {

using namespace hmi::param;
using testing_leaves::KindAdaptor;

using SelectableUnitTest = DisplayTreeTest;

// setUnit of each kind: its own codes are stored, any other code throws and
// leaves the choice as it was.
template <typename Kind>
void expectUnitsChecked(DisplayAdaptor &adaptor, const std::vector<int> &accepted)
{
    for (int code : accepted) {
        Kind::setUnit(adaptor, code);
        EXPECT_EQ(adaptor.unitChoice(), code);
    }
    // The last accepted code is still set at this point, and each refusal below must leave it in
    // place.
    const int kept = adaptor.unitChoice();
    // 0 stands for no choice elsewhere in these tests, but setUnit refuses it like an unknown
    // code. 19 lies just below the time units, and -21 would pass as 21 if the sign were dropped.
    for (int code : {0, 1, 19, 53, 99, -21}) {
        // A code that the kind accepts is passed over, so one list of candidates can serve
        // different kinds.
        if (std::find(accepted.begin(), accepted.end(), code) != accepted.end())
            continue;
        try {
            Kind::setUnit(adaptor, code);
            ADD_FAILURE() << "code " << code << " was accepted";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
            // The message has to open with the path of the shown leaf, which tells the reader
            // which parameter refused the unit.
            EXPECT_TRUE(e.message().startsWith(adaptor.shownLeaf().path())) << qPrintable(e.message());
        }
        EXPECT_EQ(adaptor.unitChoice(), kept);
    }
}

TEST_F(SelectableUnitTest, eachKindStoresOnlyItsOwnUnits)
{
    expectUnitsChecked<TimeDisplay>(*makeAdaptor<TimeDisplay>(), {20, 21, 22});
    expectUnitsChecked<VelocityDisplay>(*makeAdaptor<VelocityDisplay>(), {4, 5, 10, 11, 21, 22});
    expectUnitsChecked<FrequencyDisplay>(*makeAdaptor<FrequencyDisplay>(), {23, 24, 25});
    expectUnitsChecked<LevelDisplay>(*makeAdaptor<LevelDisplay>(), {2, 8, 13, 26});
}

TEST_F(SelectableUnitTest, aRefusedUnitIsNamedInTheMessage)
{
    auto *adaptor = makeAdaptor<TimeDisplay>();
    try {
        // 23 is a frequency unit, so a time refuses it. The message shows the unit's symbol, not
        // its number.
        TimeDisplay::setUnit(*adaptor, 23);
        FAIL();
    } catch (const HException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"MHz\""))) << qPrintable(e.message());
    }
}

// A kind's conversions of one value under one unit choice and unit system.
struct ChoiceCase
{
    int unitSystem;
    int choice;
    double stored;
    double shown;
    int code;
    int decimals; // the inner leaf has 3 decimals
};

template <typename Kind>
void expectShown(KindAdaptor<Kind> &adaptor, const ChoiceCase &c)
{
    // Stored directly and not through setUnit, because several cases use 0, which setUnit refuses.
    adaptor.storeUnitChoice(c.choice);
    const double shown = Kind::toDisplay(adaptor, c.stored);
    // The tolerance is relative to the expected value. Where 0 is expected, as for a level of 100
    // in decibels, it shrinks to nothing and the result must be exact.
    EXPECT_NEAR(shown, c.shown, std::abs(c.shown) * 1e-12);
    EXPECT_EQ(adaptor.unitCode(), c.code);
    // The way back starts from the computed value, so it tests that the two conversions are
    // inverse to each other.
    EXPECT_NEAR(Kind::fromDisplay(adaptor, shown), c.stored, std::abs(c.stored) * 1e-12);
    // Times are left out of the comparison of decimals, so the 0 in their cases is only a filler.
    if constexpr (!std::is_same<Kind, TimeDisplay>::value) {
        EXPECT_EQ(Kind::decimals(adaptor), c.decimals);
    }
}

TEST_F(SelectableUnitTest, timesFollowTheChosenUnit)
{
    auto *adaptor = makeAdaptor<TimeDisplay>();
    // Stored times are in unit 21, which is also the default: 1.5 stays 1.5 there, becomes 1500 in
    // unit 20 and 0.0000015 in unit 22. The last case runs under the imperial system, which must
    // not alter a time.
    for (const ChoiceCase &c :
         {ChoiceCase{MetricUnitSystem, 0, 1.5, 1.5, 21, 0}, ChoiceCase{MetricUnitSystem, 21, 1.5, 1.5, 21, 0},
          ChoiceCase{MetricUnitSystem, 20, 1.5, 1500.0, 20, 0},
          ChoiceCase{ImperialUnitSystem, 22, 1.5, 0.0000015, 22, 0}}) {
        SCOPED_TRACE(c.choice);
        setUnitSystem(c.unitSystem);
        expectShown(*adaptor, c);
    }
}

TEST_F(SelectableUnitTest, velocitiesTakeTheirLengthFromTheUnitSystemUnlessTheUnitIsFixed)
{
    auto *adaptor = makeAdaptor<VelocityDisplay>();
    adaptor->decimalsOfInner = 3;
    constexpr double kV = 5.9;
    // Choices 21 and 22 fix only the time part and leave the length to the unit system, while 4
    // and 11 fix both and override it. Inches add one decimal and seconds take two away: from the
    // inner 3, imperial with choice 22 gives 3 + 1 - 2 = 2, and 5.9 becomes 5.9 / 25.4 * 1e6,
    // about 232283.
    for (const ChoiceCase &c :
         {ChoiceCase{MetricUnitSystem, 0, kV, kV, 4, 3}, ChoiceCase{ImperialUnitSystem, 0, kV, kV / 25.4, 10, 4},
          ChoiceCase{ImperialUnitSystem, 21, kV, kV / 25.4, 10, 4},
          ChoiceCase{MetricUnitSystem, 22, kV, kV * 1e6, 5, 1},
          ChoiceCase{ImperialUnitSystem, 22, kV, kV / 25.4 * 1e6, 11, 2},
          ChoiceCase{ImperialUnitSystem, 4, kV, kV, 4, 3},
          ChoiceCase{MetricUnitSystem, 11, kV, kV / 25.4 * 1e6, 11, 2}}) {
        SCOPED_TRACE(testing::Message() << "unit system " << c.unitSystem << ", choice " << c.choice);
        setUnitSystem(c.unitSystem);
        expectShown(*adaptor, c);
    }
}

TEST_F(SelectableUnitTest, frequenciesWithoutChoiceSuitTheInnerMaximum)
{
    auto *adaptor = makeAdaptor<FrequencyDisplay>();
    adaptor->decimalsOfInner = 0;
    // Without a choice the size of the inner maximum selects the unit, whatever its sign. The
    // cases sit close to both limits: 1500000 gives unit 23 and 1499999.9 gives 24, 15000 still
    // gives 24 and 14999 gives 25.
    const struct
    {
        double maximum;
        int code;
        int decimals;
    } cases[] = {
        {20000000.0, 23, 6},
        {-1500000.0, 23, 6},
        {std::numeric_limits<double>::max(), 23, 6}, // an unbounded inner leaf
        {1499999.9, 24, 3},
        {15000.0, 24, 3},
        {14999.0, 25, 0},
    };
    for (const auto &c : cases) {
        adaptor->maximumOfInner = c.maximum;
        EXPECT_EQ(adaptor->unitCode(), c.code) << "maximum " << c.maximum;
        EXPECT_EQ(FrequencyDisplay::decimals(*adaptor), c.decimals) << "maximum " << c.maximum;
    }
    // This maximum selects unit 23 by itself, so the cases with 24 and 25 show that a stored
    // choice overrides it, for the decimals too.
    adaptor->maximumOfInner = 20000000.0;
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 0, 5000000.0, 5.0, 23, 6});
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 24, 5000000.0, 5000.0, 24, 3});
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 25, 5000000.0, 5000000.0, 25, 0});
}

TEST_F(SelectableUnitTest, levelsShowPlainlyInDecibelsOrAsLengths)
{
    auto *adaptor = makeAdaptor<LevelDisplay>();
    adaptor->decimalsOfInner = 1;
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 0, 50.0, 50.0, 26, 1});
    // Decibels are 20 * log10(x / 100), so the stored 100 is the zero point and a tenth of it lies
    // 20 below.
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 13, 100.0, 0.0, 13, 1});
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 13, 10.0, -20.0, 13, 1});
    // Choices 2 and 8 both just ask for a length, and the unit system decides which one: 8 under
    // metric is shown as 2, and 2 under imperial further down as 8, with one more decimal.
    expectShown(*adaptor, ChoiceCase{MetricUnitSystem, 8, 25.4, 25.4, 2, 1});
    setUnitSystem(ImperialUnitSystem);
    expectShown(*adaptor, ChoiceCase{ImperialUnitSystem, 2, 25.4, 1.0, 8, 2});
}

TEST_F(SelectableUnitTest, decibelLevelsConvertBackToTheStoredValue)
{
    auto *adaptor = makeAdaptor<LevelDisplay>();
    adaptor->storeUnitChoice(13);
    // The values span -160 dB for 1e-6 to 60 dB for 1e5, on both sides of the zero point at 100.
    for (double x : {1e-6, 0.37, 1.0, 63.0, 1e5}) {
        const double shown = LevelDisplay::toDisplay(*adaptor, x);
        EXPECT_NEAR(LevelDisplay::fromDisplay(*adaptor, shown), x, x * 1e-12);
    }
}

TEST_F(SelectableUnitTest, levelStepsFollowTheShownUnit)
{
    auto *adaptor = makeAdaptor<LevelDisplay>();
    // The step belongs to the unit that is shown, not to the one that was chosen: choice 2 takes
    // the inch step under the imperial system.
    const struct
    {
        int unitSystem;
        int choice;
        double step;
    } cases[] = {{MetricUnitSystem, 13, 0.5},
                 {MetricUnitSystem, 26, 1.0},
                 {MetricUnitSystem, 0, 1.0},
                 {MetricUnitSystem, 2, kLevelMillimetreStep},
                 {ImperialUnitSystem, 2, kLevelInchStep}};
    for (const auto &c : cases) {
        setUnitSystem(c.unitSystem);
        adaptor->storeUnitChoice(c.choice);
        EXPECT_DOUBLE_EQ(LevelDisplay::singleStep(*adaptor), c.step) << "choice " << c.choice;
    }
}

// A tolerance lives in the DAC or in the DGS group; either way it follows
// the unit choice of its own group.
TEST_F(SelectableUnitTest, levelAdaptorWatchesTheUnitChoiceThatIsThere)
{
    EnumLeaf<ThreeWayChoiceB> *dgsUnits;
    testing_leaves::KindAdaptor<LevelDisplay> *tolerance;
    {
        ParamLocker locker;
        dgsUnits = new EnumLeaf<ThreeWayChoiceB>(group, QStringLiteral("dgsUnits"));
        // The tolerance hangs below stored while the unit choice hangs below group, so the watch
        // has to find the choice outside the tolerance's own parent.
        tolerance = new KindAdaptor<LevelDisplay>(stored, QStringLiteral("tol"), stored);
    }
    watchUnitSystemAndSiblingPair(tolerance);
    EXPECT_TRUE(tolerance->watchedParams().contains(prefs->unitSystem()));
    EXPECT_TRUE(tolerance->watchedParams().contains(dgsUnits));
    // One change of the choice must arrive exactly once, although the tolerance watches the unit
    // system as well.
    dgsUnits->setValue(ThreeWayChoiceB(1));
    EXPECT_EQ(tolerance->changes, 1);
}

} // namespace
