// Every member class of the preferences answers its row: type name and path,
// label, flags, version, limits, default, step, decimals and unit.

#include "config/preferencesbase.h"

#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "entryrow.h"

namespace {

using namespace entryrow;

class PreferencesEntriesTest : public ParamTreeTest
{
};

TEST_F(PreferencesEntriesTest, everyPreferencesMemberAnswersItsRow)
{
    using P = PreferencesBase;
    const QVariant no = false;
    const QVariant yes = true;
    const QString none;
    const std::vector<EntryRow> rows = {
        entry<P::UiPaletteLeaf>("uiPalette", "Colour theme", 0x15, 1, choice<TwoWayChoiceQ>(0),
                                choice<TwoWayChoiceQ>(1), choice<TwoWayChoiceQ>(0), choice<TwoWayChoiceQ>(1)),
        entry<P::LanguageLeaf>("language", "Language", 0x15, 1, choice<FourteenWayChoiceB>(0),
                               choice<FourteenWayChoiceB>(13), choice<FourteenWayChoiceB>(0),
                               choice<FourteenWayChoiceB>(1)),
        entry<P::DisplayHelpLeaf>("displayHelp", "Help", 0x15, 1, no, yes, no, yes),
        entry<P::DateFormatLeaf>("dateFormat", "Date format", 0x15, 1, choice<ThreeWayChoiceK>(0),
                                 choice<ThreeWayChoiceK>(2), choice<ThreeWayChoiceK>(0), choice<ThreeWayChoiceK>(1)),
        entry<P::DefaultPaletteLeaf>("defaultPalette", "Palette", 0x15, 1, none, none, QStringLiteral("Rainbow"), none,
                                     9999),
        entry<P::DefaultDepthPaletteLeaf>("defaultDepthPalette", "Depth palette", 0x15, 1, none, none,
                                          QStringLiteral("Depth"), none, 9999),
        entry<P::TextPreferenceLeaf>("textPreference", "License server", 0x14, 1, none, none, none, none, 9999),
        entry<P::AutoSaveOnRecLeaf>("autoSaveOnRec", "Auto-save", 0x17, 1, choice<ThirteenWayChoice>(0),
                                    choice<ThirteenWayChoice>(12), choice<ThirteenWayChoice>(0),
                                    choice<ThirteenWayChoice>(1)),
        entry<P::AutoSaveModeLeaf>("autoSaveMode", "Auto-save mode", 0x17, 1, choice<FourWayChoiceJ>(0),
                                   choice<FourWayChoiceJ>(3), choice<FourWayChoiceJ>(1), choice<FourWayChoiceJ>(1)),
        entry<P::AutoHideMenusLeaf>("autoHideMenus", "Hide menus", 0x17, 1, no, yes, no, yes),
        entry<P::BoolPreference1Leaf>("boolPreference1", "Confirm on exit", 0x15, 1, no, yes, no, yes),
        entry<P::ReportTypeLeaf>("reportType", "Report type", 0x15, 3, choice<ThreeWayChoiceL>(0),
                                 choice<ThreeWayChoiceL>(2), choice<ThreeWayChoiceL>(0), choice<ThreeWayChoiceL>(1)),
        entry<P::CursorsInfoLeaf>("cursorsInfo", "Cursors", 0x15, 1, no, yes, yes, yes),
        entry<P::AnnotationsInfoLeaf>("annotationsInfo", "Annotations", 0x15, 1, no, yes, yes, yes),
        entry<P::InspectionInfoLeaf>("inspectionInfo", "Inspection", 0x15, 1, no, yes, yes, yes),
        entry<P::ProbeInfoLeaf>("probeInfo", "Probes", 0x15, 1, no, yes, yes, yes),
        entry<P::WedgeInfoLeaf>("wedgeInfo", "Wedges", 0x15, 1, no, yes, yes, yes),
        entry<P::ScanInfoLeaf>("scanInfo", "Scans", 0x15, 1, no, yes, yes, yes),
        entry<P::EncoderInfoLeaf>("encoderInfo", "Encoders", 0x15, 1, no, yes, yes, yes),
        entry<P::DacInfoLeaf>("dacInfo", "DAC", 0x15, 1, no, yes, yes, yes),
        entry<P::View3DInfoLeaf>("view3DInfo", "3D view", 0x15, 1, no, yes, yes, yes),
        entry<P::LogoLeaf>("logo", "Logo", 0x15, 1, none, none, none, none, 9999),
        entry<P::WarningInfoLeaf>("warningInfo", "Warnings", 0x15, 1, no, yes, yes, yes),
        entry<P::ChoicePreferenceLeaf>("choicePreference", "Colour bar side", 0x15, 1, choice<TwoWayChoiceP>(0),
                                       choice<TwoWayChoiceP>(1), choice<TwoWayChoiceP>(0), choice<TwoWayChoiceP>(1)),
        entry<P::CountPreferenceLeaf>("countPreference", "Line width", 0x15, 1, 1u, 50u, 1u, 1u),
        entry<P::PathSegmentCountLeaf>("pathSegmentCount", "Path segments", 0x15, 1, 1u, 100u, 30u, 1u),
        entry<P::AnalysisReplayFrameRateLeaf>("analysisReplayFrameRate", "Replay rate", 0x1d, 1, 1.0, 100.0, 25.0, 1.0,
                                              0, Unit::Hertz),
        entry<P::PreferenceChoiceLeaf>("amplitudeRange", "Amplitude range", 0x15, 1, choice<ThreeWayChoiceM>(0),
                                       choice<ThreeWayChoiceM>(2), choice<ThreeWayChoiceM>(0),
                                       choice<ThreeWayChoiceM>(1)),
        entry<P::RemoteAccessEnabledLeaf>("remoteAccessEnabled", "Remote access", 0, 1, no, yes, no, yes),
        entry<P::BoolPreference2Leaf>("boolPreference2", "Tool tips", 0x15, 1, no, yes, yes, yes),
        entry<P::BoolPreference3Leaf>("boolPreference3", "Welcome page", 0, 1, no, yes, yes, yes),
        entry<P::BoolPreference4Leaf>("boolPreference4", "Splash screen", 0, 1, no, yes, no, yes),
        entry<P::UnitDependentLeaf>("unitDependentValue", "Grid spacing", 0x07, 1, 0.0, 100.0, 0.0, 1.0, 2,
                                    Unit::Millimetre),
    };
    hmi::param::ParamLocker locker;
    PreferencesBase prefs(root(), QStringLiteral("prefs"));
    checkEntries(&prefs, rows);
}

TEST_F(PreferencesEntriesTest, palettesShareTheirGroupTextButNotTheirDefault)
{
    hmi::param::ParamLocker locker;
    PreferencesBase::DefaultPaletteLeaf amplitude(root(), QStringLiteral("a"));
    PreferencesBase::DefaultDepthPaletteLeaf depth(root(), QStringLiteral("b"));
    EXPECT_EQ(amplitude.translatedThirdText(), depth.translatedThirdText());
    EXPECT_NE(amplitude.defaultValue(), depth.defaultValue());
    EXPECT_EQ(amplitude.typeName(), QStringLiteral("PreferencesBase::DefaultPaletteLeaf"));
}

TEST_F(PreferencesEntriesTest, theBrightnessIsWrittenAsANodeEvenInTheFullDump)
{
    hmi::param::ParamLocker locker;
    Uncomputed<PreferencesBase::BrightnessLeaf> gain(root(), QStringLiteral("gain"), 7.5);
    Uncomputed<PreferencesBase::BrightnessLeaf::CatalogueParent> plain(root(), QStringLiteral("plain"), 7.5);
    const QString plainText = hmi::param::XmlSnapshot(&plain, hmi::param::XmlDebug).toString();
    const QString gainText = hmi::param::XmlSnapshot(&gain, hmi::param::XmlDebug).toString();
    ASSERT_TRUE(plainText.contains(QLatin1String("7.5"))) << "a computed leaf dumps its value";
    EXPECT_FALSE(gainText.contains(QLatin1String("7.5"))) << gainText.toStdString();
}

} // namespace
