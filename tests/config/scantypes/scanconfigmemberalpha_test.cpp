// The DAC group of a scan: its three tolerance entries with their indexes,
// defaults and units, which members the main flag makes available, when the
// group is validated, and its XML form.

#include "config/part/partdependentparam.h"
#include "config/registeredtypes.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scantypes.h"

#include "param/catalogue/dactoleranceleaf.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleaf.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/creatorregistrations.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/valueleaf.h"

#include "support/unitname.h"

#include "common/paramtreefixture.h"
#include "common/testfilenode.h"

#include "../entryrow.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A member that never validates: it shows whether the group looked.
class DacNeverValidNode : public Param
{
public:
    using Param::Param;
    // Leaves the text alone and refuses in every state, so a group that contains it can only be
    // valid if it did not ask its members.
    bool isValid(QString *) override { return false; }
};

class DacGroupTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new ScanConfigMemberAlpha(root(), QStringLiteral("dacParams"));
    }

    // Gives null when the entry is of another type. The index must be 0, 1 or 2 for a new group,
    // since at() does not accept an index past the end.
    DacToleranceLeaf *tolerance(int index) const
    {
        auto *entry = dynamic_cast<SmallRegisteredNodeAlpha *>(group->tolerances()->children().at(index));
        return entry ? entry->tolerance() : nullptr;
    }

    ScanConfigMemberAlpha *group = nullptr;
};

// Names and texts count from 1 while indexes count from 0: the entry at index 0 is called
// tolerance1 and its leaf shows "Tolerance 1". The index has to reach the leaf during
// construction, because its default value depends on it.
TEST_F(DacGroupTest, aNewGroupHoldsThreeNumberedEntriesThatKnowTheirIndex)
{
    ParamLocker locker;
    const QList<Param *> entries = group->tolerances()->children();
    ASSERT_EQ(entries.size(), ScanConfigMemberAlpha::kToleranceCount);
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        auto *entry = dynamic_cast<SmallRegisteredNodeAlpha *>(entries.at(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->objectName(), QStringLiteral("tolerance%1").arg(i + 1));
        EXPECT_EQ(entry->elementIndex()->index(), i);
        EXPECT_EQ(entry->tolerance()->entryIndex(), i);
        EXPECT_EQ(entry->tolerance()->value(), DacToleranceLeaf::defaultFor(i));
        EXPECT_EQ(entry->tolerance()->defaultValue(), DacToleranceLeaf::defaultFor(i));
        // Numbered from 1, in both texts; the entry's own texts are plain.
        const QString number = QStringLiteral("Tolerance %1").arg(i + 1);
        EXPECT_EQ(entry->tolerance()->displayName(), number);
        EXPECT_EQ(entry->tolerance()->translatedSecondText(), number);
        EXPECT_EQ(entry->displayName(), QStringLiteral("DAC tolerance"));
        EXPECT_FALSE(entry->translatedSecondText().isEmpty());
    }
    // If neighbouring defaults were equal, the value checks above could not tell an entry that
    // took the default of the index next to it.
    EXPECT_NE(DacToleranceLeaf::defaultFor(0), DacToleranceLeaf::defaultFor(1));
    EXPECT_NE(DacToleranceLeaf::defaultFor(1), DacToleranceLeaf::defaultFor(2));
    // A new group uses two sub-curves but still holds three entries; the third exists and is just
    // not in use.
    EXPECT_EQ(group->subCurveCount()->value(), 2);
    EXPECT_EQ(group->tolerances()->elementFactory(), hmi::param::creatorRegistration<SmallRegisteredNodeAlpha>())
        << "the entries are made by their own registration";
    EXPECT_NE(
        dynamic_cast<SmallRegisteredNodeAlpha *>(hmi::param::creatorRegistration<SmallRegisteredNodeAlpha>()->create(
            group->tolerances(), QStringLiteral("made"), SmallRegisteredNodeAlpha::typeName())),
        nullptr);
}

TEST_F(DacGroupTest, theCountOfSubCurvesDecidesWhichTolerancesAreInUse)
{
    struct Case
    {
        int count;
        bool inUse[3];
    };
    // An entry is in use while its index is below the count: a count of 2 covers the entries 0 and
    // 1. The counts go up to 3, down to 0 and up again, so each entry is seen to follow the count
    // in both directions rather than to be set once.
    const Case cases[] = {
        {2, {true, true, false}}, {3, {true, true, true}}, {0, {false, false, false}}, {1, {true, false, false}}};
    ParamLocker locker;
    for (const Case &c : cases) {
        group->subCurveCount()->setValue(c.count);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tolerance(i)->isInUse(), c.inUse[i]) << "count " << c.count << ", entry " << i;
    }
}

TEST_F(DacGroupTest, theMainFlagMakesTheDependentMembersAndTheTolerancesAvailable)
{
    ParamLocker locker;
    // All three tolerances follow the main flag, the third included, although the default count of
    // 2 leaves it unused. Being available and being in use are separate answers. The list that
    // holds the tolerances stays available with the flag off.
    const QList<Param *> gated = {group->split(),
                                  group->linear(),
                                  group->subCurveCount(),
                                  group->units(),
                                  group->referenceCorrection(),
                                  tolerance(0),
                                  tolerance(1),
                                  tolerance(2)};
    const QList<Param *> free = {group->mainFlag(), group->autoRefresh(), group->referenceGain(), group->tolerances(),
                                 group->partDependent()};
    // The last pass turns the flag off again, which shows that the members are withdrawn as well
    // as made available.
    for (bool on : {false, true, false}) {
        group->mainFlag()->setValue(on);
        for (Param *member : gated)
            EXPECT_EQ(member->isEnabled(), on) << member->path().toStdString();
        for (Param *member : free)
            EXPECT_TRUE(member->isEnabled()) << member->path().toStdString();
    }
}

TEST_F(DacGroupTest, theUnitChoiceSwitchesEveryToleranceBetweenDecibelsAndPercent)
{
    struct Step
    {
        int choice;
        int unit;
    };
    // The way back to 0 shows that the unit is taken from the current choice each time and does
    // not stick after the first change.
    const Step steps[] = {{0, Unit::Decibel}, {1, Unit::Percent}, {0, Unit::Decibel}};
    for (const Step &step : steps) {
        {
            // The change gets a lock scope of its own, which has ended before the units are read
            // under a second lock.
            ParamLocker locker;
            group->units()->setValue(TwoWayChoiceI(step.choice));
        }
        ParamLocker locker;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tolerance(i)->traits()->unitCode(), step.unit) << "choice " << step.choice << ", entry " << i;
            // Switching the unit does not convert: the same number is read as decibels before and
            // as percent after.
            EXPECT_EQ(tolerance(i)->value(), DacToleranceLeaf::defaultFor(i)) << "the stored level stays";
        }
    }
}

TEST_F(DacGroupTest, thePartDependentMemberDecidesWhetherTheMembersAreChecked)
{
    ParamLocker locker;
    EXPECT_TRUE(group->partDependent()->followsProbes()) << "the setting follows the probes as well as the part";
    // Passing the group as parent makes the node one of the members that the group may validate;
    // the test works through this link alone, as no accessor knows the node.
    new DacNeverValidNode(group, QStringLiteral("broken"));
    EXPECT_TRUE(group->isValid()) << "not checked while the member is 0";
    // With the broken member unchanged, this value alone turns the answer from valid to invalid. A
    // fault in a member therefore goes unreported by the group while the setting is 0.
    group->partDependent()->setValue(FourWayChoiceE(1));
    EXPECT_FALSE(group->isValid());
}

// Writes a changed group, restores it into a fresh one and compares both the whole text and single
// values. The values are needed as well, since two texts that lack the same member would still be
// equal.
TEST_F(DacGroupTest, theGroupRoundTripsThroughXml)
{
    std::unique_ptr<ScanConfigMemberAlpha> copy;
    hmi::param::XmlSnapshot written;
    {
        ParamLocker locker;
        // The flag, the count and the unit are moved away from what a new group holds, so a copy
        // that ignored the document would be noticed.
        group->mainFlag()->setValue(true);
        group->subCurveCount()->setValue(3);
        group->units()->setValue(TwoWayChoiceI(1));
        tolerance(1)->setValue(12.5);
        written = hmi::param::XmlSnapshot(group);
        copy.reset(new ScanConfigMemberAlpha(root(), QStringLiteral("copy")));
    }
    {
        ParamLocker locker;
        written.restoreInto(copy.get());
    }
    ParamLocker locker;
    // The copy was made under another name; it needs the original's name before the two texts can
    // match.
    copy->setObjectName(QStringLiteral("dacParams"));
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    EXPECT_TRUE(copy->mainFlag()->value());
    EXPECT_EQ(copy->subCurveCount()->value(), 3);
    auto *entry = dynamic_cast<SmallRegisteredNodeAlpha *>(copy->tolerances()->children().at(1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tolerance()->value(), 12.5);
    // The unit is not set on the entry but follows from the restored choice of the group, so this
    // shows that the link from group to tolerance works after reading too.
    EXPECT_EQ(entry->tolerance()->traits()->unitCode(), Unit::Percent);
    // The copy already had its three entries when it was restored; reading must not add the three
    // from the document to them.
    EXPECT_EQ(copy->tolerances()->children().size(), 3);
}

TEST_F(DacGroupTest, everyScanHoldsTheGroupWhereTheEditorsAddressIt)
{
    ParamLocker locker;
    auto *file = new TestFileNode(root(), QStringLiteral("file"));
    std::unique_ptr<Param> scan(scanTypes().create(file, QStringLiteral("scan"), TfmScan::typeName()));
    auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(scan->child(QStringLiteral("dacParams")));
    ASSERT_NE(dac, nullptr);
    // These paths are built from object names, so renaming a member breaks the editors that
    // address it. The last one reaches the third entry, whose index is 2, and goes on to the leaf
    // inside it.
    for (const char *path : {"dacParams/dacNbrSubdac", "dacParams/dacUnits", "dacParams/dacRefCorrect",
                             "dacParams/dacLinear", "dacParams/dacTolerance/tolerance3/tol"})
        EXPECT_NE(scan->findByPath(QString::fromLatin1(path)), nullptr) << path;
}

TEST_F(DacGroupTest, aToleranceNumbersItselfByItsEntrysIndexInBaseTen)
{
    // The text shows the index plus one. The indexes 9 and 99 sit where a digit is added, giving
    // 10 and 100. Both lie beyond the three entries of a group, yet defaultFor must answer for
    // them as well.
    const struct
    {
        int index;
        const char *text;
    } cases[] = {{0, "Tolerance 1"}, {9, "Tolerance 10"}, {99, "Tolerance 100"}};
    ParamLocker locker;
    for (const auto &c : cases) {
        // The leaf stands alone under the root and gets its index from the constructor, without an
        // entry around it. It is destroyed at the end of each pass, so the next one can use the
        // same name.
        DacToleranceLeaf tolerance(root(), QStringLiteral("tolerance"), c.index);
        EXPECT_EQ(tolerance.displayName(), QLatin1String(c.text));
        EXPECT_EQ(tolerance.translatedSecondText(), QLatin1String(c.text));
        EXPECT_EQ(tolerance.value(), DacToleranceLeaf::defaultFor(c.index)) << "starts at its index's default";
    }
}

TEST_F(DacGroupTest, everyMemberAnswersItsRow)
{
    using namespace entryrow;
    using G = ScanConfigMemberAlpha;
    // Each row ties a member's type to its object name and display text, followed by its settings.
    // The names are those used in the paths of the test above, and the 2 in the row of
    // dacNbrSubdac is the default confirmed on the group below.
    const std::vector<EntryRow> rows = {
        entry<G::MainFlag>("dacActive", "DAC", 0x17, 1, kNo, kYes, kNo, kYes),
        entry<G::Split>("dacSplit", "Split curves", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<G::Linear>("dacLinear", "Linear", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<G::AutoRefresh>("dacAutoRefresh", "Auto refresh", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<G::ReferenceGain>("dacRefGain", "DAC reference gain", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 1,
                                Unit::Decibel),
        entry<G::SubCurveCount>("dacNbrSubdac", "Sub-curves", 0x01, 1, 0, 3, 2, 1),
        entry<G::Units>("dacUnits", "Tolerance unit", 0x01, 1, choice<TwoWayChoiceI>(0), choice<TwoWayChoiceI>(1),
                        choice<TwoWayChoiceI>(0), choice<TwoWayChoiceI>(1)),
        entry<G::ReferenceCorrection>("dacRefCorrect", "Reference correction", 0x01, 1, kNo, kYes, kNo, kYes),
    };
    checkEntries(group, rows);
    ParamLocker locker;
    EXPECT_EQ(group->subCurveCount()->value(), 2) << "a new group starts at its default";
    // Two members are left out of this list: dacActive, and dacRefGain, whose second text is
    // compared with its display name after the loop.
    for (const char *key : {"dacSplit", "dacLinear", "dacAutoRefresh", "dacNbrSubdac", "dacUnits", "dacRefCorrect"}) {
        auto *member = group->findChild(QLatin1String(key));
        ASSERT_NE(member, nullptr) << key;
        EXPECT_FALSE(member->translatedSecondText().isEmpty()) << key;
        EXPECT_FALSE(member->descriptionText().isEmpty()) << key;
    }
    EXPECT_EQ(group->referenceGain()->translatedSecondText(), group->referenceGain()->displayName())
        << "one text for both labels";
}

} // namespace
