#include "config/currenttheme.h"
#include "config/preferences.h"
#include "config/preferencesbrightnessleaf.h"

#include "param/catalogue/palettenames.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/enums/amplituderange.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/interfacepalette.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/stringleaf.h"

#include "support/fileaccessor.h"
#include "support/usermessages.h"

#include "common/loggederrors.h"
#include "common/memoryfileaccessor.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <QDir>
#include <QDomDocument>
#include <QSettings>
#include <QSharedPointer>

namespace {

using hmi::param::Param;
using hmi::param::ParamSys::rootNode;

const QString kKey = QStringLiteral("prefs/xml");

// No preferences file, whatever the working folder holds.
class PreferencesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        QSettings().remove(kKey);
    }
    void TearDown() override
    {
        destroyPreferences();
        QSettings().remove(kKey);
        ParamTreeTest::TearDown();
    }

    static Preferences *prefs()
    {
        hmi::param::ParamLocker locker;
        return qobject_cast<Preferences *>(rootNode()->findChild(QStringLiteral("prefs")));
    }

    // A new process as far as the tree goes: the old tree and its
    // preferences are gone, the new ones are built and loaded.
    static void startAfresh(const QSharedPointer<FileAccessor> &files)
    {
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        hmi::param::ParamSys::createRoot();
        createPreferences(rootNode(), QStringLiteral("prefs"));
        prefs()->loadPreferences(files);
    }

    static QString preferencesText()
    {
        hmi::param::ParamLocker locker;
        return hmi::param::XmlSnapshot(prefs(), hmi::param::XmlNormal).toString();
    }

    // The messages posted since the last call, forgotten by the queue so that
    // identical ones are posted again.
    static QList<UserMessage> takePostedMessages()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    QSharedPointer<MemoryFileAccessor> m_files = QSharedPointer<MemoryFileAccessor>::create();
};

// The brightness shows the local device's first value and writes edits back.
class PreferencesBrightnessTest : public PreferencesTest
{
protected:
    void SetUp() override
    {
        PreferencesTest::SetUp();
        hmi::param::ParamSys::createDeviceList(root(), QStringLiteral("dev"));
    }
    void TearDown() override
    {
        destroyPreferences();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        PreferencesTest::TearDown();
    }
};

TEST_F(PreferencesBrightnessTest, theBrightnessMirrorsTheDevicesFirstValue)
{
    StringLeaf *level = nullptr;
    {
        hmi::param::ParamLocker locker;
        auto *values = hmi::param::ParamSys::localDevice()->values();
        level = static_cast<StringLeaf *>(values->createElement(QStringLiteral("level"), QString()));
        level->setValue(QStringLiteral("55"));
        values->createElement(QStringLiteral("other"), QString());
    }
    createPreferences(root(), QStringLiteral("prefs"));
    hmi::param::ParamLocker locker;
    PreferencesBrightnessLeaf *brightness = prefs()->brightness();
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(brightness->owner(), level);
    EXPECT_EQ(brightness->value(), 55.0);
    EXPECT_TRUE(brightness->setValue(70.0));
    EXPECT_EQ(level->value(), QStringLiteral("70"));
    level->setValue(QStringLiteral("20"));
    EXPECT_EQ(brightness->value(), 20.0);
}

TEST_F(PreferencesBrightnessTest, aDeviceWithoutValuesLeavesTheBrightnessUnbound)
{
    createPreferences(root(), QStringLiteral("prefs"));
    hmi::param::ParamLocker locker;
    PreferencesBrightnessLeaf *brightness = prefs()->brightness();
    EXPECT_EQ(brightness->owner(), nullptr);
    EXPECT_EQ(brightness->value(), 0.0);
    EXPECT_FALSE(brightness->setValue(30.0));
}

} // namespace

TEST_F(PreferencesTest, createPutsThePreferencesUnderTheParentAndDestroyRemovesThem)
{
    createPreferences(root(), QStringLiteral("prefs"));
    ASSERT_NE(prefs(), nullptr);
    EXPECT_EQ(prefs()->unitSystem()->value(), 0);

    destroyPreferences();
    EXPECT_EQ(prefs(), nullptr);
    destroyPreferences();
}

TEST_F(PreferencesTest, destroyAfterTheTreeWentWithThemLeavesTheNextPreferencesWhole)
{
    createPreferences(root(), QStringLiteral("prefs"));
    hmi::param::ParamSys::destroyRoot();
    destroyPreferences();
    hmi::param::ParamSys::createRoot();

    createPreferences(root(), QStringLiteral("prefs"));
    ASSERT_NE(prefs(), nullptr);
    EXPECT_EQ(prefs()->unitSystem()->value(), 0);
    destroyPreferences();
    EXPECT_EQ(prefs(), nullptr);
}

TEST_F(PreferencesTest, savedPreferencesComeBackAtTheNextStart)
{
    const QSharedPointer<FileAccessor> noFile(new MemoryFileAccessor);
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(noFile);
    prefs()->unitSystem()->setValue(ImperialUnitSystem);
    prefs()->savePreferences();

    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
    hmi::param::ParamSys::createRoot();
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(noFile);

    EXPECT_EQ(prefs()->unitSystem()->value(), 1);
    EXPECT_FALSE(hasPendingUserMessages());
}

TEST_F(PreferencesTest, aFreshStartGivesEveryMemberItsDefaultInMemberOrder)
{
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(m_files);
    Preferences *p = prefs();
    hmi::param::ParamLocker locker;

    const QStringList keys = {"unitSystem",
                              "uiPalette",
                              "language",
                              "displayHelp",
                              "dateFormat",
                              "defaultPalette",
                              "defaultDepthPalette",
                              "textPreference",
                              "keepMeasBar",
                              "autoSaveOnRec",
                              "autoSaveMode",
                              "autoHideMenus",
                              "boolPreference1",
                              "reportType",
                              "cursorsInfo",
                              "annotationsInfo",
                              "inspectionInfo",
                              "probeInfo",
                              "wedgeInfo",
                              "scanInfo",
                              "encoderInfo",
                              "dacInfo",
                              "view3DInfo",
                              "logo",
                              "warningInfo",
                              "choicePreference",
                              "countPreference",
                              "pathSegmentCount",
                              "analysisReplayFrameRate",
                              "amplitudeRange",
                              "remoteAccessEnabled",
                              "boolPreference2",
                              "boolPreference3",
                              "boolPreference4",
                              "unitDependentValue",
                              "brightness",
                              "csvExportChoice",
                              "annotationTable"};
    QStringList children;
    for (Param *child : p->children())
        children << child->objectName();
    EXPECT_EQ(children, keys);

    EXPECT_EQ(int(p->uiPalette()->value()), 0);
    EXPECT_EQ(p->uiPalette()->backgroundRgb(), 0xFFFFFFFFu);
    EXPECT_EQ(p->uiPalette()->foregroundRgb(), 0xFF000000u);
    EXPECT_EQ(int(p->language()->value()), 0);
    EXPECT_EQ(int(p->reportType()->value()), 0);
    for (const char *flag : {"cursorsInfo", "annotationsInfo", "inspectionInfo", "probeInfo", "wedgeInfo", "scanInfo",
                             "encoderInfo", "dacInfo", "view3DInfo", "warningInfo"}) {
        EXPECT_EQ(p->child(QLatin1String(flag))->variantValue(), QVariant(true)) << flag;
    }
    EXPECT_TRUE(p->keepMeasBar()->value());
    EXPECT_FALSE(p->autoHideMenus()->value());
    EXPECT_EQ(int(p->autoSaveOnRec()->value()), 0);
    EXPECT_EQ(int(p->autoSaveMode()->value()), 1);
    EXPECT_FALSE(p->remoteAccessEnabled()->value());
    EXPECT_EQ(p->pathSegmentCount()->value(), 30u);
    EXPECT_EQ(p->countPreference()->value(), 1u);
    EXPECT_EQ(p->analysisReplayFrameRate()->value(), Preferences::kDefaultReplayFrameRate);
    EXPECT_EQ(p->defaultPalette()->value(), QStringLiteral("Rainbow"));
    EXPECT_TRUE(p->boolPreference2()->value());
    EXPECT_FALSE(p->boolPreference4()->value());
    EXPECT_DOUBLE_EQ(p->unitDependentValue()->value(), hmi::param::UnitDependentLength::kMetricDefault);
    EXPECT_TRUE(p->textPreference()->value().isEmpty());
    EXPECT_FALSE(hasPendingUserMessages());
}

TEST_F(PreferencesTest, preferencesWrittenToTheStoreComeBackUnchangedInAFreshTree)
{
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(m_files);
    {
        Preferences *p = prefs();
        hmi::param::ParamLocker locker;
        p->unitSystem()->setValue(ImperialUnitSystem);
        p->uiPalette()->setValue(DarkInterfacePalette);
        p->language()->setValue(FourteenWayChoiceB(3));
        p->dateFormat()->setValue(ThreeWayChoiceK(2));
        p->defaultPalette()->setValue(QStringLiteral("Gray <&>"));
        p->logo()->setValue(QStringLiteral("C:/logos/company.png"));
        p->autoSaveOnRec()->setValue(ThirteenWayChoice(3));
        p->autoSaveMode()->setValue(FourWayChoiceJ(2));
        p->reportType()->setValue(ThreeWayChoiceL(1));
        p->probeInfo()->setValue(false);
        p->pathSegmentCount()->setValue(12);
        p->analysisReplayFrameRate()->setValue(12.5);
        p->amplitudeRange()->setValue(WideAmplitudeRange);
        p->boolPreference2()->setValue(false);
        p->unitDependentValue()->setValue(40.125);
    }
    const QString before = preferencesText();
    prefs()->savePreferences();
    ASSERT_TRUE(takePostedMessages().isEmpty());

    startAfresh(m_files);
    EXPECT_EQ(preferencesText(), before);
    hmi::param::ParamLocker locker;
    EXPECT_EQ(prefs()->defaultPalette()->value(), QStringLiteral("Gray <&>"));
    EXPECT_DOUBLE_EQ(prefs()->analysisReplayFrameRate()->value(), 12.5);
    EXPECT_DOUBLE_EQ(prefs()->unitDependentValue()->value(), 40.125);
    EXPECT_DOUBLE_EQ(prefs()->amplitudeRange()->selectedFactor(), hmi::param::AmplitudeRangeChoice::kWideFactor);
    EXPECT_FALSE(prefs()->probeInfo()->isChanged()) << "the load ends its transaction";
    EXPECT_TRUE(takePostedMessages().isEmpty());
}

TEST_F(PreferencesTest, aDamagedFileIsNamedAndKeptUntilTheUserChangesAPreference)
{
    const QByteArray damaged = "<prefs><uiPalette value=\"1\"/><language";
    m_files->files.insert(QStringLiteral("prefs.xml"), damaged);
    createPreferences(root(), QStringLiteral("prefs"));
    const QString defaults = preferencesText();
    prefs()->loadPreferences(m_files);

    const QList<UserMessage> messages = takePostedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, UserMessage::Critical);
    // Named with the folder it was read from, the working folder.
    EXPECT_TRUE(messages.first().text.contains(QDir::current().absoluteFilePath(QStringLiteral("prefs.xml"))))
        << qPrintable(messages.first().text);
    EXPECT_EQ(preferencesText(), defaults);

    prefs()->savePreferences();
    EXPECT_EQ(m_files->files.value(QStringLiteral("prefs.xml")), damaged) << "nothing was changed yet";

    prefs()->uiPalette()->setValue(DarkInterfacePalette);
    prefs()->savePreferences();
    EXPECT_NE(m_files->files.value(QStringLiteral("prefs.xml")), damaged);
    EXPECT_TRUE(takePostedMessages().isEmpty());

    startAfresh(m_files);
    EXPECT_EQ(int(prefs()->uiPalette()->value()), 1) << "the changed preferences win at the next start";
    EXPECT_TRUE(takePostedMessages().isEmpty());
}

TEST_F(PreferencesTest, aRefusedValueOfTheFileIsNamedInOneWarningAndKeepsItsDefault)
{
    m_files->files.insert(QStringLiteral("prefs.xml"),
                          "<prefs><analysisReplayFrameRate value=\"nan\"/><uiPalette value=\"1\"/></prefs>");
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(m_files);

    EXPECT_TRUE(tookLoggedError(QStringLiteral("analysisReplayFrameRate: \"nan\" holds no number")));
    const QList<UserMessage> messages = takePostedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, UserMessage::Warning);
    EXPECT_EQ(messages.first().text,
              QStringLiteral("A value in \"%1\" could not be read; its setting holds the default value instead, "
                             "which the next save writes:\nanalysisReplayFrameRate: \"nan\"")
                  .arg(QDir::current().absoluteFilePath(QStringLiteral("prefs.xml"))));
    hmi::param::ParamLocker locker;
    EXPECT_DOUBLE_EQ(prefs()->analysisReplayFrameRate()->value(), 25.0);
    EXPECT_EQ(int(prefs()->uiPalette()->value()), 1) << "the other values are read";
}

TEST_F(PreferencesTest, switchingTheUnitSystemConvertsWhatIsShownAndRoundsItToTheNewStep)
{
    createPreferences(root(), QStringLiteral("prefs"));
    Preferences *p = prefs();
    hmi::param::ParamLocker locker;
    hmi::param::UnitDependentLength::Companion *shown = p->unitDependentValue()->companion();
    auto *rate = static_cast<hmi::param::Leaf *>(p->analysisReplayFrameRate()->traits());
    const QVariant rateShown = rate->variantValue();
    EXPECT_DOUBLE_EQ(shown->value(), 25.0);

    testing_leaves::CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(shown);
    p->unitSystem()->setValue(ImperialUnitSystem);
    EXPECT_EQ(observer.calls, 2) << "the conversion, then the rounding";
    EXPECT_DOUBLE_EQ(shown->value(), 1.0) << "0.98 in rounds to whole inches";
    EXPECT_EQ(shown->unitCode(), int(Unit::Inch));
    EXPECT_DOUBLE_EQ(p->unitDependentValue()->value(), 25.4) << "stored in millimetres";
    EXPECT_EQ(rate->variantValue(), rateShown) << "a rate has no unit system";

    p->unitSystem()->setValue(MetricUnitSystem);
    EXPECT_EQ(observer.calls, 4);
    EXPECT_DOUBLE_EQ(shown->value(), 25.5) << "25.4 mm rounds to half millimetres";
}

TEST_F(PreferencesTest, theCurrentThemeColoursAreThePreferencesOrTheLightThemesWithoutThem)
{
    EXPECT_EQ(currentThemeBackgroundRgb(), 0xFFFFFFFFu) << "no preferences yet";
    EXPECT_EQ(currentThemeForegroundRgb(), 0xFF000000u);
    createPreferences(root(), QStringLiteral("prefs"));
    Preferences *p = prefs();
    const struct
    {
        int value;
        quint32 background;
        quint32 foreground;
    } cases[] = {{0, 0xFFFFFFFFu, 0xFF000000u}, {1, 0xFF000000u, 0xFFFFFFFFu}, {2, 0u, 0u}};
    hmi::param::ParamLocker locker;
    for (const auto &c : cases) {
        p->uiPalette()->setValue(TwoWayChoiceQ(c.value));
        EXPECT_EQ(currentThemeBackgroundRgb(), c.background) << c.value;
        EXPECT_EQ(currentThemeForegroundRgb(), c.foreground) << c.value;
    }
}

TEST_F(PreferencesTest, themeColoursAndAmplitudeFactorFollowTheirValues)
{
    createPreferences(root(), QStringLiteral("prefs"));
    Preferences *p = prefs();
    hmi::param::ParamLocker locker;
    struct Colours
    {
        int value;
        quint32 background;
        quint32 foreground;
    };
    for (const Colours &c :
         {Colours{1, 0xFF000000u, 0xFFFFFFFFu}, Colours{2, 0u, 0u}, Colours{0, 0xFFFFFFFFu, 0xFF000000u}}) {
        p->uiPalette()->setValue(TwoWayChoiceQ(c.value));
        EXPECT_EQ(p->uiPalette()->backgroundRgb(), c.background) << c.value;
        EXPECT_EQ(p->uiPalette()->foregroundRgb(), c.foreground) << c.value;
    }
    using Range = hmi::param::AmplitudeRangeChoice;
    const std::pair<int, double> factors[] = {
        {1, Range::kDoubleFactor}, {2, Range::kWideFactor}, {5, Range::kNormalFactor}, {0, Range::kNormalFactor}};
    for (const auto &f : factors) {
        p->amplitudeRange()->setValue(ThreeWayChoiceM(f.first));
        EXPECT_EQ(p->amplitudeRange()->selectedFactor(), f.second) << f.first;
    }
}

TEST_F(PreferencesTest, autoSaveModeNeverStaysNeverWhileRecordingSavesAutomatically)
{
    createPreferences(root(), QStringLiteral("prefs"));
    Preferences *p = prefs();
    p->autoSaveMode()->setValue(FourWayChoiceJ(0));
    EXPECT_EQ(int(p->autoSaveMode()->value()), 0) << "0 is allowed while the choice is 0";

    p->autoSaveOnRec()->setValue(ThirteenWayChoice(3));
    EXPECT_EQ(int(p->autoSaveMode()->value()), 1);

    p->autoSaveMode()->setValue(FourWayChoiceJ(0));
    EXPECT_EQ(int(p->autoSaveMode()->value()), 1) << "the transaction is refused, the committed value kept";
}

TEST_F(PreferencesTest, paletteChoicesListTheRegisteredPalettesInNameOrder)
{
    createPreferences(root(), QStringLiteral("prefs"));
    EXPECT_TRUE(prefs()->defaultPalette()->allowedValues(true).isEmpty());
    hmi::param::registerPaletteName(QStringLiteral("b"));
    hmi::param::registerPaletteName(QStringLiteral("a"));
    const hmi::param::NamedValueList choices = prefs()->defaultPalette()->allowedValues(false);
    hmi::param::unregisterPaletteName(QStringLiteral("a"));
    hmi::param::unregisterPaletteName(QStringLiteral("b"));
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].first, QStringLiteral("a"));
    EXPECT_EQ(choices[0].second, QVariant(QStringLiteral("a")));
    EXPECT_EQ(choices[1].first, QStringLiteral("b"));
}

TEST_F(PreferencesTest, olderReportTypesReadTheirOldValueNamesAsTodays)
{
    createPreferences(root(), QStringLiteral("prefs"));
    using Type = hmi::param::ReportTypeChoice;
    struct Case
    {
        const char *version;
        QString stored;
        int expected;
    };
    const Case cases[] = {
        {"2", Type::oldNameOfValue2(), 2},
        {nullptr, Type::oldNameOfValue1(), 1},
        {"2", hmi::param::enumValueName<ThreeWayChoiceL>(1), 1},
    };
    for (const Case &c : cases) {
        prefs()->reportType()->setValue(ThreeWayChoiceL(0));
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("reportType"));
        if (c.version)
            element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        element.setAttribute(QStringLiteral("value"), c.stored);
        prefs()->reportType()->readXml(element);
        EXPECT_EQ(int(prefs()->reportType()->value()), c.expected) << qPrintable(c.stored);
        EXPECT_EQ(element.attribute(QStringLiteral("value")), c.stored) << "the stored element stays";
    }

    // Today's files are read as they stand: the old name is no value name.
    prefs()->reportType()->setValue(ThreeWayChoiceL(0));
    QDomDocument document;
    QDomElement current = document.createElement(QStringLiteral("reportType"));
    current.setAttribute(QStringLiteral("ver"), 3);
    current.setAttribute(QStringLiteral("value"), Type::oldNameOfValue2());
    prefs()->reportType()->readXml(current);
    EXPECT_EQ(int(prefs()->reportType()->value()), 0);
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

TEST_F(PreferencesTest, reportFlagsFollowTheReportType)
{
    createPreferences(root(), QStringLiteral("prefs"));
    Preferences *p = prefs();
    const std::vector<hmi::param::ReportInfoFlag *> cleared = {
        p->cursorsInfo(), p->annotationsInfo(), p->inspectionInfo(), p->probeInfo(), p->wedgeInfo(),
        p->scanInfo(),    p->encoderInfo(),     p->dacInfo(),        p->view3DInfo()};
    hmi::param::ReportInfoFlag *kept = p->warningInfo();

    p->reportType()->setValue(ThreeWayChoiceL(1));
    for (hmi::param::ReportInfoFlag *flag : cleared) {
        EXPECT_TRUE(flag->value()) << qPrintable(flag->objectName());
        EXPECT_FALSE(flag->isEditable()) << qPrintable(flag->objectName());
    }
    EXPECT_TRUE(kept->isEditable());

    p->reportType()->setValue(ThreeWayChoiceL(2));
    for (hmi::param::ReportInfoFlag *flag : cleared) {
        EXPECT_FALSE(flag->value()) << qPrintable(flag->objectName());
    }
    EXPECT_TRUE(kept->value());
    EXPECT_FALSE(kept->isEditable());

    p->reportType()->setValue(ThreeWayChoiceL(0));
    for (hmi::param::ReportInfoFlag *flag : cleared) {
        EXPECT_TRUE(flag->isEditable()) << qPrintable(flag->objectName());
    }
    EXPECT_TRUE(kept->isEditable());
}
