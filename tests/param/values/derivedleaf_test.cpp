#include "common/paramtreefixture.h"

#include "param/core/paramlist.h"
#include "param/core/preferencesnode.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unavailabletext.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/derivedleaf.h"
#include "param/values/realvalueleaves.h"

#include "support/unitname.h"

#include <limits>

using namespace hmi::param;

namespace {

using SignedLength = ValueLeaf<RealKindS>;

class DerivedLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        owners = new ParamList(root(), QStringLiteral("owners"), 0, ParamList::NoLimit);
        readings = new ParamList(root(), QStringLiteral("readings"), 0, ParamList::NoLimit);
        first = new SignedLength(owners, QStringLiteral("first"), 1.5);
        second = new SignedLength(owners, QStringLiteral("second"), 4.0);
    }

    ParamList *owners = nullptr;
    ParamList *readings = nullptr;
    SignedLength *first = nullptr;
    SignedLength *second = nullptr;
};

// A reading whose source leaves its list goes with it only when built to;
// otherwise it stays with its last value.
TEST_F(DerivedLeafTest, aReadingLeavesItsListWithItsSourceOnlyWhenBuiltTo)
{
    for (const bool removeWithSource : {true, false}) {
        SCOPED_TRACE(removeWithSource ? "bound to go" : "bound to stay");
        ParamLocker locker;
        auto *source = new SignedLength(owners, QStringLiteral("source"), 2.0);
        auto *reading = new DerivedPhiLeaf(readings, QStringLiteral("reading"), source, QStringLiteral("shown"), true,
                                           removeWithSource);
        EXPECT_EQ(reading->labelText(), QStringLiteral("shown"));
        EXPECT_TRUE(reading->isReadOnly());
        ASSERT_DOUBLE_EQ(reading->value(), 2.0);
        source->setValue(3.0);
        EXPECT_EQ(readings->count(), 1) << "a change of a present source keeps the reading";
        ASSERT_DOUBLE_EQ(reading->value(), 3.0);
        owners->remove(source);
        ASSERT_EQ(readings->count(), removeWithSource ? 0 : 1);
        if (!removeWithSource) {
            EXPECT_DOUBLE_EQ(reading->value(), 3.0);
            readings->remove(reading);
        }
    }
}

// The text reading shows the source's text; writing it writes the source;
// a new source is followed from then on, the current one changes nothing.
TEST_F(DerivedLeafTest, aTextReadingShowsWritesAndChangesItsSource)
{
    ParamLocker locker;
    auto *reading = new DerivedStringLeaf(readings, QStringLiteral("text"), first, QString(), true, true);
    EXPECT_EQ(reading->value(), first->valueText());
    EXPECT_TRUE(reading->setValue(QStringLiteral("2.5")));
    EXPECT_DOUBLE_EQ(first->value(), 2.5);
    EXPECT_EQ(reading->value(), first->valueText());

    const quint64 stamp = reading->modificationStamp();
    reading->setSource(first);
    EXPECT_EQ(reading->modificationStamp(), stamp);
    EXPECT_FALSE(reading->isDirty());

    reading->setSource(second);
    EXPECT_EQ(reading->value(), second->valueText());
    first->setValue(9.0);
    EXPECT_FALSE(reading->isDirty()) << "the old source is no longer watched";
}

// A number reading shows its source's unit and places, whatever its own
// class carries; a text reading keeps its own.
TEST_F(DerivedLeafTest, aNumberReadingShowsItsSourcesUnitAndPlaces)
{
    struct PercentLeaf : SignedLength
    {
        using SignedLength::SignedLength;
        int unitCode() const override { return int(Unit::Percent); }
        int decimals() const override { return 3; }
    };
    ParamLocker locker;
    auto *level = new PercentLeaf(owners, QStringLiteral("level"), 25.125);
    auto *reading =
        new ComputedLeafDeltaSource(readings, QStringLiteral("level"), level, QStringLiteral("L"), true, true);
    auto *text = new DerivedStringLeaf(readings, QStringLiteral("text"), level, QStringLiteral("T"), true, true);
    EXPECT_EQ(reading->unitCode(), int(Unit::Percent));
    EXPECT_EQ(reading->decimals(), level->decimals());
    EXPECT_EQ(reading->valueText(), QStringLiteral("25.125"));
    EXPECT_TRUE(Param::valueTextWithUnit(*reading).endsWith(unitName(int(Unit::Percent))))
        << qPrintable(Param::valueTextWithUnit(*reading));
    EXPECT_NE(text->unitCode(), int(Unit::Percent));
    auto *free = new ComputedLeafDeltaSource(readings, QStringLiteral("free"), nullptr, QString(), true, true);
    reading->setSource(nullptr);
    EXPECT_EQ(reading->unitCode(), free->unitCode()) << "its own class's without a source";
}

// A reading whose source's number is not a number shows the unavailable
// text, without unit; a number shows itself with its unit.
TEST_F(DerivedLeafTest, aNumberThatIsNotANumberShowsAsUnavailable)
{
    struct PercentLeaf : SignedLength
    {
        using SignedLength::SignedLength;
        int unitCode() const override { return int(Unit::Percent); }
    };
    struct Case
    {
        double value;
        bool unavailable;
    };
    const Case cases[] = {{std::numeric_limits<double>::quiet_NaN(), true},
                          {-std::numeric_limits<double>::quiet_NaN(), true},
                          {12.5, false},
                          {0.0, false}};
    ParamLocker locker;
    auto *level = new PercentLeaf(owners, QStringLiteral("level"), 0.0);
    auto *reading = new DerivedReadingLeaf(readings, QStringLiteral("level"), level, QStringLiteral("L"), true, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        level->setValue(c.value);
        for (const Leaf *leaf : {static_cast<const Leaf *>(level), static_cast<const Leaf *>(reading)}) {
            const QString shown = leaf->displayText();
            if (c.unavailable)
                EXPECT_EQ(shown, unavailableValueText());
            else
                EXPECT_TRUE(shown.startsWith(leaf->valueText()) && shown.endsWith(unitName(int(Unit::Percent))))
                    << qPrintable(shown);
            EXPECT_FALSE(shown.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << qPrintable(shown);
        }
    }
}

// A length reading built with a display holder shows itself through it in
// the units of the unit system and follows a change of them; writing the
// holder writes the reading's source. Built without one, it is its own.
TEST_F(DerivedLeafTest, aLengthsDisplayHolderShowsItInTheChosenUnitsAndWritesItsSource)
{
    EXPECT_TRUE(DerivedDoubleLeaf::typePath().startsWith(ValueLeaf<RealKindO>::typePath()))
        << qPrintable(DerivedDoubleLeaf::typePath());
    ParamLocker locker;
    auto *prefs = new PreferencesNode(root(), QStringLiteral("prefs"));
    auto *length = new ValueLeaf<RealKindO>(owners, QStringLiteral("length"), 25.4);
    auto *plain = new DerivedDoubleLeaf(readings, QStringLiteral("plain"), length, QString(), true, true);
    EXPECT_EQ(plain->holder(), nullptr);
    EXPECT_EQ(plain->traits(), plain);
    auto *held = new DerivedDoubleLeaf(readings, QStringLiteral("held"), length, QStringLiteral("L"), true, true, true);
    DerivedDoubleLeaf::Holder *holder = held->holder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(held->traits(), holder);
    EXPECT_EQ(holder->parentParam(), held);
    EXPECT_EQ(held->children().last(), held->trigger()) << "the holder comes first";
    EXPECT_DOUBLE_EQ(holder->value(), 25.4);
    EXPECT_EQ(holder->unitCode(), int(Unit::Millimetre));

    prefs->unitSystem()->setValue(ImperialUnitSystem);
    EXPECT_DOUBLE_EQ(holder->value(), 1.0) << "inches";
    EXPECT_NE(holder->unitCode(), int(Unit::Millimetre));
    EXPECT_DOUBLE_EQ(held->value(), 25.4) << "the reading stays in millimetres";
    EXPECT_TRUE(holder->setValue(2.0));
    EXPECT_DOUBLE_EQ(length->value(), 50.8) << "written through the reading to its source";
    EXPECT_DOUBLE_EQ(plain->value(), 50.8);
    prefs->unitSystem()->setValue(MetricUnitSystem);
    EXPECT_DOUBLE_EQ(holder->value(), 50.8);
}

} // namespace
