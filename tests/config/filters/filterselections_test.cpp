// A scan's filter selections: one entry per filter group of the designated
// hardware profile, its default and effective filter by the transmitting
// probe's frequency, the second-stage entries that follow their partners,
// transactions, and the stored form with the upgrade of older entries.
#include "config/configflags.h"
#include "config/filters/bestfilterforfrequency.h"
#include "config/filters/effectivefilterleaf.h"
#include "config/filters/filterband.h"
#include "config/filters/filtergroup.h"
#include "config/filters/filterselectionelement.h"
#include "config/filters/scanconfigmemberbeta.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanelementupgrade.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefeature.h"

#include "support/hexception.h"

#include "../inspection/inspectionprofilefixture.h"

#include <QDomDocument>

namespace {

using namespace inspectiontests;

// The names differ by the suffix _2 alone. The second entry follows the first: it is active while
// lowPass differs from its default, and inactive otherwise.
const QString kFilterSelectionFirst = QStringLiteral("lowPass");
const QString kFilterSelectionSecond = QStringLiteral("lowPass_2");

// A filter group with the bands 2, 5 and 10 MHz after the filter of no
// filter, which comes first so that it is the group's first child.
FilterGroup *addFilterGroup(hmi::param::HardwareEntryGroup &channels, const QString &name)
{
    // Held over the whole build, so the group and its bands come into being under one lock;
    // callers need not hold one.
    ParamLocker locker;
    auto *group = new FilterGroup(&channels.features(), name);
    // Because this child comes first, a default taken from the group's first child would be no
    // filter at all, and the tests on the default would notice.
    new FilterBand(group->options(), filterchoice::noFilterName());
    const struct
    {
        const char *name;
        // Limits in Hz. The bands leave a gap between 3.0 and 3.5 MHz, and the last two meet at
        // 7.0 MHz. The tests use probes of 2, 5 and 10 MHz, each inside exactly one band, so the
        // expected filter is unambiguous.
        double low, high;
    } bands[] = {{"2MHz", 1.0e6, 3.0e6}, {"5MHz", 3.5e6, 7.0e6}, {"10MHz", 7.0e6, 14.0e6}};
    for (const auto &b : bands) {
        auto *band = new FilterBand(group->options(), QLatin1String(b.name));
        band->lowFrequency().setValue(b.low);
        band->highFrequency().setValue(b.high);
        // The centre is the middle of the band: 2.0, 5.25 and 10.5 MHz for the three rows. It need
        // not equal the frequency in the filter's name.
        band->centreFrequency().setValue((b.low + b.high) / 2.0);
    }
    // As the hardware layer's change of the list would.
    channels.features().setStamp(hmi::param::ParamSys::nextStamp());
    // The new stamp is set before the notice goes out, so whoever answers the notice already finds
    // it.
    channels.features().notifyChanged();
    return group;
}

// A file whose configuration designates the profile "a": its phased-array
// channels have the groups lowPass and lowPass_2 beside a feature that is no
// filter group, its conventional ones a group of their own. The
// configuration's sector scan transmits with a probe of 5 MHz.
class FilterSelectionsTest : public InspectionProfileTest
{
protected:
    // Builds the hardware first and the configuration afterwards, then looks up the scan and its
    // list once for the helpers below.
    void SetUp() override
    {
        InspectionProfileTest::SetUp();
        setProfiles({{"a", "X", 0}, {"b", "Y", 0}});
        HardwareEntry *a = profile("a");
        addFilterGroup(a->groupA(), kFilterSelectionFirst);
        {
            ParamLocker locker;
            // Placed between the two filter groups, so a list that stopped at the first feature
            // that is no filter group would miss lowPass_2.
            a->groupA().features().createElement(QStringLiteral("pulser"), QString());
        }
        addFilterGroup(a->groupA(), kFilterSelectionSecond);
        // The other channel group gets a name of its own, so a list that read the wrong channels
        // shows it by its entries.
        addFilterGroup(a->groupB(), QStringLiteral("conventional"));
        config = makeRoot(QStringLiteral("F1"));
        ParamLocker locker;
        scan = dynamic_cast<KindTaggedNode *>(config->scans()->childAt(0));
        list = dynamic_cast<ScanConfigMemberBeta *>(scan->child(QStringLiteral("filtersSelections")));
    }

    // Gives null when the child is no FilterSelectionElement. The helpers that build on it use the
    // result unchecked, so they need a name the list holds at that moment.
    FilterSelectionElement *entry(const QString &name) const
    {
        ParamLocker locker;
        return dynamic_cast<FilterSelectionElement *>(list->findChild(name));
    }

    // The lock taken here spans both the search in entry() and the reading, so the entry cannot
    // change between the two.
    QString valueOf(const QString &name) const
    {
        ParamLocker locker;
        return entry(name)->value();
    }

    bool isActive(const QString &name) const
    {
        ParamLocker locker;
        return entry(name)->isActiveFlag();
    }

    // Keeps the order of the list's children, so a comparison checks order and completeness
    // together.
    QStringList names() const
    {
        ParamLocker locker;
        QStringList result;
        for (Param *child : list->children())
            result << child->objectName();
        return result;
    }

    // Takes Hz and sets the first probe. The transaction ends with the helper, so a test reads the
    // effective filters after the change is complete.
    void setFrequency(double frequency)
    {
        ParamLocker locker;
        Param *probe = config->probes()->childAt(0);
        static_cast<hmi::param::Leaf *>(probe->child(QStringLiteral("frequency")))->setValueFromVariant(frequency);
    }

    QString effectiveOf(const QString &name) const
    {
        ParamLocker locker;
        return entry(name)->effectiveFilter()->value();
    }

    // Sets the entries in one transaction.
    void set(std::initializer_list<std::pair<QString, QString>> values)
    {
        ParamLocker locker;
        // Values are set in the order given. A second-stage entry goes after its partner: lowPass
        // to 10MHz first activates lowPass_2, which then takes its 2MHz.
        for (const auto &v : values)
            entry(v.first)->setValue(v.second);
    }

    // A failed assertion here returns from this helper and not from the calling test, which then
    // goes on with the list as it was.
    void readDocument(const QString &text)
    {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(text));
        ParamLocker locker;
        list->readXml(document.documentElement());
    }

    ConfigRoot *config = nullptr;
    KindTaggedNode *scan = nullptr;
    // The helpers work on whichever list this points to.
    // theStoredFormReadsBackIntoAnotherConfiguration turns it to a second configuration's list,
    // and from then on valueOf() and readDocument() mean that one.
    ScanConfigMemberBeta *list = nullptr;
};

// The probe's 5 MHz lies in the band from 3.5 to 7.0 MHz, so the default is 5MHz for both entries
// although the group's first child is no filter.
TEST_F(FilterSelectionsTest, entriesAreThePhasedArrayFilterGroupsAtTheFilterForTheProbe)
{
    ASSERT_EQ(profileName(config), QStringLiteral("a"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isPhasedArray());
    // Neither the feature pulser nor the conventional group may appear, and the entries keep the
    // order of the groups.
    EXPECT_EQ(names(), (QStringList{kFilterSelectionFirst, kFilterSelectionSecond}));
    ASSERT_NE(entry(kFilterSelectionFirst), nullptr);
    EXPECT_EQ(valueOf(kFilterSelectionFirst), QStringLiteral("5MHz")) << "not the group's first filter";
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("5MHz"));
    EXPECT_TRUE(isActive(kFilterSelectionFirst));
    EXPECT_FALSE(isActive(kFilterSelectionSecond)) << "its partner holds its default";
    ParamLocker locker;
    EXPECT_TRUE(entry(kFilterSelectionFirst)->holdsDefault());
    EXPECT_TRUE(list->isValid());
}

TEST_F(FilterSelectionsTest, aConventionalScanTakesTheGroupsOfTheConventionalChannels)
{
    ScanConfigMemberBeta *conventional = nullptr;
    {
        ParamLocker locker;
        // This local hides the fixture's member scan, which stays the sector scan. The new scan
        // gets a list of its own.
        Param *scan = config->scans()->append(SettingsGroupBeta::typeName());
        ASSERT_NE(scan, nullptr);
        conventional = dynamic_cast<ScanConfigMemberBeta *>(scan->child(QStringLiteral("filtersSelections")));
    }
    ASSERT_NE(conventional, nullptr);
    ParamLocker locker;
    EXPECT_FALSE(conventional->isPhasedArray());
    // Asserted rather than expected, because the next line reads the first child.
    ASSERT_EQ(conventional->childCount(), 1);
    EXPECT_EQ(conventional->childAt(0)->objectName(), QStringLiteral("conventional"));
}

// Takes the pair through activation, a choice of its own and deactivation. The first step changes
// the flag alone; the last also discards the 2MHz chosen in between.
TEST_F(FilterSelectionsTest, aSecondStageEntryIsActiveOnlyWhilePartnerDiffersFromItsDefault)
{
    set({{kFilterSelectionFirst, QStringLiteral("10MHz")}});
    EXPECT_TRUE(isActive(kFilterSelectionSecond));
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("5MHz")) << "activated, the value stays";
    set({{kFilterSelectionSecond, QStringLiteral("2MHz")}});
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("2MHz"));
    // The lambda holds the lock just for this reading, so that the following set() is a
    // transaction of its own and not part of a longer one.
    const quint64 before = [this] {
        ParamLocker locker;
        return list->modificationStamp();
    }();
    set({{kFilterSelectionFirst, QStringLiteral("5MHz")}});
    // The partner is back at 5MHz, its default for this probe, and that alone turns the second
    // stage off.
    EXPECT_FALSE(isActive(kFilterSelectionSecond));
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("5MHz")) << "deactivated, back to its default";
    ParamLocker locker;
    EXPECT_GT(list->modificationStamp(), before) << "a change of an entry is one of the list";
}

// Rejects a transaction in both directions: one that activates the second stage, and one that
// deactivates it and thereby resets its value.
TEST_F(FilterSelectionsTest, aRejectedTransactionRestoresValuesAndActiveFlags)
{
    {
        ParamLocker locker;
        entry(kFilterSelectionFirst)->setValue(QStringLiteral("10MHz"));
        entry(kFilterSelectionSecond)->setValue(QStringLiteral("2MHz"));
        EXPECT_TRUE(entry(kFilterSelectionSecond)->isActiveFlag());
        // Called while the lock is still held, since the changes are pending only until the
        // transaction ends.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    EXPECT_EQ(valueOf(kFilterSelectionFirst), QStringLiteral("5MHz"));
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("5MHz"));
    EXPECT_FALSE(isActive(kFilterSelectionSecond));

    set({{kFilterSelectionFirst, QStringLiteral("10MHz")}, {kFilterSelectionSecond, QStringLiteral("2MHz")}});
    {
        ParamLocker locker;
        entry(kFilterSelectionFirst)->setValue(QStringLiteral("5MHz"));
        // The flag already follows inside the open transaction. The rejection must therefore undo
        // this consequence too, bringing back both the flag and the 2MHz, although only lowPass
        // was set by hand.
        EXPECT_FALSE(entry(kFilterSelectionSecond)->isActiveFlag());
        hmi::param::ParamSys::rejectPendingChanges();
    }
    EXPECT_EQ(valueOf(kFilterSelectionFirst), QStringLiteral("10MHz"));
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("2MHz"));
    EXPECT_TRUE(isActive(kFilterSelectionSecond));
}

// Moves the probe with and without recorded data. The entry's own value stays the keyword; just
// the effective filter is derived from the frequency.
TEST_F(FilterSelectionsTest, theEffectiveFilterFollowsTheProbeUnlessTheFileHoldsAcquisitionData)
{
    set({{kFilterSelectionFirst, filterchoice::automaticKeyword()}});
    EXPECT_EQ(valueOf(kFilterSelectionFirst), filterchoice::automaticKeyword());
    {
        ParamLocker locker;
        EXPECT_TRUE(entry(kFilterSelectionFirst)->isValid()) << "the keyword designates no filter and is valid";
    }
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("5MHz"));
    // 2 MHz lies in the band from 1 to 3 MHz. The effective filter read here is also the one that
    // the recorded file keeps below.
    setFrequency(2.0e6);
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("2MHz"));
    EXPECT_EQ(effectiveOf(kFilterSelectionSecond), QStringLiteral("5MHz"))
        << "a chosen filter is its own effective filter";
    {
        ParamLocker locker;
        // Set while the effective filter is 2MHz, which freezes that name. The later move to 10
        // MHz has no effect until the flag is cleared.
        config->acquisitionDataFlag()->setValue(true);
    }
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("2MHz")) << "as recorded";
    setFrequency(10.0e6);
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("2MHz")) << "a recorded file keeps its filter";
    {
        ParamLocker locker;
        config->acquisitionDataFlag()->setValue(false);
    }
    // With the flag gone the filter is computed again from the present 10 MHz, inside the band
    // from 7 to 14 MHz.
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("10MHz"));
}

TEST_F(FilterSelectionsTest, aRecordedFileReadsBackTheFilterItWasAcquiredWith)
{
    // The entry holds the keyword and, nested in it, the filter used at the time. Its ver of 2
    // matters: without it the keyword would be upgraded to a fixed name, as
    // olderEntriesAreUpgradedBeforeTheyAreRead shows.
    const QString text = QStringLiteral("<filtersSelections><lowPass ver=\"2\" value=\"Auto\">"
                                        "<effectiveFilter value=\"10MHz\"/></lowPass></filtersSelections>");
    readDocument(text);
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("5MHz")) << "without data, the probe's filter";
    {
        ParamLocker locker;
        // The flag has to be set before the document is read, hence the second reading: the first
        // one ran without data and took the probe's filter instead of the stored one.
        config->acquisitionDataFlag()->setValue(true);
    }
    readDocument(text);
    EXPECT_EQ(effectiveOf(kFilterSelectionFirst), QStringLiteral("10MHz"));
}

TEST_F(FilterSelectionsTest, anAutomaticEntryWithoutGroupHasNoEffectiveFilter)
{
    ParamLocker locker;
    // A plain list stands in for the scan's list. The element in it has no filter group to choose
    // from.
    auto *detached = new hmi::param::ParamList(root(), QStringLiteral("detached"), 0, hmi::param::ParamList::NoLimit);
    auto *element =
        static_cast<FilterSelectionElement *>(hmi::param::creatorRegistration<FilterSelectionElement>()->create(
            detached, QStringLiteral("orphan"), FilterSelectionElement::typeName()));
    element->setValue(filterchoice::automaticKeyword());
    // Caught by hand, since the code and the message of the same exception are both checked; the
    // message has to name the element's path.
    try {
        element->effectiveFilter()->value();
        ADD_FAILURE() << "computed a filter without group";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingObject);
        EXPECT_TRUE(e.message().contains(element->path())) << qPrintable(e.message());
    }
    delete detached;
}

// Removes a group, adds one and then changes the profile. After each step the list has to match
// the groups, while a choice survives as long as a group of its name is there.
TEST_F(FilterSelectionsTest, aRebuildKeepsChoicesByNameAndGivesNewGroupsTheirDefault)
{
    set({{kFilterSelectionFirst, QStringLiteral("10MHz")}});
    {
        ParamLocker locker;
        auto &features = profile("a")->groupA().features();
        // With its group the entry lowPass_2 goes. lowPass keeps 10MHz, which differs from its
        // default, so a rebuild that reset the entries would show.
        features.remove(features.child(kFilterSelectionSecond));
    }
    EXPECT_EQ(names(), (QStringList{kFilterSelectionFirst}));
    EXPECT_EQ(valueOf(kFilterSelectionFirst), QStringLiteral("10MHz"));
    addFilterGroup(profile("a")->groupA(), QStringLiteral("highPass"));
    EXPECT_EQ(names(), (QStringList{kFilterSelectionFirst, QStringLiteral("highPass")}));
    EXPECT_EQ(valueOf(kFilterSelectionFirst), QStringLiteral("10MHz"));
    EXPECT_EQ(valueOf(QStringLiteral("highPass")), QStringLiteral("5MHz"));
    {
        ParamLocker locker;
        // SetUp made the profile b without any group, so the list follows the new designation down
        // to no entries.
        config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("b"));
    }
    EXPECT_TRUE(names().isEmpty()) << "the profile b has no filter groups";
}

// Writes the list to text and reads it into the list of a second configuration. The keyword counts
// as differing from the default 5MHz, which is why lowPass_2 is active and can hold its 2MHz.
TEST_F(FilterSelectionsTest, theStoredFormReadsBackIntoAnotherConfiguration)
{
    set({{kFilterSelectionFirst, filterchoice::automaticKeyword()}});
    set({{kFilterSelectionSecond, QStringLiteral("2MHz")}});
    QString text;
    {
        ParamLocker locker;
        text = hmi::param::XmlSnapshot(list).toString();
    }
    ConfigRoot *other = makeRoot(QStringLiteral("F1"), QStringLiteral("other"));
    {
        ParamLocker locker;
        auto *otherScan = static_cast<KindTaggedNode *>(other->scans()->childAt(0));
        list = static_cast<ScanConfigMemberBeta *>(otherScan->child(QStringLiteral("filtersSelections")));
        // Shows that the second list starts from the default, so what is read afterwards can come
        // only from the document.
        EXPECT_EQ(list->childAt(0)->variantValue().toString(), QStringLiteral("5MHz")) << "before reading";
    }
    readDocument(text);
    EXPECT_EQ(valueOf(kFilterSelectionFirst), filterchoice::automaticKeyword());
    EXPECT_EQ(valueOf(kFilterSelectionSecond), QStringLiteral("2MHz"));
    EXPECT_TRUE(isActive(kFilterSelectionSecond));
}

TEST_F(FilterSelectionsTest, aBadValueIsRefusedAndTheRestIsStillRead)
{
    // 7 MHz is a frequency within the bands, yet no filter bears the name 7MHz; a value is matched
    // by name. The good entry stands after the bad one to show that reading goes on.
    readDocument(QStringLiteral("<filtersSelections><lowPass ver=\"2\" value=\"7MHz\"/>"
                                "<lowPass_2 ver=\"2\" value=\"2MHz\"/></filtersSelections>"));
    ParamLocker locker;
    EXPECT_NE(entry(kFilterSelectionFirst)->value(), QStringLiteral("7MHz"));
    EXPECT_FALSE(entry(kFilterSelectionFirst)->isValid()) << "it names no filter of its group";
    EXPECT_EQ(entry(kFilterSelectionSecond)->value(), QStringLiteral("2MHz"));
}

// With modificationId 3 an invalid entry ends at its default, whereas the test before, whose
// document has no such attribute, leaves it invalid. Both entries first get other values, so that
// 5MHz can only be the result of the reading.
TEST_F(FilterSelectionsTest, aDocumentStampedThreeResetsInvalidEntriesAndAMissingEntryTakesItsDefault)
{
    set({{kFilterSelectionFirst, QStringLiteral("10MHz")}, {kFilterSelectionSecond, QStringLiteral("2MHz")}});
    readDocument(QStringLiteral("<filtersSelections modificationId=\"3\"><lowPass ver=\"2\" value=\"7MHz\"/>"
                                "</filtersSelections>"));
    ParamLocker locker;
    EXPECT_EQ(entry(kFilterSelectionFirst)->value(), QStringLiteral("5MHz"));
    EXPECT_TRUE(entry(kFilterSelectionFirst)->isValid());
    EXPECT_EQ(entry(kFilterSelectionSecond)->value(), QStringLiteral("5MHz")) << "left out of the document";
}

// An entry without ver is upgraded: the spelling 10Mhz becomes 10MHz, and the keyword becomes the
// fixed name for the probe's 5 MHz. With ver 2 the keyword stays, and a name that is already right
// is left alone.
TEST_F(FilterSelectionsTest, olderEntriesAreUpgradedBeforeTheyAreRead)
{
    const struct
    {
        const char *stored;
        const char *version;
        const char *expected;
    } rows[] = {
        {"10Mhz", "", "10MHz"},
        {"Auto", "", "5MHz"},
        {"Auto", " ver=\"2\"", "Auto"},
        {"2MHz", "", "2MHz"},
    };
    for (const auto &row : rows) {
        // Both parts go into the trace, because Auto occurs in two rows that differ by version
        // alone.
        SCOPED_TRACE(row.stored + std::string(row.version));
        readDocument(QStringLiteral("<filtersSelections><lowPass%1 value=\"%2\"/><lowPass_2 ver=\"2\" value=\"10MHz\"/>"
                                    "</filtersSelections>")
                         .arg(QLatin1String(row.version), QLatin1String(row.stored)));
        EXPECT_EQ(valueOf(kFilterSelectionFirst), QLatin1String(row.expected));
    }
}

TEST(FilterSelectionLegacyNames, theKeywordOfOlderVersionsStoodForAFilterPerFrequencyRange)
{
    // The rows stand close to the limits: 1.5 MHz still gives 1MHz while 1.6 MHz gives 2.25MHz,
    // and 50 MHz still has a name while 60 MHz gives an empty one. The names are independent of a
    // group; the fixture has no 1MHz filter.
    const std::pair<double, const char *> rows[] = {{0.0, "1MHz"},   {1.5e6, "1MHz"},  {1.6e6, "2.25MHz"},
                                                    {5.0e6, "5MHz"}, {5.0e7, "15MHz"}, {6.0e7, ""}};
    for (const auto &row : rows)
        EXPECT_EQ(FilterSelectionLeaf::legacyAutomaticName(row.first), QLatin1String(row.second)) << row.first;
}

// The single value moves into an entry named after the scan's first filter group, and the old
// element disappears.
TEST_F(FilterSelectionsTest, aScanOfVersionThreeMovesItsSingleSelectionIntoTheList)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral("<scan ver=\"3\"><filterSelection value=\"10Mhz\"/></scan>")));
    QDomElement upgraded;
    {
        ParamLocker locker;
        upgraded = ScanElementUpgrade::upgraded(scan, document.documentElement());
    }
    const QDomElement moved = upgraded.firstChildElement(QStringLiteral("filtersSelections")).firstChildElement();
    EXPECT_EQ(moved.tagName(), kFilterSelectionFirst);
    // The old spelling is carried over as it stands. This step moves the value, and correcting the
    // name is left to the upgrade of the entry.
    EXPECT_EQ(moved.attribute(QStringLiteral("value")), QStringLiteral("10Mhz"));
    EXPECT_TRUE(upgraded.firstChildElement(QStringLiteral("filterSelection")).isNull());
}

} // namespace
