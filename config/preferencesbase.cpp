/*
 * Builds the general preferences as children of one node and gives access to them. The constructor
 * creates the members in order under the parameter lock, sets the starting values and links
 * dependent members to the one they follow. Two file-local templates do this for the plain and the
 * report flags. Later code reaches the node through ofTree, which looks it up by name under the
 * tree's root.
 */
#include "config/preferencesbase.h"
#include "config/preferencesbrightnessleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

// Expands the same entry table with which the header declares the nested classes, so a new entry
// gets its declaration and its definition together.
#define QUILLON_PREFERENCES_MEMBER_DEFINITION(Name, Parent, members)                                                   \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(PreferencesBase, Name, Parent, members)
QUILLON_PREFERENCES_ENTRIES(QUILLON_PREFERENCES_MEMBER_DEFINITION)
#undef QUILLON_PREFERENCES_MEMBER_DEFINITION

namespace {

// A report flag: following the report type, then true.
template <typename Flag>
Flag *preferencesReportFlag(hmi::param::Param *parent, const char *key, hmi::param::ReportTypeChoice *reportType,
                            bool keepsValue = false)
{
    // The new flag is handed to its parent, and the returned pointer serves only for access.
    auto *flag = new Flag(parent, QLatin1String(key));
    flag->follow(reportType, keepsValue);
    flag->setValue(true);
    return flag;
}

// Sets the starting value explicitly even when it is false, as for autoHideMenus.
template <typename Flag>
Flag *preferencesFlag(hmi::param::Param *parent, const char *key, bool value)
{
    auto *flag = new Flag(parent, QLatin1String(key));
    flag->setValue(value);
    return flag;
}

} // namespace

PreferencesBase::PreferencesBase(hmi::param::Param *parent, const QString &name)
    : PreferencesNode(parent, name)
{
    hmi::param::ParamLocker locker;
    // Apart from their place among the children, some members need an earlier one: autoSaveMode
    // takes the autoSaveOnRec pointer and the report flags take the reportType pointer. Moving
    // such a member up would pass a pointer that is not set yet.
    m_ptrUiPalette = new UiPaletteLeaf(this, QStringLiteral("uiPalette"));
    m_ptrLanguage = new LanguageLeaf(this, QStringLiteral("language"));
    m_ptrDisplayHelp = new DisplayHelpLeaf(this, QStringLiteral("displayHelp"));
    m_ptrDateFormat = new DateFormatLeaf(this, QStringLiteral("dateFormat"));
    m_ptrDefaultPalette = new DefaultPaletteLeaf(this, QStringLiteral("defaultPalette"));
    // The default comes from the leaf's class, so it is not repeated here; the depth palette does
    // the same.
    m_ptrDefaultPalette->setValue(m_ptrDefaultPalette->defaultValue());
    m_ptrDefaultDepthPalette = new DefaultDepthPaletteLeaf(this, QStringLiteral("defaultDepthPalette"));
    m_ptrDefaultDepthPalette->setValue(m_ptrDefaultDepthPalette->defaultValue());
    m_ptrTextPreference = new TextPreferenceLeaf(this, QStringLiteral("textPreference"));
    m_ptrKeepMeasBar = new hmi::param::TrueDefaultBoolLeafB(this, QStringLiteral("keepMeasBar"));
    m_ptrAutoSaveOnRec = new AutoSaveOnRecLeaf(this, QStringLiteral("autoSaveOnRec"));
    m_ptrAutoSaveMode = new AutoSaveModeLeaf(this, QStringLiteral("autoSaveMode"));
    // Starts at code 1 of the choice rather than at zero.
    m_ptrAutoSaveMode->setValue(FourWayChoiceJ(1));
    // Follows the switch created just above, not the report type.
    m_ptrAutoSaveMode->follow(m_ptrAutoSaveOnRec);
    m_ptrAutoHideMenus = preferencesFlag<AutoHideMenusLeaf>(this, "autoHideMenus", false);
    m_ptrBoolPreference1 = new BoolPreference1Leaf(this, QStringLiteral("boolPreference1"));
    // Must exist before the ten flags that follow it, from cursorsInfo to warningInfo.
    m_ptrReportType = new ReportTypeLeaf(this, QStringLiteral("reportType"));
    m_ptrCursorsInfo = preferencesReportFlag<CursorsInfoLeaf>(this, "cursorsInfo", m_ptrReportType);
    m_ptrAnnotationsInfo = preferencesReportFlag<AnnotationsInfoLeaf>(this, "annotationsInfo", m_ptrReportType);
    m_ptrInspectionInfo = preferencesReportFlag<InspectionInfoLeaf>(this, "inspectionInfo", m_ptrReportType);
    m_ptrProbeInfo = preferencesReportFlag<ProbeInfoLeaf>(this, "probeInfo", m_ptrReportType);
    m_ptrWedgeInfo = preferencesReportFlag<WedgeInfoLeaf>(this, "wedgeInfo", m_ptrReportType);
    m_ptrScanInfo = preferencesReportFlag<ScanInfoLeaf>(this, "scanInfo", m_ptrReportType);
    m_ptrEncoderInfo = preferencesReportFlag<EncoderInfoLeaf>(this, "encoderInfo", m_ptrReportType);
    m_ptrDacInfo = preferencesReportFlag<DacInfoLeaf>(this, "dacInfo", m_ptrReportType);
    m_ptrView3DInfo = preferencesReportFlag<View3DInfoLeaf>(this, "view3DInfo", m_ptrReportType);
    // Stands among the report flags for its position only: it is created plainly, follows nothing
    // and gets no value here.
    m_ptrLogo = new LogoLeaf(this, QStringLiteral("logo"));
    // The only flag that passes true for keepsValue; the nine others use the template's default,
    // false.
    m_ptrWarningInfo = preferencesReportFlag<WarningInfoLeaf>(this, "warningInfo", m_ptrReportType, true);
    m_ptrChoicePreference = new ChoicePreferenceLeaf(this, QStringLiteral("choicePreference"));
    m_ptrCountPreference = new CountPreferenceLeaf(this, QStringLiteral("countPreference"));
    m_ptrCountPreference->setValue(1);
    m_ptrPathSegmentCount = new PathSegmentCountLeaf(this, QStringLiteral("pathSegmentCount"));
    m_ptrPathSegmentCount->setValue(30);
    m_ptrAnalysisReplayFrameRate =
        new AnalysisReplayFrameRateLeaf(this, QStringLiteral("analysisReplayFrameRate"), 0.0, true);
    // Replaces whatever the constructor arguments set up, so the rate starts at 25 frames per
    // second.
    m_ptrAnalysisReplayFrameRate->setValue(kDefaultReplayFrameRate);
    m_ptrAmplitudeRange = new PreferenceChoiceLeaf(this, QStringLiteral("amplitudeRange"));
    m_ptrRemoteAccessEnabled = new RemoteAccessEnabledLeaf(this, QStringLiteral("remoteAccessEnabled"));
    // This flag and the next start true, whereas boolPreference1 and boolPreference4 keep what
    // their constructors give them.
    m_ptrBoolPreference2 = preferencesFlag<BoolPreference2Leaf>(this, "boolPreference2", true);
    m_ptrBoolPreference3 = preferencesFlag<BoolPreference3Leaf>(this, "boolPreference3", true);
    m_ptrBoolPreference4 = new BoolPreference4Leaf(this, QStringLiteral("boolPreference4"));
    m_ptrUnitDependentValue = new UnitDependentLeaf(this, QStringLiteral("unitDependentValue"));
    // Held as a child only: it mirrors the device, not the user's settings.
    new PreferencesBrightnessLeaf(this, QStringLiteral("brightness"));
}

// Looks the child up on each call, since no member pointer is kept for it. The name must stay the
// one used in the constructor; a child of another class gives null.
PreferencesBrightnessLeaf *PreferencesBase::brightness() const
{
    return dynamic_cast<PreferencesBrightnessLeaf *>(findChild(QStringLiteral("brightness")));
}

// The members go with the node's children, last first.
PreferencesBase::~PreferencesBase() = default;

// Takes no lock itself, so the caller must hold it during the call and while using the result.
PreferencesBase *PreferencesBase::ofTree()
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const QString name = hmi::param::StandardNames::prefs();
    // Asks hasChild first, so that a missing root or child ends in null before child is called.
    if (!root || !root->hasChild(name))
        return nullptr;
    // Also null when the child of that name is of another class.
    return qobject_cast<PreferencesBase *>(root->child(name));
}
