// The leaves the encoders are built of: value members that store only real
// changes, read their texts, restore their committed value, are valid while
// disabled and show themselves through a linked display source in the
// unit system's units; the source re-targeted to another owner.
#include "param/units/unitsystemleaf.h"

#include "support/unitname.h"

#include "common/loggederrors.h"
#include "common/testleaves.h"
#include "encodersfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Exercises the scan axis's value members through the fixture's configuration tree, with set-up 1
// chosen so that the members are enabled and judged by their limits. Values that must last go
// through commit, which opens and closes a transaction of its own; edits that are to stay pending,
// be rejected or be read back at once are made under a ParamLocker in the test. Display sources
// are read and written as second views of the same members, so an edit on either side has to show
// on the other.
class EncoderLeavesTest : public EncodersFixture
{
protected:
    void SetUp() override
    {
        EncodersFixture::SetUp();
        setSetup(1);
    }
    void setUnitSystem(int value) { prefs->unitSystem()->setValue(TwoWayChoiceY(value)); }
    EncoderAxisConfig &scan() { return *encoders->scanAxis(); }
};

TEST_F(EncoderLeavesTest, displaySourcesShowTheUnitSystemsUnitsAndWriteEditsBack)
{
    // 25.4 mm is exactly one inch, so the same stored start reads as 25.4 now and as 1.0 after the
    // switch of units.
    ASSERT_TRUE(commit(scan().start(), 25.4));
    auto *start = scan().start()->displaySource();
    auto *resolution = scan().resolution()->displaySource();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->objectName(), QStringLiteral("start_tr"));
    {
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(start->value(), 25.4);
        EXPECT_EQ(start->unitCode(), Unit::Millimetre);
        EXPECT_DOUBLE_EQ(resolution->value(), encoderaxis::kResolution);
        EXPECT_EQ(resolution->unitCode(), Unit::StepsPerMillimetre);
    }
    setUnitSystem(1);
    {
        ParamLocker locker;
        EXPECT_NEAR(start->value(), 1.0, 1e-12);
        EXPECT_EQ(start->unitCode(), Unit::Inch);
        // A resolution counts steps per length, so it is multiplied by 25.4 where a length is
        // divided by it.
        EXPECT_NEAR(resolution->value(), encoderaxis::kResolution * 25.4, 1e-9);
        EXPECT_EQ(resolution->unitCode(), Unit::StepsPerInch);
        EXPECT_TRUE(start->setValue(2.0));
    }
    // The 2.0 written in inches is stored by the owner as 2.0 * 25.4 = 50.8 mm.
    EXPECT_NEAR(scan().startValue(), 50.8, 1e-9);
    // The distance's source writes through the owner, which snaps.
    ParamLocker locker;
    // One inch is 25.4 mm, yet the distance ends at 25.0: a source that bypassed the owner's
    // setter would leave 25.4.
    EXPECT_TRUE(scan().distance()->displaySource()->setValue(1.0));
    EXPECT_NEAR(scan().distanceValue(), 25.0, 1e-9);
}

TEST_F(EncoderLeavesTest, valueMembersStoreOnlyRealChangesAndReadTheirTexts)
{
    EncoderAxisConfig::Start *start = scan().start();
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        // Made under the file node, which TearDown deletes.
        observer = new testing_leaves::CountingObserver(file, QStringLiteral("observer"));
        observer->watch(start);
    }
    ASSERT_TRUE(commit(start, 2.0));
    const int calls = observer->calls;
    const quint64 stamp = start->modificationStamp();
    {
        ParamLocker locker;
        // A difference of 1e-12 counts as no change: the setter answers false, and neither the
        // stamp nor the observer's count moves.
        EXPECT_FALSE(start->setValue(2.0 + 1e-12));
        EXPECT_EQ(start->modificationStamp(), stamp);
        EXPECT_EQ(observer->calls, calls);
    }
    struct Case
    {
        const char *text;
        bool stored;
        double value;
    };
    // The rows build on each other: "abc" is refused and must leave the 2.5 of the row before it.
    const Case cases[] = {{"2.5", true, 2.5}, {"abc", false, 2.5}, {"-7", true, -7.0}};
    for (const Case &c : cases) {
        ParamLocker locker;
        EXPECT_EQ(start->setValueText(QLatin1String(c.text)), c.stored) << c.text;
        EXPECT_DOUBLE_EQ(start->value(), c.value) << c.text;
        // Makes the row's value the committed one, so the last row's -7.0 is what the reject
        // further down returns to.
        start->commit();
    }
    const QStringList logged = takeLoggedErrors();
    // Of the three texts just the refused one is logged, with the leaf's path and the text itself.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(start->path()) && logged[0].contains(QStringLiteral("abc")))
        << logged[0].toStdString();

    // A refused transaction restores the committed value.
    ParamLocker locker;
    start->setValue(9.0);
    start->reject();
    EXPECT_DOUBLE_EQ(start->value(), -7.0);
    EXPECT_FALSE(start->isChanged());
    EXPECT_TRUE(start->setVariant(QVariant(QStringLiteral("4.5"))));
    EXPECT_FALSE(start->setVariant(QVariant(QStringLiteral("four"))));
    EXPECT_TRUE(tookLoggedError(start->path())) << "a text without a number is logged in both forms";
    EXPECT_DOUBLE_EQ(start->value(), 4.5);
}

TEST_F(EncoderLeavesTest, disabledValueMembersAreValidWhateverTheyHold)
{
    setSetup(0);
    {
        ParamLocker locker;
        // Each value breaks a limit of its member, as the checks after enabling show; they must
        // outlast this block for that.
        scan().start()->setValue(1e9);
        scan().step()->setValue(0.0);
        scan().resolution()->setValue(-1.0);
        EXPECT_TRUE(scan().start()->isValid());
        EXPECT_TRUE(scan().step()->isValid());
        EXPECT_TRUE(scan().resolution()->isValid());
        EXPECT_TRUE(scan().stop()->isValid());
    }
    // Enabled again, each is judged by its limits.
    setSetup(1);
    ParamLocker locker;
    EXPECT_FALSE(scan().start()->isValid());
    EXPECT_FALSE(scan().step()->isValid());
    EXPECT_FALSE(scan().resolution()->isValid());
}

TEST_F(EncoderLeavesTest, retargetingADisplaySourceToItsOwnerChangesNothing)
{
    auto *source = scan().start()->displaySource();
    ParamLocker locker;
    // Reading first brings the source up to date, so the stamp and the dirty check below depend on
    // setOwner alone.
    source->value();
    const quint64 stamp = source->modificationStamp();
    source->setOwner(scan().start());
    EXPECT_EQ(source->modificationStamp(), stamp);
    EXPECT_FALSE(source->isDirty());

    scan().resetPosition()->setValue(6.0);
    // A different owner does advance the stamp; from here the source reads 6.0 from the reset
    // position and writes 7.0 back to it.
    source->setOwner(scan().resetPosition());
    EXPECT_GT(source->modificationStamp(), stamp);
    EXPECT_DOUBLE_EQ(source->value(), 6.0);
    EXPECT_TRUE(source->setValue(7.0));
    EXPECT_DOUBLE_EQ(scan().resetPosition()->value(), 7.0);
    source->setOwner(scan().start());
}

} // namespace
