#pragma once

#include "param/catalogue/preferencesentries.h" // the member classes are nested
#include "param/core/preferencesnode.h"

class PreferencesBrightnessLeaf;

#define QUILLON_PREFERENCES_MEMBER(Name, Parent, members)                                                              \
    QUILLON_NESTED_CATALOGUE_CLASS(PreferencesBase, Name, Parent, members)

// The general preferences, between the preferences node and Preferences:
// the application-wide settings that belong to no open file. Its members
// follow the unit-system preference of the base in a fixed order, which is
// also the order of its children and of their XML elements; each member
// that does not start at its class's zero stores its default through its
// own setter, so that it starts with a change stamp.
class PreferencesBase : public hmi::param::PreferencesNode
{
    Q_OBJECT

public:
    QUILLON_PREFERENCES_ENTRIES(QUILLON_PREFERENCES_MEMBER)

    PreferencesBase(hmi::param::Param *parent, const QString &name);
    ~PreferencesBase() override;

    UiPaletteLeaf *uiPalette() const { return m_ptrUiPalette; }
    LanguageLeaf *language() const { return m_ptrLanguage; }
    DisplayHelpLeaf *displayHelp() const { return m_ptrDisplayHelp; }
    DateFormatLeaf *dateFormat() const { return m_ptrDateFormat; }
    DefaultPaletteLeaf *defaultPalette() const { return m_ptrDefaultPalette; }
    DefaultDepthPaletteLeaf *defaultDepthPalette() const { return m_ptrDefaultDepthPalette; }
    TextPreferenceLeaf *textPreference() const { return m_ptrTextPreference; }
    hmi::param::TrueDefaultBoolLeafB *keepMeasBar() const { return m_ptrKeepMeasBar; }
    AutoSaveOnRecLeaf *autoSaveOnRec() const { return m_ptrAutoSaveOnRec; }
    AutoSaveModeLeaf *autoSaveMode() const { return m_ptrAutoSaveMode; }
    AutoHideMenusLeaf *autoHideMenus() const { return m_ptrAutoHideMenus; }
    BoolPreference1Leaf *boolPreference1() const { return m_ptrBoolPreference1; }
    ReportTypeLeaf *reportType() const { return m_ptrReportType; }
    CursorsInfoLeaf *cursorsInfo() const { return m_ptrCursorsInfo; }
    AnnotationsInfoLeaf *annotationsInfo() const { return m_ptrAnnotationsInfo; }
    InspectionInfoLeaf *inspectionInfo() const { return m_ptrInspectionInfo; }
    ProbeInfoLeaf *probeInfo() const { return m_ptrProbeInfo; }
    WedgeInfoLeaf *wedgeInfo() const { return m_ptrWedgeInfo; }
    ScanInfoLeaf *scanInfo() const { return m_ptrScanInfo; }
    EncoderInfoLeaf *encoderInfo() const { return m_ptrEncoderInfo; }
    DacInfoLeaf *dacInfo() const { return m_ptrDacInfo; }
    View3DInfoLeaf *view3DInfo() const { return m_ptrView3DInfo; }
    LogoLeaf *logo() const { return m_ptrLogo; }
    WarningInfoLeaf *warningInfo() const { return m_ptrWarningInfo; }
    ChoicePreferenceLeaf *choicePreference() const { return m_ptrChoicePreference; }
    CountPreferenceLeaf *countPreference() const { return m_ptrCountPreference; }
    PathSegmentCountLeaf *pathSegmentCount() const { return m_ptrPathSegmentCount; }
    AnalysisReplayFrameRateLeaf *analysisReplayFrameRate() const { return m_ptrAnalysisReplayFrameRate; }
    PreferenceChoiceLeaf *amplitudeRange() const { return m_ptrAmplitudeRange; }
    RemoteAccessEnabledLeaf *remoteAccessEnabled() const { return m_ptrRemoteAccessEnabled; }
    BoolPreference2Leaf *boolPreference2() const { return m_ptrBoolPreference2; }
    BoolPreference3Leaf *boolPreference3() const { return m_ptrBoolPreference3; }
    BoolPreference4Leaf *boolPreference4() const { return m_ptrBoolPreference4; }
    UnitDependentLeaf *unitDependentValue() const { return m_ptrUnitDependentValue; }
    // The brightness of the display, which the local device holds.
    PreferencesBrightnessLeaf *brightness() const;

    // The default replay rate in frames per second.
    static constexpr double kDefaultReplayFrameRate = 25.0;

    // Under the lock: the tree's preferences; null in a tree without them.
    static PreferencesBase *ofTree();

private:
    UiPaletteLeaf *m_ptrUiPalette;
    LanguageLeaf *m_ptrLanguage;
    DisplayHelpLeaf *m_ptrDisplayHelp;
    DateFormatLeaf *m_ptrDateFormat;
    DefaultPaletteLeaf *m_ptrDefaultPalette;
    DefaultDepthPaletteLeaf *m_ptrDefaultDepthPalette;
    TextPreferenceLeaf *m_ptrTextPreference;
    hmi::param::TrueDefaultBoolLeafB *m_ptrKeepMeasBar;
    AutoSaveOnRecLeaf *m_ptrAutoSaveOnRec;
    AutoSaveModeLeaf *m_ptrAutoSaveMode;
    AutoHideMenusLeaf *m_ptrAutoHideMenus;
    BoolPreference1Leaf *m_ptrBoolPreference1;
    ReportTypeLeaf *m_ptrReportType;
    CursorsInfoLeaf *m_ptrCursorsInfo;
    AnnotationsInfoLeaf *m_ptrAnnotationsInfo;
    InspectionInfoLeaf *m_ptrInspectionInfo;
    ProbeInfoLeaf *m_ptrProbeInfo;
    WedgeInfoLeaf *m_ptrWedgeInfo;
    ScanInfoLeaf *m_ptrScanInfo;
    EncoderInfoLeaf *m_ptrEncoderInfo;
    DacInfoLeaf *m_ptrDacInfo;
    View3DInfoLeaf *m_ptrView3DInfo;
    LogoLeaf *m_ptrLogo;
    WarningInfoLeaf *m_ptrWarningInfo;
    ChoicePreferenceLeaf *m_ptrChoicePreference;
    CountPreferenceLeaf *m_ptrCountPreference;
    PathSegmentCountLeaf *m_ptrPathSegmentCount;
    AnalysisReplayFrameRateLeaf *m_ptrAnalysisReplayFrameRate;
    PreferenceChoiceLeaf *m_ptrAmplitudeRange;
    RemoteAccessEnabledLeaf *m_ptrRemoteAccessEnabled;
    BoolPreference2Leaf *m_ptrBoolPreference2;
    BoolPreference3Leaf *m_ptrBoolPreference3;
    BoolPreference4Leaf *m_ptrBoolPreference4;
    UnitDependentLeaf *m_ptrUnitDependentValue;
};

#undef QUILLON_PREFERENCES_MEMBER
