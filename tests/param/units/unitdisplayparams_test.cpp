/*
 * Tests display parameters that show a source leaf in other units without changing what the source
 * stores. Reads and limits are converted from the source to the display, while typed values are
 * converted back and then judged and stored by the source. A display refreshes its own watchers
 * when the source or the unit system changes. It outlives its source, keeping the last value but
 * taking no new one.
 */
#include "param/units/framepointdisplayparam.h"
#include "param/units/unitdisplayparams.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include "common/testadaptor.h"

#include <QTimeZone>

#include <limits>
#include <utility>

namespace {

using namespace hmi::param;
using testing_leaves::CountingObserver;

using LengthLeaf = ValueLeaf<RealKindO>;

// A length with an upper limit, which the display converts.
class ShortLength : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    // 254 is ten inches, so the converted limit is a round 10.
    double maximum() const override { return 254.0; }
};

// A length that its own check refuses while it accepts its value.
class DisputedLength : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    int preValidate(QString *message) override
    {
        // A null string means that the caller wants no text, while an empty but non-null one asks
        // for it. Callers therefore pass QStringLiteral("") to get a message.
        if (message && !message->isNull())
            *message = QStringLiteral("disputed");
        return PreValidation::Invalid;
    }
};

class BoundedCursor : public CursorLeaf
{
public:
    using CursorLeaf::CursorLeaf;
    // Counted from one, this limit appears as 11.
    int maximum() const override { return 10; }
};

// "group" holds the stored leaves beside "prefs"; each display is a child of
// "group" too.
class UnitDisplayParamsTest : public DisplayTreeTest
{
protected:
    template <typename Display, typename Source, typename... Args>
    Display *show(Args &&...initial)
    {
        // The lock spans the creation of both leaves.
        ParamLocker locker;
        // The number of children makes the name unique. Each call adds two leaves to the group, so
        // several displays can stand side by side in one test.
        auto *source =
            new Source(group, QStringLiteral("source%1").arg(group->childCount()), std::forward<Args>(initial)...);
        return new Display(group, source->objectName() + QStringLiteral("Shown"), source);
    }
};

TEST_F(UnitDisplayParamsTest, aLengthIsShownInMetricAndInImperialUnits)
{
    auto *shown = show<UnitSystemDisplayParamAG, LengthLeaf>(25.4);
    EXPECT_DOUBLE_EQ(shown->value(), 25.4);
    // The same length has two decimals in millimetres and three in inches.
    EXPECT_EQ(shown->displayText(), QStringLiteral("25.40") + unitName(Unit::Millimetre, true));
    setUnitSystem(ImperialUnitSystem);
    EXPECT_DOUBLE_EQ(shown->value(), 1.0);
    EXPECT_EQ(shown->unitCode(), Unit::Inch);
    EXPECT_EQ(shown->decimals(), 3);
    EXPECT_EQ(shown->displayText(), QStringLiteral("1.000") + unitName(Unit::Inch, true));
    EXPECT_DOUBLE_EQ(shown->source()->value(), 25.4) << "the stored value stays";
}

TEST_F(UnitDisplayParamsTest, limitsAreConvertedUnlessTheyStandForNoLimit)
{
    setUnitSystem(ImperialUnitSystem);
    auto *unlimited = show<UnitSystemDisplayParamAG, LengthLeaf>(0.0);
    EXPECT_EQ(unlimited->minimum(), 0.0);
    // The largest double means that there is no limit. Divided by 25.4 it would look like a real
    // one, so it is passed on as it is.
    EXPECT_EQ(unlimited->maximum(), std::numeric_limits<double>::max());
    auto *limited = show<UnitSystemDisplayParamAG, ShortLength>(0.0);
    EXPECT_DOUBLE_EQ(limited->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(limited->editMaximum(), 10.0);
    auto *time = show<StoredUnitDisplayParam, DoubleValueLeafBravo>(0.0);
    // The lowest double marks a missing lower limit in the same way.
    EXPECT_EQ(time->minimum(), std::numeric_limits<double>::lowest());
}

// A value typed in display units is accepted exactly when its stored
// equivalent is, and goes to the source in stored units.
TEST_F(UnitDisplayParamsTest, anEnteredValueIsJudgedAndStoredByTheSource)
{
    setUnitSystem(ImperialUnitSystem);
    auto *shown = show<UnitSystemDisplayParamAG, ShortLength>(0.0);
    EXPECT_TRUE(shown->accept(10.0));
    EXPECT_FALSE(shown->accept(10.1)) << "256.54 mm is beyond the source's 254 mm";
    // The source starts at 0, so even a slightly negative length is refused.
    EXPECT_FALSE(shown->accept(-0.01));
    // Two inches reach the source as 2 * 25.4 = 50.8.
    EXPECT_TRUE(shown->setValue(2.0));
    EXPECT_DOUBLE_EQ(shown->source()->value(), 50.8);
    EXPECT_DOUBLE_EQ(shown->value(), 2.0);
}

TEST_F(UnitDisplayParamsTest, switchingTheUnitSystemRefreshesTheDisplayOnce)
{
    auto *shown = show<UnitSystemDisplayParamAG, LengthLeaf>(25.4);
    // 645.16 is 25.4 squared, exactly one square inch.
    auto *area = show<ThirdFactorDisplayParam, ValueLeaf<RealKindI>>(645.16);
    CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        // The observer watches the display alone, so it is told of a new unit system only through
        // the display.
        observer->watch(shown);
    }
    // Reading before the switch would expose a display that went on returning this earlier result
    // afterwards.
    EXPECT_DOUBLE_EQ(shown->value(), 25.4);
    setUnitSystem(ImperialUnitSystem);
    EXPECT_EQ(observer->calls, 1);
    EXPECT_DOUBLE_EQ(shown->value(), 1.0);
    EXPECT_DOUBLE_EQ(area->value(), 1.0);
    EXPECT_EQ(area->unitCode(), Unit::SquareInch);
    setUnitSystem(MetricUnitSystem);
    EXPECT_EQ(observer->calls, 2);
    EXPECT_DOUBLE_EQ(shown->value(), 25.4);
}

TEST_F(UnitDisplayParamsTest, aSourceChangeRefreshesTheDisplay)
{
    auto *shown = show<UnitSystemDisplayParamAG, LengthLeaf>(1.0);
    CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(shown);
    }
    // The write goes to the source, which the observer does not watch, so the call has to come
    // through the display.
    shown->source()->setValue(3.0);
    EXPECT_EQ(observer->calls, 1);
    EXPECT_DOUBLE_EQ(shown->value(), 3.0);
}

TEST_F(UnitDisplayParamsTest, indexesCountFromOneAndKeepTheGreatestValue)
{
    auto *index = show<OneBasedIntDisplayParam, CursorLeaf>(0);
    EXPECT_EQ(index->value(), 1);
    // Adding one to the greatest int would overflow, so that limit stays, while the lowest one can
    // move up by one.
    EXPECT_EQ(index->maximum(), std::numeric_limits<int>::max());
    EXPECT_EQ(index->minimum(), std::numeric_limits<int>::lowest() + 1);
    EXPECT_TRUE(index->setValue(5));
    EXPECT_EQ(index->source()->value(), 4);

    auto *bounded = show<OneBasedIntDisplayParam, BoundedCursor>(0);
    EXPECT_EQ(bounded->maximum(), 11);
    // A shown 11 is the stored 10, the greatest the source takes, and 12 would be 11.
    EXPECT_TRUE(bounded->accept(11));
    EXPECT_FALSE(bounded->accept(12));

    auto *count = show<OneBasedUIntDisplayParam, IntValueLeafBravo>(0u);
    EXPECT_EQ(count->value(), 1u);
    EXPECT_EQ(count->minimum(), 1u);
    EXPECT_EQ(count->maximum(), std::numeric_limits<unsigned int>::max());
    // In unsigned arithmetic 0 - 1 would give 4294967295, so 0 is kept as 0.
    EXPECT_EQ(count->fromDisplay(0u), 0u) << "no wrap-around below the first index";
}

TEST_F(UnitDisplayParamsTest, aUniversalTimeIsShownAsLocalTimeAndTypedBack)
{
    const QDateTime recorded(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC);
    auto *shown = show<LocalTimeDisplayParam, DateTimeLeaf>(recorded);
    EXPECT_EQ(shown->value().timeSpec(), Qt::LocalTime);
    // QDateTime compares instants, so the two are equal although their time specs differ.
    EXPECT_EQ(shown->value(), recorded) << "the same instant";
    EXPECT_EQ(shown->unitCode(), Unit::None);
    EXPECT_EQ(shown->maximum(), shown->source()->maximum());
    EXPECT_EQ(shown->minimum(), shown->source()->minimum());
    EXPECT_TRUE(shown->singleStep().isNull());
    // 07:08 at three hours ahead of UTC is 04:08 UTC. The source must store that instant with a
    // UTC time spec, whatever the zone of the machine running the test.
    const QDateTime typed = QDateTime(QDate(2022, 5, 6), QTime(7, 8), QTimeZone(3600 * 3)).toLocalTime();
    EXPECT_TRUE(shown->setValue(typed));
    EXPECT_EQ(shown->source()->value().timeSpec(), Qt::UTC);
    EXPECT_EQ(shown->source()->value(), typed);
}

// A step the conversion shrinks below the last shown decimal becomes one
// unit of that decimal.
TEST_F(UnitDisplayParamsTest, theStepIsAtLeastOneUnitOfTheLastShownDecimal)
{
    // 2048 bytes make 2.0 kilobytes. With two decimals shown, a step below 0.01 would not be
    // visible.
    auto *size = show<CodeTableDisplayParam, DoubleLeafTheta>(2048.0);
    EXPECT_EQ(size->unitCode(), Unit::Kilobyte);
    EXPECT_DOUBLE_EQ(size->value(), 2.0);
    EXPECT_EQ(size->decimals(), 2);
    EXPECT_DOUBLE_EQ(size->singleStep(), 0.01);
}

TEST_F(UnitDisplayParamsTest, aRefusedDisplayedValueIsExplainedInDisplayUnits)
{
    setUnitSystem(ImperialUnitSystem);
    auto *shown = show<UnitSystemDisplayParamAG, LengthLeaf>(0.0);
    // The lock is held to the end of the test, so the value below the minimum is judged while it
    // is open. The write itself does not stop at the range; preValidate does.
    ParamLocker transaction;
    shown->source()->setValue(-25.4);
    QString message = QStringLiteral("");
    EXPECT_EQ(shown->preValidate(&message), PreValidation::Invalid);
    // The refused value is given as displayed, in inches with three decimals and the unit, whereas
    // the limits are written as plain numbers with full digits.
    EXPECT_EQ(message,
              typedleaf::outOfRangeMessage(shown->labelText(), QStringLiteral("-1.000") + unitName(Unit::Inch, true),
                                           QStringLiteral("0"), QStringLiteral("1.7976931348623157e+308")));
    QString none;
    // With a null string the verdict is the same, but the string must stay null.
    EXPECT_EQ(shown->preValidate(&none), PreValidation::Invalid);
    EXPECT_TRUE(none.isNull());
}

TEST_F(UnitDisplayParamsTest, aSourceThatTakesTheValueAndStillFailsGivesItsOwnMessage)
{
    // The value 1.0 lies within the limits, so the display has no range message to give and the
    // source's own text must come through.
    auto *shown = show<UnitSystemDisplayParamAG, DisputedLength>(1.0);
    QString message = QStringLiteral("");
    EXPECT_EQ(shown->preValidate(&message), PreValidation::Invalid);
    EXPECT_EQ(message, QStringLiteral("disputed"));
    auto *valid = show<UnitSystemDisplayParamAG, LengthLeaf>(1.0);
    message = QStringLiteral("before");
    EXPECT_EQ(valid->preValidate(&message), PreValidation::Valid);
    // A valid value must leave the caller's text alone.
    EXPECT_EQ(message, QStringLiteral("before"));
}

TEST_F(UnitDisplayParamsTest, aChosenUnitConvertsTheDisplayAndAnotherOneThrows)
{
    auto *time = show<StoredUnitDisplayParam, DoubleValueLeafBravo>(2.5);
    EXPECT_EQ(time->unitCode(), Unit::Microsecond);
    EXPECT_TRUE(time->setUnit(Unit::Nanosecond));
    EXPECT_DOUBLE_EQ(time->value(), 2500.0);
    EXPECT_EQ(time->unitCode(), Unit::Nanosecond);
    // A frequency unit does not fit a time. The exception has to leave the earlier choice in
    // force.
    EXPECT_THROW(time->setUnit(Unit::Megahertz), HException);
    EXPECT_EQ(time->unitCode(), Unit::Nanosecond);
    // No unit has been chosen here, so the maximum decides and 2.5e6 is shown as 2.5.
    auto *frequency = show<UnitCodeDisplayParam, DoubleValueLeafDelta>(2.5e6);
    EXPECT_EQ(frequency->unitCode(), Unit::Megahertz) << "chosen by the greatest value";
    EXPECT_DOUBLE_EQ(frequency->value(), 2.5);
    EXPECT_EQ(frequency->decimals(), 8);
}

TEST_F(UnitDisplayParamsTest, withoutItsSourceTheDisplayKeepsItsLastValueAndRefusesWrites)
{
    auto *shown = show<UnitSystemDisplayParamAG, LengthLeaf>(4.0);
    EXPECT_DOUBLE_EQ(shown->value(), 4.0);
    {
        ParamLocker locker;
        delete shown->source();
    }
    // The display must notice the deletion and report null, not keep a pointer to the deleted
    // leaf.
    EXPECT_EQ(shown->source(), nullptr);
    EXPECT_DOUBLE_EQ(shown->value(), 4.0);
    EXPECT_FALSE(shown->setValue(1.0));
    // Values are judged by the source, so without one even a value that was valid before is
    // refused.
    EXPECT_FALSE(shown->accept(1.0));
}

} // namespace
