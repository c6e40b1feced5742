// The inspection settings' lists that follow outside data: the feature
// selections and the GPIO outputs of the hardware profile, the reference
// slotList that the property map counts; and how a stored section is read.
#include "config/inspection/datafilenameparam.h"
#include "config/inspection/devicefeatureselections.h"
#include "config/inspection/featureselectiontext.h"
#include "config/inspection/gpiooutputitem.h"
#include "config/inspection/gpiooutputlist.h"
#include "config/inspection/pulservoltageparam.h"
#include "config/inspection/referenceslot.h"
#include "config/inspection/referenceslotlist.h"
#include "config/inspection/referenceslottext.h"
#include "config/productidleaf.h"

#include "param/core/paramref.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefeature.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/stringleaf.h"

#include "inspectionprofilefixture.h"

#include <QDomDocument>

namespace {

using namespace inspectiontests;
using InspectionListsTest = InspectionProfileTest;

// A feature of the profile with its options.
void addFeature(HardwareEntry *entry, const QString &name, const QStringList &options)
{
    ParamLocker locker;
    auto *feature = static_cast<hmi::param::DeviceFeature *>(entry->features().createElement(name, QString()));
    for (const QString &option : options)
        new Param(feature->options(), option);
}

QStringList namesOf(const Param *list)
{
    ParamLocker locker;
    QStringList names;
    for (const Param *child : list->children())
        names << child->objectName();
    return names;
}

TEST_F(InspectionListsTest, featureSelectionsFollowTheProfileAndKeepTheirChoices)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 0}});
    const QString voltage = QStringLiteral("pulser") + FeatureSelectionText::featureKey();
    addFeature(profile("a"), voltage, {"low", "high"});
    addFeature(profile("a"), QStringLiteral("filter"), {"wide", "narrow"});
    addFeature(profile("b"), voltage, {"low", "high"});
    ConfigRoot *config = makeRoot(QStringLiteral("F1"));
    DeviceFeatureSelections *selections = config->inspection()->deviceFeaturesSelections();
    EXPECT_EQ(namesOf(selections), (QStringList{voltage, QStringLiteral("filter")}));
    {
        ParamLocker locker;
        auto *choice = static_cast<hmi::param::ParamRef *>(selections->child(voltage));
        EXPECT_EQ(choice->value(), QStringLiteral("low")) << "a feature's first option at first";
        EXPECT_TRUE(choice->setTargetName(QStringLiteral("high")));
    }
    {
        ParamLocker locker;
        EXPECT_EQ(config->inspection()->featureSelectionText()->value(), QStringLiteral("high"));
    }
    // A feature that comes and one that goes: the other choice stays.
    addFeature(profile("a"), QStringLiteral("gain"), {"auto"});
    EXPECT_EQ(namesOf(selections), (QStringList{voltage, QStringLiteral("filter"), QStringLiteral("gain")}));
    {
        ParamLocker locker;
        profile("a")->features().remove(profile("a")->features().child(QStringLiteral("filter")));
    }
    EXPECT_EQ(namesOf(selections), (QStringList{voltage, QStringLiteral("gain")}));
    {
        ParamLocker locker;
        EXPECT_EQ(selections->child(voltage)->variantValue().toString(), QStringLiteral("high"));
        config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("b"));
    }
    EXPECT_EQ(namesOf(selections), (QStringList{voltage}));
    ParamLocker locker;
    EXPECT_EQ(selections->child(voltage)->variantValue().toString(), QStringLiteral("high"));
    setProfiles({});
    EXPECT_TRUE(selections->children().isEmpty());
}

TEST_F(InspectionListsTest, gpioOutputsFollowTheProfilesCountsAndThePreset)
{
    setProfiles({{"a", "X", 0}});
    {
        ParamLocker locker;
        profile("a")->boards().setValue(2);
        profile("a")->receivers().setValue(3);
    }
    ConfigRoot *config = makeRoot(QStringLiteral("G1"));
    InspectionConfig *inspection = config->inspection();
    GpioOutputList *outputs = inspection->gpioOutput();
    EXPECT_EQ(namesOf(outputs),
              (QStringList{"gpioOutput1", "gpioOutput2", "configurableOutputLine1", "configurableOutputLine2",
                           "configurableOutputLine3"}));
    ParamLocker locker;
    const auto item = [outputs](int index) { return outputs->childListOf().at(index)->item(); };
    // Start values from the table, 4 from index 4 on; outputs from index 3
    // on need a preset.
    const struct
    {
        unsigned value;
        bool available;
    } starts[] = {{1, true}, {2, true}, {4, true}, {0, false}, {4, false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item(i)->objectName(), QStringLiteral("item%1").arg(i));
        EXPECT_EQ(item(i)->value(), starts[i].value);
        EXPECT_EQ(item(i)->savedValue(), starts[i].value);
        EXPECT_EQ(item(i)->isAvailable(), starts[i].available);
    }
    EXPECT_FALSE(item(0)->followsFirstPreset());

    // Under a preset an output keeps a value in range; without one every
    // output takes its preset value.
    item(0)->setValue(3);
    inspection->gpioConfigPreset()->setValue(1);
    EXPECT_EQ(item(0)->value(), 3u);
    EXPECT_TRUE(item(3)->isAvailable());
    EXPECT_TRUE(item(0)->followsFirstPreset());
    EXPECT_NE(item(0)->labelText(), item(0)->longLabelText());
    const QString presetLabel = item(1)->labelText();
    inspection->gpioConfigPreset()->setValue(0);
    EXPECT_EQ(item(0)->value(), 1u);
    EXPECT_NE(item(1)->labelText(), presetLabel);
    EXPECT_TRUE(item(1)->labelText().contains(QLatin1Char('2')));

    // The counts rebuild the list.
    profile("a")->receivers().setValue(0);
    EXPECT_EQ(namesOf(outputs), (QStringList{"gpioOutput1", "gpioOutput2"}));
}

// A stored list longer than the profile's is read for the outputs there are.
TEST_F(InspectionListsTest, aStoredOutputListWithMoreOutputsKeepsTheProfilesCount)
{
    setProfiles({{"a", "X", 0}});
    {
        ParamLocker locker;
        profile("a")->boards().setValue(3);
    }
    ConfigRoot *config = makeRoot(QStringLiteral("G2"));
    GpioOutputList *outputs = config->inspection()->gpioOutput();
    QString stored;
    {
        ParamLocker locker;
        config->inspection()->gpioConfigPreset()->setValue(2);
        for (GpioOutputElement *element : outputs->childListOf())
            element->item()->setValue(3);
        stored = hmi::param::XmlSnapshot(outputs).toString();
        profile("a")->boards().setValue(2);
    }
    ASSERT_EQ(outputs->count(), 2);
    QDomDocument document;
    document.setContent(stored);
    const QString before = document.toString();
    {
        ParamLocker locker;
        outputs->readXml(document.documentElement());
    }
    EXPECT_EQ(document.toString(), before) << "the stored document stays as it was";
    EXPECT_EQ(namesOf(outputs), (QStringList{"gpioOutput1", "gpioOutput2"}));
    ParamLocker locker;
    for (GpioOutputElement *element : outputs->childListOf())
        EXPECT_EQ(element->item()->value(), 3u) << qPrintable(element->objectName());
}

TEST_F(InspectionListsTest, referenceSlotsFollowThePropertyMapAndNameWhatTheyDesignate)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("S1"), "referenceSlots=3\nreferenceSlotInputs=8\n"));
    ASSERT_TRUE(m_profiles.write(QStringLiteral("S2"), "referenceSlots=1\n"));
    Param *entry = nullptr;
    {
        ParamLocker locker;
        auto *files =
            new hmi::param::ParamList(m_file, ReferenceSlot::fileListKey(), 0, hmi::param::ParamList::NoLimit);
        entry = new Param(files, QStringLiteral("weld"));
        new StringLeaf(entry, ReferenceSlotText::textPath(), QStringLiteral("Weld A"));
    }
    ConfigRoot *config = makeRoot(QStringLiteral("S1"));
    ReferenceSlotList *slotList = config->inspection()->referenceSlotList();
    EXPECT_EQ(namesOf(slotList), (QStringList{"slot1", "slot2", "slot3"}));
    ParamLocker locker;
    EXPECT_EQ(slotList->displayText(), QStringLiteral("Reference slots (8 inputs)"));
    ReferenceSlot *first = slotList->childListOf().first();
    EXPECT_EQ(namesOf(first), (QStringList{"indexWatcher", "slotTarget", "slotText"}));
    EXPECT_EQ(first->indexWatcher()->index(), 0);
    EXPECT_EQ(slotList->childListOf().last()->indexWatcher()->index(), 2);
    EXPECT_TRUE(first->slotTarget()->value().isEmpty());
    EXPECT_TRUE(ReferenceSlot::referencedNameOrEmpty(first->slotText()).isEmpty());
    EXPECT_EQ(first->slotText()->value(), ReferenceSlotText::unavailableText());

    first->slotTarget()->setTargetName(QStringLiteral("weld"));
    EXPECT_EQ(first->slotText()->value(), QStringLiteral("Weld A"));
    EXPECT_EQ(ReferenceSlot::referencedNameOrEmpty(first->slotText()), entry->pathText());
    static_cast<StringLeaf *>(entry->child(ReferenceSlotText::textPath()))->setValue(QStringLiteral("Weld B"));
    EXPECT_EQ(first->slotText()->value(), QStringLiteral("Weld B"));
    // A name that designates nothing is kept; the report says so.
    first->slotTarget()->setTargetName(QStringLiteral("gone"));
    EXPECT_EQ(first->slotTarget()->value(), QStringLiteral("gone"));
    EXPECT_FALSE(ReferenceSlot::referencedNameOrEmpty(first->slotText()).isEmpty());
    EXPECT_NE(ReferenceSlot::referencedNameOrEmpty(first->slotText()), entry->pathText());
    EXPECT_TRUE(first->slotText()->value().isEmpty());

    config->productId()->setValue(QStringLiteral("S2"));
    EXPECT_EQ(namesOf(slotList), (QStringList{"slot1"}));
    EXPECT_EQ(slotList->displayText(), QStringLiteral("Reference slots (0 inputs)"));
}

// A stored section that names no data file gets the default name.
TEST_F(InspectionListsTest, anEmptyStoredDataFileNameIsReadAsTheDefault)
{
    ConfigRoot *config = makeRoot(QStringLiteral("N1"));
    ParamLocker locker;
    DataFilenameParam *name = config->inspection()->dataFilename();
    for (const QString &stored : {QStringLiteral("Weld run"), QString()}) {
        SCOPED_TRACE(stored.toStdString());
        name->setValue(stored);
        const QString text = hmi::param::XmlSnapshot(name).toString();
        name->setValue(QStringLiteral("changed"));
        QDomDocument document;
        document.setContent(text);
        name->readXml(document.documentElement());
        EXPECT_EQ(name->value(), stored.isEmpty() ? name->defaultValue() : stored);
    }
}

} // namespace

namespace {

using namespace inspectiontests;
using InspectionRoundTripTest = InspectionProfileTest;

// A configuration whose inspection settings designate a profile with
// features and outputs, and hold slots, reads back as it was written.
TEST_F(InspectionRoundTripTest, aWrittenConfigurationReadsBackUnchanged)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 1}});
    addFeature(profile("a"), QStringLiteral("pulserVoltage"), {"low", "high"});
    {
        ParamLocker locker;
        profile("a")->boards().setValue(2);
        profile("a")->groupA().voltageStep().setValue(0.5);
    }
    ASSERT_TRUE(m_profiles.write(QStringLiteral("W1"), "hardwareProducts=X\nreferenceSlots=2\n"));
    {
        ParamLocker locker;
        new hmi::param::ParamList(m_file, ReferenceSlot::fileListKey(), 0, hmi::param::ParamList::NoLimit);
    }
    ConfigRoot *written = makeRoot(QStringLiteral("W1"), QStringLiteral("rootWritten"));
    {
        ParamLocker locker;
        InspectionConfig *inspection = written->inspection();
        EXPECT_TRUE(inspection->hardwareProfile()->setTarget(profile("a")));
        static_cast<hmi::param::ParamRef *>(inspection->deviceFeaturesSelections()->childAt(0))
            ->setTargetName(QStringLiteral("high"));
        inspection->gpioConfigPreset()->setValue(1);
        inspection->gpioOutput()->childListOf().last()->item()->setValue(3);
        inspection->voltagePA()->setValue(62.5);
        inspection->referenceSlotList()->childListOf().first()->slotTarget()->setTargetName(QStringLiteral("weld"));
    }
    QString text;
    {
        ParamLocker locker;
        text = hmi::param::XmlSnapshot(written).toString();
    }
    ConfigRoot *read = makeRoot(QStringLiteral("W1"), QStringLiteral("rootRead"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    {
        ParamLocker locker;
        read->readXml(document.documentElement());
    }
    ParamLocker locker;
    EXPECT_EQ(read->inspection()->hardwareProfile()->value(), QStringLiteral("a"));
    EXPECT_EQ(read->inspection()->voltagePA()->value(), 62.5);
    EXPECT_EQ(read->inspection()->referenceSlotList()->childListOf().first()->slotTarget()->value(),
              QStringLiteral("weld"));
    QString readText = hmi::param::XmlSnapshot(read).toString();
    readText.replace(QStringLiteral("rootRead"), QStringLiteral("rootWritten"));
    EXPECT_EQ(readText, text);
}

} // namespace
