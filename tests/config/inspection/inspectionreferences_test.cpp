// The inspection settings' references into the local device: the hardware
// profile (default, acceptance, choices, the property map's products), the
// folder profile with its flag, the lookups through them, and the figures
// that follow the profile or the encoders.
#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/elementlimitparam.h"
#include "config/inspection/encoderflagchoice.h"
#include "config/inspection/hardwareprofile.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/inspectionreference.h"
#include "config/inspection/pulservoltageparam.h"
#include "config/inspection/secondaryprofileflag.h"
#include "config/inspection/secondaryprofileref.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/separatereceiverflag.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/values/stringleaf.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "common/testfilenode.h"
#include "inspectionprofilefixture.h"

#include <QVector>

#include <functional>

namespace {

using namespace inspectiontests;
using InspectionReferencesTest = InspectionProfileTest;

TEST_F(InspectionReferencesTest, aNewConfigurationDesignatesTheDefaultProfile)
{
    const struct
    {
        const char *what;
        QVector<Profile> profiles;
        QByteArray products;
        QString expected;
    } cases[] = {
        {"the default profile whatever the products",
         {{"a", "X", 0}, {"b", "Y", 1}, {"c", "X", 0}},
         "X",
         QStringLiteral("b")},
        {"the first profile of the first product named",
         {{"a", "X", 0}, {"b", "Y", 0}, {"c", "Y", 0}},
         "Z, Y",
         QStringLiteral("b")},
        {"products in the configuration's order", {{"a", "X", 0}, {"b", "Y", 0}}, "Y,X", QStringLiteral("b")},
        {"the first profile when no product matches", {{"a", "X", 0}, {"b", "Y", 0}}, "Q", QStringLiteral("a")},
        {"nothing without profiles", {}, "X", QString()},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setProfiles(c.profiles);
        const QString product = QStringLiteral("D%1").arg(++index);
        writeProduct(product, c.products);
        ConfigRoot *config = makeRoot(product);
        EXPECT_EQ(profileName(config), c.expected);
        ParamLocker locker;
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(resolveInspectionReference(config->part()), profiles()->child(c.expected));
        }
        delete config;
    }
}

TEST_F(InspectionReferencesTest, choicesOfferTheAcceptedProfilesAndEndWithTheEmptySelection)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 2}, {"c", "Z", 0}, {"d", "X", 0}});
    writeProduct(QStringLiteral("C1"), "X");
    ConfigRoot *config = makeRoot(QStringLiteral("C1"));
    ParamLocker locker;
    HardwareProfileRef *reference = config->inspection()->hardwareProfile();
    const auto valuesOf = [](const hmi::param::NamedValueList &list) {
        QStringList values;
        for (const auto &pair : list)
            values << pair.second.toString();
        return values;
    };
    EXPECT_EQ(valuesOf(reference->allowedValues(true)), (QStringList{"a", "b", "d", QString()}));
    EXPECT_EQ(valuesOf(reference->allowedValues(false)), (QStringList{"a", "b", "c", "d", QString()}));
    const hmi::param::NamedValueList choices = reference->allowedValues(true);
    EXPECT_EQ(choices.first().first, profile("a")->pathText());
    EXPECT_EQ(choices.last().first, HardwareProfileRef::emptySelectionText());

    // A profile brought in with another file is offered to that file only.
    hardwareprofile::restrictToFile(profile("d"), QStringLiteral("loaded"), QStringLiteral("otherFile"));
    EXPECT_EQ(valuesOf(reference->allowedValues(true)), (QStringList{"a", "b", QString()}));
    EXPECT_FALSE(reference->setTarget(profile("d")));
    EXPECT_FALSE(reference->setTarget(profile("c")));
    EXPECT_EQ(reference->value(), QStringLiteral("a"));
    hardwareprofile::restrictToFile(profile("d"), QStringLiteral("loaded"), m_file->objectName());
    EXPECT_EQ(valuesOf(reference->allowedValues(true)), (QStringList{"a", "b", "d", QString()}));
    EXPECT_TRUE(reference->setTarget(profile("d")));
    EXPECT_EQ(reference->value(), QStringLiteral("d"));
}

// A change of the property map moves a configuration without recorded data
// to its new default; a data file keeps the profile it was recorded with.
TEST_F(InspectionReferencesTest, theProfileFollowsThePropertyMapUnlessTheFileHoldsData)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 0}});
    writeProduct(QStringLiteral("M1"), "X");
    writeProduct(QStringLiteral("M2"), "Y");
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "with recorded data" : "without recorded data");
        ConfigRoot *config = makeRoot(QStringLiteral("M1"));
        EXPECT_EQ(profileName(config), QStringLiteral("a"));
        {
            ParamLocker locker;
            config->acquisitionDataFlag()->setValue(recorded);
        }
        {
            ParamLocker locker;
            config->productId()->setValue(QStringLiteral("M2"));
        }
        EXPECT_EQ(profileName(config), recorded ? QStringLiteral("a") : QStringLiteral("b"));
        ParamLocker locker;
        delete config;
    }
}

TEST_F(InspectionReferencesTest, theLookupThrowsWhenTheNameDesignatesNoProfile)
{
    setProfiles({{"a", "X", 0}});
    ConfigRoot *config = makeRoot(QStringLiteral("L1"));
    {
        ParamLocker locker;
        EXPECT_EQ(resolveInspectionReference(config->inspection()), profile("a"));
    }
    setProfiles({});
    ParamLocker locker;
    EXPECT_THROW(resolveInspectionReference(config->inspection()), hmi::param::ParamException);
    EXPECT_THROW(resolveInspectionReference(m_file), HException);
}

TEST_F(InspectionReferencesTest, theFolderProfileDefaultsToTheDataFolderAndIsValidInADataFile)
{
    {
        ParamLocker locker;
        hmi::param::DeviceFolderList *folders = ParamSys::localDevice()->folders();
        static_cast<StringLeaf *>(folders->createElement(QStringLiteral("other"), QString()));
        auto *data = static_cast<StringLeaf *>(folders->createElement(SecondaryProfileRef::defaultName(), QString()));
        data->setValue(QStringLiteral("/data"));
    }
    ConfigRoot *config = makeRoot(QStringLiteral("F1"));
    ParamLocker locker;
    SecondaryProfileRef *folder = config->inspection()->secondaryProfile();
    SecondaryProfileFlag *flag = config->inspection()->secondaryProfileFlag();
    EXPECT_EQ(folder->value(), SecondaryProfileRef::defaultName());
    EXPECT_TRUE(flag->value());

    // The flag follows the designated folder's text and the reference.
    static_cast<StringLeaf *>(folder->target())->setValue(QString());
    EXPECT_FALSE(flag->value());
    EXPECT_TRUE(folder->setTargetName(QStringLiteral("other")));
    EXPECT_FALSE(flag->value());
    static_cast<StringLeaf *>(folder->target())->setValue(QStringLiteral("/other"));
    EXPECT_TRUE(flag->value());

    // A change of the recorded-data flag brings the data folder back.
    config->acquisitionDataFlag()->setValue(true);
    EXPECT_EQ(folder->value(), SecondaryProfileRef::defaultName());
    folder->setTargetName(QStringLiteral("missing"));
    EXPECT_TRUE(folder->isValid(nullptr));
    config->acquisitionDataFlag()->setValue(false);
    folder->setTargetName(QStringLiteral("missing"));
    QString message(QLatin1String(""));
    EXPECT_FALSE(folder->isValid(&message));
    EXPECT_FALSE(message.isEmpty());
}

// Only a change of the analysis state to 3 asks for a folder.
TEST_F(InspectionReferencesTest, theFolderFlagRefusesAnAnalysisStateOfThreeWithoutAFolder)
{
    {
        ParamLocker locker;
        ParamSys::localDevice()->folders()->createElement(SecondaryProfileRef::defaultName(), QString());
    }
    ConfigRoot *config = makeRoot(QStringLiteral("S1"));
    const struct
    {
        int committed;
        int state;
        const char *folder;
        bool valid;
    } cases[] = {{0, 0, "", true}, {0, 3, "", false}, {0, 3, "/data", true},
                 {0, 2, "", true}, {0, 1, "", true},  {3, 3, "", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.committed).arg(c.state).toStdString());
        ParamLocker locker;
        auto *folder = static_cast<StringLeaf *>(config->inspection()->secondaryProfile()->target());
        folder->setValue(QLatin1String(c.folder));
        folder->commit();
        // The state as committed, then as changed in this transaction.
        AnalysisStateLeaf *state = config->analysisState();
        state->EnumLeaf::setValue(FourWayChoiceM(c.committed));
        state->EnumLeaf::commit();
        state->EnumLeaf::setValue(FourWayChoiceM(c.state));
        QString message(QLatin1String(""));
        EXPECT_EQ(config->inspection()->secondaryProfileFlag()->isValid(&message), c.valid);
        EXPECT_EQ(message.isEmpty(), c.valid) << qPrintable(message);
        state->EnumLeaf::setValue(FourWayChoiceM(0));
        state->EnumLeaf::commit();
    }
}

TEST_F(InspectionReferencesTest, theElementLimitFollowsTheProfilesPhasedArrayChannels)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 0}});
    {
        ParamLocker locker;
        profile("a")->groupA().apertureElements().setValue(16);
        profile("a")->groupA().apertures().setValue(4);
        profile("b")->groupA().apertureElements().setValue(32);
    }
    ConfigRoot *config = makeRoot(QStringLiteral("E1"));
    ParamLocker locker;
    ElementLimitParam *limit = config->inspection()->maxActiveElements();
    EXPECT_EQ(limit->value(), 64);
    profile("a")->groupA().apertures().setValue(2);
    EXPECT_EQ(limit->value(), 32);
    config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("b"));
    EXPECT_EQ(limit->value(), 32);
    profile("b")->groupA().apertures().setValue(3);
    EXPECT_EQ(limit->value(), 96);
    setProfiles({});
    EXPECT_EQ(limit->value(), int(ProbeConfig::kExtendedElementLimit));
    EXPECT_EQ(config->inspection()->maxActiveElementsKindOneSix()->value(), InspectionConfig::kKindOneSixElementLimit);
}

TEST_F(InspectionReferencesTest, theSeparateReceiverFlagFollowsThePitchCatchSwitchOfTheProfile)
{
    setProfiles({{"a", "X", 0}, {"b", "Y", 0}});
    {
        ParamLocker locker;
        profile("b")->groupA().pitchCatchMode().setValue(true);
    }
    ConfigRoot *config = makeRoot(QStringLiteral("R1"));
    ParamLocker locker;
    SeparateReceiverFlag *separate = config->separateReceiver();
    EXPECT_FALSE(separate->value());
    profile("a")->groupA().pitchCatchMode().setValue(true);
    EXPECT_TRUE(separate->value());
    profile("a")->groupA().pitchCatchMode().setValue(false);
    EXPECT_FALSE(separate->value());
    config->inspection()->hardwareProfile()->setTargetName(QStringLiteral("b"));
    EXPECT_TRUE(separate->value());
    setProfiles({});
    EXPECT_FALSE(separate->value());
}

TEST_F(InspectionReferencesTest, theEncoderFlagChoiceShowsAndSetsTheScanAxisFlag)
{
    ConfigRoot *config = makeRoot(QStringLiteral("G1"));
    ParamLocker locker;
    EncoderFlagChoice *choice = config->inspection()->encoderFlagChoice();
    hmi::param::BoolValueLeaf *flag = EncoderFlagChoice::scanAxisFlag(config->encoders());
    EXPECT_EQ(qint32(choice->value()), 0);
    flag->setValue(true);
    EXPECT_EQ(qint32(choice->value()), 1);
    EXPECT_TRUE(choice->setValue(TwoWayChoiceA(0)));
    EXPECT_FALSE(flag->value());
    EXPECT_FALSE(choice->setValue(TwoWayChoiceA(0)));
    EXPECT_TRUE(choice->setValue(TwoWayChoiceA(1)));
    EXPECT_TRUE(flag->value());
    EXPECT_EQ(choice->isEditable(), flag->isEditable());
}

TEST_F(InspectionReferencesTest, theEncoderFlagIsRefusedOutsideASingleConventionalScanWhenEncoded)
{
    ConfigRoot *config = makeRoot(QStringLiteral("V1"));
    Param *sectorScan = nullptr;
    Param *conventional = nullptr;
    {
        ParamLocker locker;
        sectorScan = config->scans()->childAt(0);
        config->probes()->append(ProbeVariantGamma::typeName());
        conventional = config->scans()->append(SettingsGroupBeta::typeName());
    }
    ASSERT_NE(conventional, nullptr);
    const struct
    {
        const char *what;
        int setup;
        bool withSectorScan;
        int lineCount;
        int mode;
        int choice;
        bool valid;
    } cases[] = {
        {"time-based, two scans", 0, true, 0, 1, 1, true},
        {"encoded, two scans", 1, true, 0, 1, 1, false},
        {"encoded, the choice 0", 1, true, 0, 1, 0, true},
        {"encoded, one conventional scan", 1, false, 1, 1, 1, true},
        {"encoded, more than one line", 1, false, 2, 1, 1, false},
        {"encoded, another mode", 1, false, 0, 2, 1, false},
        {"two encoded axes", 2, false, 0, 1, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        if (!c.withSectorScan && sectorScan) {
            config->scans()->remove(sectorScan);
            sectorScan = nullptr;
        }
        conventional->child(EncoderFlagChoice::lineCountKey())->setValueFromVariant(c.lineCount);
        auto *mode = static_cast<hmi::param::Leaf *>(conventional->child(EncoderFlagChoice::modeKey()));
        mode->setValueFromVariant(QVariant::fromValue(FourWayChoiceG(c.mode)));
        ASSERT_EQ(mode->variantValue().toInt(), c.mode);
        config->encoders()->setup()->setValue(FourWayChoiceK(c.setup));
        EncoderFlagChoice *choice = config->inspection()->encoderFlagChoice();
        choice->setValue(TwoWayChoiceA(c.choice));
        QString message(QLatin1String(""));
        EXPECT_EQ(choice->isValid(&message), c.valid) << qPrintable(message);
        EXPECT_EQ(message.isEmpty(), c.valid);
    }
}

} // namespace

namespace {

using namespace inspectiontests;
using PulserVoltageTest = InspectionProfileTest;

// The voltages snap to their group's step and take its bounds; a file is
// told of a voltage that changes.
TEST_F(PulserVoltageTest, aVoltageSnapsToTheStepOfItsChannelGroup)
{
    setProfiles({{"a", "X", 0}});
    {
        ParamLocker locker;
        HardwareEntry *entry = profile("a");
        entry->groupA().voltageStep().setValue(2.5);
        entry->groupA().minVoltage().setValue(10.0);
        entry->groupA().maxVoltage().setValue(160.0);
        entry->groupB().voltageStep().setValue(0.25);
    }
    ConfigRoot *config = makeRoot(QStringLiteral("V1"));
    ParamLocker locker;
    InspectionConfig *inspection = config->inspection();
    EXPECT_EQ(inspection->voltagePA()->value(), 100.0) << "the default is on the step";
    EXPECT_EQ(inspection->voltagePA()->minimum(), 10.0);
    EXPECT_EQ(inspection->voltagePA()->maximum(), 160.0);
    EXPECT_EQ(inspection->voltagePA()->decimals(), 1);
    EXPECT_EQ(inspection->voltageMono()->decimals(), 2);
    const struct
    {
        bool phasedArray;
        double requested;
        double stored;
    } cases[] = {{true, 76.0, 75.0},  {true, 77.0, 77.5},    {true, 76.25, 77.5}, {true, -76.0, -75.0},
                 {false, 20.1, 20.0}, {false, 20.13, 20.25}, {false, 0.1, 0.0}};
    auto *file = static_cast<TestFileNode *>(m_file);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.requested);
        hmi::param::Leaf *voltage = c.phasedArray ? static_cast<hmi::param::Leaf *>(inspection->voltagePA())
                                                  : static_cast<hmi::param::Leaf *>(inspection->voltageMono());
        const int modifications = file->modifications;
        const bool changes = voltage->variantValue().toDouble() != c.stored;
        voltage->setValueFromVariant(c.requested);
        EXPECT_DOUBLE_EQ(voltage->variantValue().toDouble(), c.stored);
        EXPECT_EQ(file->modifications, modifications + (changes ? 1 : 0));
    }
    // A step of 0 gives the fixed voltage; a whole step no decimals.
    profile("a")->groupA().voltageStep().setValue(0.0);
    inspection->voltagePA()->setValue(42.0);
    EXPECT_EQ(inspection->voltagePA()->value(), pulservoltage::kZeroStepVoltage);
    profile("a")->groupA().voltageStep().setValue(5.0);
    EXPECT_EQ(inspection->voltagePA()->decimals(), 0);
}

TEST_F(PulserVoltageTest, eachVoltageIsEnabledWhileTheModeDrivesItsChannels)
{
    ConfigRoot *config = makeRoot(QStringLiteral("V2"));
    Param *sectorScan = nullptr;
    Param *arrayProbe = nullptr;
    {
        ParamLocker locker;
        sectorScan = config->scans()->childAt(0);
        arrayProbe = config->probes()->childAt(0);
    }
    const struct
    {
        const char *what;
        std::function<void()> change;
        bool phasedArray;
        bool conventional;
    } steps[] = {
        {"phased array only", [] {}, true, false},
        {"both kinds",
         [config] {
             config->probes()->append(ProbeVariantGamma::typeName());
             config->scans()->append(SettingsGroupBeta::typeName());
         },
         true, true},
        {"conventional only",
         [config, sectorScan, arrayProbe] {
             config->scans()->remove(sectorScan);
             config->probes()->remove(arrayProbe);
         },
         false, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        {
            ParamLocker locker;
            step.change();
        }
        ParamLocker locker;
        EXPECT_EQ(config->inspection()->voltagePA()->isEnabled(), step.phasedArray);
        EXPECT_EQ(config->inspection()->voltageMono()->isEnabled(), step.conventional);
    }
}

} // namespace
