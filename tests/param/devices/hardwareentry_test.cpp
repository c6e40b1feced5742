/*
 * Reads and writes hardware entries, whose XML description carries a version and is upgraded to
 * version 4 on reading. The upgrade tests read an old form into one entry and a hand-written
 * current form into another, then compare the XML texts of both. A description newer than version
 * 4 is refused with an exception, whether it is read alone or as part of a list. The remaining
 * tests cover the initial values, a round trip and the lookup of the hardware object that shares
 * the entry's name.
 */
#include "common/paramtreefixture.h"

#include "common/testhclobject.h"

#include "param/core/xmlsnapshot.h"
#include "param/devices/devicetext.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/hardwareentrykind.h"

#include "support/versionmismatchexception.h"

#include <QDomElement>

using namespace hmi::param;

namespace {

// Also the root tag of the descriptions that are read into a single entry, and the key for the
// hardware lookup in the last test.
const QString kEntryName = QStringLiteral("hcl_Test");

XmlSnapshot documentOf(const QString &xml)
{
    XmlSnapshot document;
    document.setContent(xml.toUtf8());
    return document;
}

// Gives the indented XML text of a node, so one comparison covers all written values. The text
// begins with the node's own name and not its path, which lets entries under different parents
// compare as equal.
QString formOf(Param *node)
{
    return XmlSnapshot(node).toString(1);
}

class HardwareEntryTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        entry = new HardwareEntry(root(), kEntryName);
    }

    // An entry of the same name under a node of its own.
    HardwareEntry *newEntry(const QString &place)
    {
        ParamLocker locker;
        // Two texts can match only if the entries have the same name, so each entry gets its own
        // parent rather than a name of its own.
        return new HardwareEntry(new Param(root(), place), kEntryName);
    }

    HardwareEntry *entryReading(const QString &xml)
    {
        // newEntry() takes the lock again while it is held here, so this relies on ParamLocker
        // being usable more than once within a thread.
        ParamLocker locker;
        HardwareEntry *other = newEntry(QStringLiteral("expected"));
        documentOf(xml).restoreInto(other);
        return other;
    }

    HardwareEntry *entry = nullptr;
};

TEST_F(HardwareEntryTest, newEntryHoldsItsMembersAtTheirInitialValues)
{
    ParamLocker locker;
    QStringList names;
    for (const Param *child : entry->children())
        names << child->objectName();
    // The order is compared along with the names, so a member that was added, removed or moved
    // shows up here.
    EXPECT_EQ(names,
              QStringList({"file",
                           "serialNum",
                           "maxVoltage",
                           "voltageStep",
                           "rearmTime",
                           "minPulseInterval",
                           "maxAcquisitionDelay",
                           "maxAcquisitionTime",
                           "boards",
                           "receivers",
                           "pa",
                           "ut",
                           "features",
                           "registerValues",
                           "type",
                           "descriptiveName",
                           "layerVersion",
                           "module",
                           "bufferSize",
                           "firmwareVer"}));
    EXPECT_EQ(entry->version(), 4u);
    EXPECT_TRUE(entry->file().value().isEmpty());
    EXPECT_EQ(entry->maxAcquisitionTime().value(), 0.0);
    EXPECT_EQ(entry->receivers().value(), 0u);
    EXPECT_EQ(entry->entryKind().value(), ThreeWayChoiceQ(0));
    EXPECT_TRUE(entry->label()->value().isEmpty());
    EXPECT_EQ(entry->bufferSize().value(), 100.0);
    EXPECT_NE(entry->bufferSize().traits(), &entry->bufferSize()) << "computed traits object";
    // Both groups start with one element and one aperture, unlike the receivers above, which start
    // at 0.
    for (HardwareEntryGroup *group : {&entry->groupA(), &entry->groupB()}) {
        EXPECT_EQ(group->apertureElements().value(), 1u);
        EXPECT_EQ(group->apertures().value(), 1u);
    }
    EXPECT_EQ(entry->features().count(), 0);
    EXPECT_EQ(entry->registerValues().count(), 0);
}

TEST_F(HardwareEntryTest, changedEntryRoundTripsThroughASnapshot)
{
    ParamLocker locker;
    // The changes reach every level: the entry itself, a group, the counters inside a group, and
    // three lists that need new elements. A member left out of writing or reading would come back
    // with its initial value and make the texts differ.
    entry->file().setValue(QStringLiteral("Simulator"));
    entry->maxAcquisitionDelay().setValue(12.5);
    entry->boards().setValue(3);
    entry->entryKind().setValue(ThreeWayChoiceQ(2));
    entry->label()->setValue(QStringLiteral("Bench simulator"));
    entry->bufferSize().setValue(65536.0);
    entry->groupB().channelName().setValue(QStringLiteral("UT %1"));
    entry->groupB().counters().averagingDelay().setValue(0.25);
    entry->groupA().curve().curves().append(QString());
    entry->features().append(QString());
    auto *pair = dynamic_cast<DeviceValuePair *>(entry->registerValues().append(QString()));
    ASSERT_TRUE(pair);
    pair->key().setValue(2.5);
    pair->setting().setValue(9);

    const XmlSnapshot saved(entry);
    // The copy is read from the text and not from the snapshot itself, so the XML is really parsed
    // again.
    HardwareEntry *copy = entryReading(saved.toString());
    EXPECT_EQ(formOf(copy), formOf(entry));
    EXPECT_EQ(copy->entryKind().value(), ThreeWayChoiceQ(2));
    EXPECT_EQ(copy->bufferSize().value(), 65536.0);
    ASSERT_EQ(copy->registerValues().count(), 1);
    // A pair presents its setting as its value, hence 9. Its key 2.5 is covered by the comparison
    // of the texts.
    EXPECT_EQ(copy->registerValues().childAt(0)->variantValue().toInt(), 9);
}

// One upgrade case: reading oldForm must leave an entry in the same state as reading currentForm,
// and label names the case when it fails.
struct UpgradeRow
{
    const char *label;
    const char *oldForm;
    const char *currentForm;
};

// Before reading, every entry holds a serial number and a start count; the
// defaults of versions 0 and 1 replace both, the zero counters of versions
// up to 3 the count.
const UpgradeRow kUpgradeRows[] = {
    {"version 0 moves the flat settings into the groups",
     R"(<hcl_Test ver="0">
          <file value="Simulator"/>
          <paApertureElements value="16"/><paApertures value="4"/>
          <paMaxGain value="80"/><utMaxGain value="110"/>
          <utMinVoltage value="50"/><utMaxVoltage value="200"/>
          <paMinVoltage value="40"/><paMaxVoltage value="120"/>
          <utChannelName value="UT %1"/><paChannelName value="PA %1"/>
          <utCurve><base value="3"/></utCurve><paCurve><exponent value="2"/></paCurve>
          <paModule value="M1"/><utModuleId value="M2"/>
          <type value="Demo"/>
        </hcl_Test>)",
     R"(<hcl_Test ver="4">
          <file value="Simulator"/><type value="Option 2"/><module value="M1"/>
          <pa><apertureElements value="16"/><apertures value="4"/><maxGain value="80"/>
              <minVoltage value="40"/><maxVoltage value="120"/><voltageStep value="0"/>
              <channelName value="PA %1"/><curve><exponent value="2"/></curve>
              <maxAmplitude value="100"/><module value="M1"/></pa>
          <ut><maxGain value="110"/><minVoltage value="50"/><maxVoltage value="200"/>
              <voltageStep value="0"/><channelName value="UT %1"/><curve><base value="3"/></curve>
              <maxAmplitude value="100"/><module value="M2"/></ut>
        </hcl_Test>)"},
    {"version 1, the version of an element without one, gets its defaults and groups",
     R"(<hcl_Test><paMaxVoltage value="120"/></hcl_Test>)",
     R"(<hcl_Test ver="4">
          <pa><maxVoltage value="120"/><voltageStep value="0"/><maxAmplitude value="100"/></pa>
          <ut><maxVoltage value="0"/><voltageStep value="0"/><maxAmplitude value="100"/></ut>
        </hcl_Test>)"},
    {"version 2 gets the amplitude limits, counters and voltage steps",
     R"(<hcl_Test ver="2"><file value="Sim2"/><type value="Option 3"/>
          <pa><apertures value="2"/><maxVoltage value="90"/></pa><ut><maxVoltage value="150"/></ut>
        </hcl_Test>)",
     R"(<hcl_Test ver="4"><file value="Sim2"/><serialNum value="before"/><type value="Option 3"/>
          <pa><apertures value="2"/><maxVoltage value="90"/><voltageStep value="0"/><maxAmplitude value="100"/></pa>
          <ut><maxVoltage value="150"/><voltageStep value="0"/><maxAmplitude value="100"/></ut>
        </hcl_Test>)"},
    {"version 3 gets only the counters and voltage steps",
     R"(<hcl_Test ver="3"><pa><maxAmplitude value="50"/></pa><ut/></hcl_Test>)",
     R"(<hcl_Test ver="4"><serialNum value="before"/>
          <pa><maxVoltage value="0"/><voltageStep value="0"/><maxAmplitude value="50"/></pa>
          <ut><maxVoltage value="0"/><voltageStep value="0"/></ut>
        </hcl_Test>)"},
    {"version 4 is read as it stands", R"(<hcl_Test ver="4"><pa><maxAmplitude value="50"/></pa></hcl_Test>)",
     R"(<hcl_Test ver="4"><serialNum value="before"/>
          <pa><maxAmplitude value="50"/><digitizerCounts><startDelayCount value="7"/></digitizerCounts></pa>
        </hcl_Test>)"},
};

TEST_F(HardwareEntryTest, olderDescriptionsAreReadInTheCurrentForm)
{
    // In the row for version 0, for example, paApertureElements 16 becomes apertureElements in the
    // pa group and utMaxGain 110 becomes maxGain in ut. paModule M1 ends up both in the pa group
    // and as the module of the entry, and the kind Demo turns into Option 2.
    for (const UpgradeRow &row : kUpgradeRows) {
        SCOPED_TRACE(row.label);
        ParamLocker locker;
        HardwareEntry *reading = newEntry(QStringLiteral("read"));
        // Neither value is an initial one, so the comparison shows what an upgrade resets and what
        // it leaves alone. After the version 2 row the serial number is still "before" but the
        // start count is 0; the version 4 row keeps both.
        reading->serialNumber().setValue(QStringLiteral("before"));
        reading->groupA().counters().startCount().setValue(7);
        const XmlSnapshot old = documentOf(QString::fromUtf8(row.oldForm));
        // Taken before the restore to prove that the upgrade does not touch the caller's document.
        // Copies of a snapshot share one document, so an upgrade that worked on such a copy would
        // change old too.
        const QString oldText = old.toString(1);

        old.restoreInto(reading);

        // This entry is new, so whatever currentForm does not mention is expected at its initial
        // value.
        HardwareEntry *expected = entryReading(QString::fromUtf8(row.currentForm));
        EXPECT_EQ(formOf(reading), formOf(expected));
        EXPECT_EQ(old.toString(1), oldText) << "the caller's document stays as it was";
        // Deleting the parent takes the entry below it along, and the next row can use the place
        // names "read" and "expected" again.
        delete reading->parentParam();
        delete expected->parentParam();
    }
}

TEST_F(HardwareEntryTest, onlyTheOldKindLabelsTakeTheirReplacement)
{
    const struct
    {
        const char *label;
        // The number behind the label, counted from 0. The three old labels all become kind 1,
        // while Option 3 is a current label and is read as kind 2 without replacement.
        int kind;
    } rows[] = {{"Simulation", 1}, {"Demo", 1}, {"SimulatedProbe", 1}, {"Option 3", 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        ParamLocker locker;
        documentOf(QStringLiteral("<hcl_Test ver=\"1\"><type value=\"%1\"/></hcl_Test>").arg(row.label))
            .restoreInto(entry);
        EXPECT_EQ(entry->entryKind().value(), ThreeWayChoiceQ(row.kind));
    }
}

TEST_F(HardwareEntryTest, descriptionOfAFutureVersionIsRefusedWithItsVersions)
{
    ParamLocker locker;
    const XmlSnapshot future = documentOf(QStringLiteral("<hcl_Test ver=\"5\"><file value=\"new\"/></hcl_Test>"));
    try {
        future.restoreInto(entry);
        FAIL() << "a version 5 description was read";
    } catch (const VersionMismatchException &e) {
        // The refusal counts as a file format error, and its message gives the path of the entry
        // along with the version found and the version expected.
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(entry->path())) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("found version 5, expecting 4"))) << qPrintable(e.message());
    }
    // The version is checked before any value is taken over: the description sets file to "new",
    // but the leaf is still empty.
    EXPECT_TRUE(entry->file().value().isEmpty());
}

TEST_F(HardwareEntryTest, entryListUpgradesOldElementsAndRefusesFutureOnes)
{
    ParamLocker locker;
    auto *list = new HardwareEntryList(root(), QStringLiteral("hw"));
    // The list has no child yet and creates hcl_A from the tag, so the upgrade has to work for
    // elements that are made during the reading.
    documentOf(QStringLiteral("<hw><hcl_A ver=\"1\"><type value=\"Demo\"/></hcl_A></hw>")).restoreInto(list);
    ASSERT_EQ(list->count(), 1);
    auto *read = dynamic_cast<HardwareEntry *>(list->childAt(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entryKind().value(), SimulatorEntryKind);
    // The description has no ut group at all; the 100 comes from the upgrade of version 1.
    EXPECT_EQ(read->groupB().maxAmplitude().value(), 100.0);

    // The list does not skip an element it cannot read; the exception reaches the caller of
    // restoreInto().
    EXPECT_THROW(documentOf(QStringLiteral("<hw><hcl_A ver=\"5\"/></hw>")).restoreInto(list), VersionMismatchException);
}

TEST_F(HardwareEntryTest, entryFindsTheHardwareObjectItIsNamedAfter)
{
    // Without a hardware object of that name the lookup gives null and does not throw.
    EXPECT_EQ(findHclEntryByParamName(entry), nullptr);
    // Constructing the object is enough to make it known to the lookup. It is a local and goes at
    // the end of the test, while the entry stays in the tree until the fixture cleans up.
    TestHclObject object(kEntryName, QStringLiteral("Test"));
    EXPECT_EQ(findHclEntryByParamName(entry), &object);
}

} // namespace
