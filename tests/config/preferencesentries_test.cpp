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

TEST_F(PreferencesEntriesTest, everyPreferencesMemberClassAnswersItsRow)
{
    using P = PreferencesBase;
    const QVariant no = false;
    const QVariant yes = true;
    const QString none;
    const std::vector<EntryRow> rows = {
        entry<P::AnalysisGainLevel>("gain", "Analysis gain", 0, 1, kLowest, 100.0, 50.0, 1.0, 1, Unit::Percent),
        entry<P::CursorSnapMode>("snap", "Cursor snapping", 0x15, 1, choice<ThreeWayChoiceK>(0),
                                 choice<ThreeWayChoiceK>(2), choice<ThreeWayChoiceK>(0), choice<ThreeWayChoiceK>(1)),
        entry<P::MeasurementStyle>("style", "Measurement style", 0x15, 3, choice<ThreeWayChoiceL>(0),
                                   choice<ThreeWayChoiceL>(2), choice<ThreeWayChoiceL>(0),
                                   choice<ThreeWayChoiceL>(1)),
        entry<P::ShowAxes>("axes", "Axes", 0x15, 1, no, yes, yes, yes),
        entry<P::ShowColourBar>("colourBar", "Colour bar", 0x15, 1, no, yes, yes, yes),
        entry<P::ConfirmOnExit>("confirm", "Confirm on exit", 0x15, 1, no, yes, no, yes),
        entry<P::ShowGrid>("grid", "Grid", 0x15, 1, no, yes, yes, yes),
        entry<P::ShowRulers>("rulers", "Rulers", 0x15, 1, no, yes, yes, yes),
        entry<P::ToolbarIconSize>("iconSize", "Icon size", 0x17, 1, choice<FourWayChoiceJ>(0),
                                  choice<FourWayChoiceJ>(3), choice<FourWayChoiceJ>(1), choice<FourWayChoiceJ>(1)),
        entry<P::ShowAdvancedMenus>("advanced", "Advanced menus", 0x17, 1, no, yes, no, yes),
        entry<P::AutosaveInterval>("autosave", "Autosave interval", 0x15, 1, 1u, 100u, 30u, 1u),
        entry<P::DefaultExportFormat>("exportFormat", "Export format", 0x17, 1, choice<ThirteenWayChoice>(0),
                                      choice<ThirteenWayChoice>(12), choice<ThirteenWayChoice>(0),
                                      choice<ThirteenWayChoice>(1)),
        entry<P::ColourBarSide>("colourBarSide", "Colour bar side", 0x15, 1, choice<TwoWayChoiceP>(0),
                                choice<TwoWayChoiceP>(1), choice<TwoWayChoiceP>(0), choice<TwoWayChoiceP>(1)),
        entry<P::DefaultPalette>("defaultPalette", "Palette", 0x15, 1, none, none, QStringLiteral("Rainbow"), none,
                                 9999),
        entry<P::ShowLegend>("legend", "Legend", 0x15, 1, no, yes, yes, yes),
        entry<P::CursorLineWidth>("lineWidth", "Line width", 0x15, 1, 1u, 50u, 1u, 1u),
        entry<P::ExpertMode>("expert", "Expert mode", 0, 1, no, yes, no, yes),
        entry<P::ShowScale>("scale", "Scale", 0x15, 1, no, yes, yes, yes),
        entry<P::LicenceServer>("licenceServer", "License server", 0x14, 1, none, none, none, none, 9999),
        entry<P::AnimateViews>("animate", "Animations", 0x15, 1, no, yes, yes, yes),
        entry<P::ShowSplash>("splash", "Splash screen", 0, 1, no, yes, no, yes),
        entry<P::ReplayStartPercent>("replayStart", "Replay start", 0x1d, 1, kLowest, kLargest, 0.0, 1.0, 1,
                                     Unit::Percent),
        entry<P::CheckForUpdates>("updates", "Check for updates", 0, 1, no, yes, yes, yes),
        entry<P::SmoothZoom>("smoothZoom", "Smooth zoom", 0x15, 1, no, yes, yes, yes),
        entry<P::FirstStart>("firstStart", nullptr, 0x15, 1, no, yes, no, yes),
        entry<P::DefaultDepthPalette>("defaultDepthPalette", "Depth palette", 0x15, 1, none, none,
                                      QStringLiteral("Depth"), none, 9999),
        entry<P::ReopenLastFiles>("reopen", "Reopen files", 0, 1, no, yes, no, yes),
        entry<P::GridSpacing>("gridSpacing", "Grid spacing", 0x07, 1, 0.0, 100.0, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::AnalysisReplayFrameRate>("analysisReplayFrameRate", "Replay rate", 0x1d, 1, 1.0, 100.0, 25.0, 1.0,
                                          0, Unit::Hertz),
        entry<P::ShowWelcome>("welcome", "Welcome page", 0, 1, no, yes, yes, yes),
        entry<P::ShowCursorValues>("cursorValues", "Cursor values", 0x15, 1, no, yes, yes, yes),
        entry<P::Language>("language", "Language", 0x15, 1, choice<FourteenWayChoiceB>(0),
                           choice<FourteenWayChoiceB>(13), choice<FourteenWayChoiceB>(0),
                           choice<FourteenWayChoiceB>(1)),
        entry<P::ShowUnits>("units", "Units", 0x15, 1, no, yes, yes, yes),
        entry<P::ShowThumbnails>("thumbnails", "Thumbnails", 0x15, 1, no, yes, yes, yes),
        entry<P::UiPalette>("uiPalette", "Colour theme", 0x15, 1, choice<TwoWayChoiceQ>(0), choice<TwoWayChoiceQ>(1),
                            choice<TwoWayChoiceQ>(0), choice<TwoWayChoiceQ>(1)),
        entry<P::ShowToolTips>("toolTips", "Tool tips", 0x15, 1, no, yes, yes, yes),
    };
    ASSERT_EQ(rows.size(), 36u);
    checkMadeEntries(root(), rows);
}

TEST_F(PreferencesEntriesTest, palettesShareTheirGroupTextButNotTheirDefault)
{
    hmi::param::ParamLocker locker;
    PreferencesBase::DefaultPalette amplitude(root(), QStringLiteral("a"));
    PreferencesBase::DefaultDepthPalette depth(root(), QStringLiteral("b"));
    EXPECT_EQ(amplitude.translatedThirdText(), depth.translatedThirdText());
    EXPECT_NE(amplitude.defaultValue(), depth.defaultValue());
    EXPECT_EQ(amplitude.typeName(), QStringLiteral("PreferencesBase::DefaultPalette"));
}

TEST_F(PreferencesEntriesTest, theGainLevelIsWrittenAsANodeEvenInTheFullDump)
{
    hmi::param::ParamLocker locker;
    Uncomputed<PreferencesBase::AnalysisGainLevel> gain(root(), QStringLiteral("gain"), 7.5);
    Uncomputed<PreferencesBase::AnalysisGainLevel::CatalogueParent> plain(root(), QStringLiteral("plain"), 7.5);
    const QString plainText = hmi::param::XmlSnapshot(&plain, hmi::param::XmlDebug).toString();
    const QString gainText = hmi::param::XmlSnapshot(&gain, hmi::param::XmlDebug).toString();
    ASSERT_TRUE(plainText.contains(QLatin1String("7.5"))) << "a computed leaf dumps its value";
    EXPECT_FALSE(gainText.contains(QLatin1String("7.5"))) << gainText.toStdString();
}

} // namespace
