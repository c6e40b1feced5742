/*
 * Builds the row lists of the editors from named sections of the menu definition. Each public
 * function takes the parameter lock, registers the section's group entries for the file, then has
 * menuSectionParamPaths turn the section into paths below "files/" and the file id. Sections
 * written for one part, probe, wedge or scan contain a marker such as %SCAN%, passed along with
 * the path that stands in for it. Callers give either a file id or a node whose file is looked up.
 * Nothing is caught here, so an exception from a lookup reaches the caller.
 */
#include "gui/rowlists/editorrowlists.h"

#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/ensureparamlistentry.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

#include <QCoreApplication>

namespace hmi {
namespace gui {

// File-local names, unique in a unity build.
namespace editorrowlistsdetail {

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries below, or the captions stay
// untranslated.
const char *const kEditorContext = "EditorRowLists";

// One group entry of a builder: its name, its caption and whether it starts
// expanded. Groups of the same title share one caption text.
struct GroupEntry
{
    // The key under which the entry is registered; it is not shown as text and must not be
    // translated.
    const char *name;
    // The source text, translated by ensureGroups at each call, so the tables hold no text of a
    // particular language.
    const char *caption;
    bool expanded;
};

// Used by the part, probe and wedge tables, so one translation serves all three.
const char *const kIdentification = QT_TRANSLATE_NOOP("EditorRowLists", "Identification");
const char *const kSettings = QT_TRANSLATE_NOOP("EditorRowLists", "Settings");
const char *const kAdvancedSettings = QT_TRANSLATE_NOOP("EditorRowLists", "Advanced settings");
const char *const kStatistics = QT_TRANSLATE_NOOP("EditorRowLists", "Statistics");
const char *const kReportInfo = QT_TRANSLATE_NOOP("EditorRowLists", "Report information");
const char *const kReportSettings = QT_TRANSLATE_NOOP("EditorRowLists", "Report settings");
const char *const kDisplay = QT_TRANSLATE_NOOP("EditorRowLists", "Display");
const char *const kSystem = QT_TRANSLATE_NOOP("EditorRowLists", "System");

// The last two entries also stand in kReportGroups. Both tables register the same names for a
// file, so a change to the caption or the expanded state belongs in both.
const GroupEntry kInspectionGroups[] = {
    {"inspection_digitizer", QT_TRANSLATE_NOOP("EditorRowLists", "Digitizer"), true},
    {"inspection_menus", QT_TRANSLATE_NOOP("EditorRowLists", "Menus"), false},
    {"inspection_customFocalLawsFilename", QT_TRANSLATE_NOOP("EditorRowLists", "Custom focal laws"), false},
    {"inspection_gpio", QT_TRANSLATE_NOOP("EditorRowLists", "Inputs and outputs"), false},
    {"inspection_autofilenaming", QT_TRANSLATE_NOOP("EditorRowLists", "Automatic file naming"), false},
    {"inspection_reportinfo", kReportInfo, false},
    {"inspection_reportsettings", kReportSettings, false},
};
const GroupEntry kReportGroups[] = {
    {"inspection_reportinfo", kReportInfo, false},
    {"inspection_reportsettings", kReportSettings, false},
};
const GroupEntry kPartGroups[] = {
    {"part_properties", QT_TRANSLATE_NOOP("EditorRowLists", "Properties"), true},
    {"part_id", kIdentification, true},
    {"part_weld", QT_TRANSLATE_NOOP("EditorRowLists", "Weld"), true},
    {"part_calblock", QT_TRANSLATE_NOOP("EditorRowLists", "Calibration block"), false},
};
const GroupEntry kProbeGroups[] = {
    {"probe_identifiers", kIdentification, true},
    {"probe_settings", kSettings, true},
    {"probe_advanced", kAdvancedSettings, false},
};
// Group names follow no fixed pattern: the last one is "wedge_advsettings" here but
// "probe_advanced" in the probe table. Copy them exactly instead of deriving them.
const GroupEntry kWedgeGroups[] = {
    {"wedge_identifiers", kIdentification, true},
    {"wedge_settings", kSettings, true},
    {"wedge_advsettings", kAdvancedSettings, false},
};
// All sixteen groups are registered for every scan, whatever the scan uses. Two names, "tfm" and
// "smc", have no "scan_" prefix, so code must not rely on one.
const GroupEntry kScanGroups[] = {
    {"scan_gain", QT_TRANSLATE_NOOP("EditorRowLists", "Gain"), true},
    {"scan_acqarea", QT_TRANSLATE_NOOP("EditorRowLists", "Acquisition area"), true},
    {"scan_focusing", QT_TRANSLATE_NOOP("EditorRowLists", "Focusing"), false},
    {"tfm", QT_TRANSLATE_NOOP("EditorRowLists", "TFM"), false},
    {"smc", QT_TRANSLATE_NOOP("EditorRowLists", "SMC"), false},
    {"scan_tx", QT_TRANSLATE_NOOP("EditorRowLists", "Transmission"), true},
    {"scan_rx", QT_TRANSLATE_NOOP("EditorRowLists", "Reception"), true},
    {"scan_probeconnect", QT_TRANSLATE_NOOP("EditorRowLists", "Probe connection"), false},
    {"scan_elements", QT_TRANSLATE_NOOP("EditorRowLists", "Elements"), false},
    {"scan_stats", kStatistics, false},
    {"scan_tofd", QT_TRANSLATE_NOOP("EditorRowLists", "TOFD"), true},
    {"scan_straightening", QT_TRANSLATE_NOOP("EditorRowLists", "Straightening"), false},
    {"scan_lwremoval", QT_TRANSLATE_NOOP("EditorRowLists", "Lateral wave removal"), false},
    {"scan_dgsoptions", QT_TRANSLATE_NOOP("EditorRowLists", "DGS options"), false},
    {"scan_dacoptions", QT_TRANSLATE_NOOP("EditorRowLists", "DAC options"), false},
    {"scan_tcgoptions", QT_TRANSLATE_NOOP("EditorRowLists", "TCG options"), false},
};
// The statistics group starts expanded here and collapsed for a scan: the tables share the
// caption, not the state.
const GroupEntry kEncodersGroups[] = {
    {"encoder_scanaxis", QT_TRANSLATE_NOOP("EditorRowLists", "Scan axis"), true},
    {"encoder_indexaxis", QT_TRANSLATE_NOOP("EditorRowLists", "Index axis"), true},
    {"encoder_stats", kStatistics, true},
};
// A table even for one entry, because sectionRows takes its groups as an array.
const GroupEntry kMeasuresGroups[] = {
    {"measures_annotations", QT_TRANSLATE_NOOP("EditorRowLists", "Annotations"), false},
};
const GroupEntry kPreferencesGroups[] = {
    {"preference_files", QT_TRANSLATE_NOOP("EditorRowLists", "Files"), false},
    {"preference_display", kDisplay, false},
    {"preference_system", kSystem, true},
    {"preference_network", QT_TRANSLATE_NOOP("EditorRowLists", "Network"), false},
    {"preference_support", QT_TRANSLATE_NOOP("EditorRowLists", "Support"), false},
};
// Two entries of kPreferencesGroups with the same values. Both tables serve the "preferences"
// section, so keep them in step.
const GroupEntry kDisplayPreferencesGroups[] = {
    {"preference_display", kDisplay, false},
    {"preference_system", kSystem, true},
};
// Kept as a single entry because the other geometry groups are numbered and made in a loop.
const GroupEntry kGeometryEncoderAreaGroup = {"geometry_encarea", QT_TRANSLATE_NOOP("EditorRowLists", "Encoded area"),
                                              true};
// The wedge positions of the probes an instrument may hold, counted from 0
// in the names and from 1 in the captions.
constexpr int kWedgePositionGroups = 12;

template <size_t N>
void ensureGroups(const QString &fileId, const GroupEntry (&groups)[N])
{
    // N is deduced from the array, so adding an entry to a table needs no other change. Entries
    // are registered in table order.
    for (const GroupEntry &group : groups)
        ensureParamListEntry(fileId, QLatin1String(group.name),
                             QCoreApplication::translate(kEditorContext, group.caption), group.expanded);
}

QString filePathOf(const QString &fileId)
{
    // For id "a" this gives "files/a", with no slash at the end; callers that go deeper add their
    // own.
    return QStringLiteral("files/") + fileId;
}

// The section's rows for the file, its groups made sure of first.
template <size_t N>
QStringList sectionRows(const QString &fileId, const GroupEntry (&groups)[N], const char *section,
                        const QString &marker = QString(), const QString &replacement = QString())
{
    ensureGroups(fileId, groups);
    // Sections without a marker use the defaults and pass two null strings.
    return menuSectionParamPaths(QLatin1String(section), filePathOf(fileId), marker, replacement);
}

// The open file that holds the node; throws as the lookup does.
const FileNode &fileOf(hmi::param::Param *node)
{
    // Returns a reference into the tree, not a copy, so it must not be kept after the file is
    // closed. The callers take the lock before they call.
    return *findFileNode(node);
}

} // namespace editorrowlistsdetail

using namespace editorrowlistsdetail;

QStringList inspectionParamList(const QString &fileId)
{
    // Held over both the registration and the reading of the section, so no other holder of the
    // lock can change the tree between the two steps.
    hmi::param::ParamLocker locker;
    return sectionRows(fileId, kInspectionGroups, "inspection");
}

QStringList reportOptionsParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    // Registers only the two report groups, without the rest of the inspection groups.
    return sectionRows(fileId, kReportGroups, "report");
}

QStringList partParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    // The replacement is built from the id alone, for example "files/a/config/part", so no node is
    // looked up for it.
    return sectionRows(fileId, kPartGroups, "part", QStringLiteral("%PART%"),
                       filePathOf(fileId) + QStringLiteral("/config/part"));
}

QStringList geometryParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    // Does for one entry what ensureGroups does for a table.
    ensureParamListEntry(fileId, QLatin1String(kGeometryEncoderAreaGroup.name),
                         QCoreApplication::translate(kEditorContext, kGeometryEncoderAreaGroup.caption),
                         kGeometryEncoderAreaGroup.expanded);
    // Runs for every position, however many probes the file has. The first pass registers
    // "geometry_wedge0" with the caption "Wedge position 1", the last "geometry_wedge11" with
    // "Wedge position 12".
    for (int n = 0; n < kWedgePositionGroups; ++n) {
        // The number goes in after the translation, so one source text covers all positions.
        ensureParamListEntry(fileId, QStringLiteral("geometry_wedge%1").arg(n),
                             QCoreApplication::translate(kEditorContext, "Wedge position %1").arg(n + 1), true);
    }
    return menuSectionParamPaths(QStringLiteral("geometry"), filePathOf(fileId), QString(), QString());
}

QStringList encodersParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    return sectionRows(fileId, kEncodersGroups, "encoders");
}

QStringList measuresParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    return sectionRows(fileId, kMeasuresGroups, "measures");
}

QStringList displayPreferencesParamList(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    // Reads the same section as preferencesParamList, but for the file the caller names and with
    // fewer groups registered.
    return sectionRows(fileId, kDisplayPreferencesGroups, "preferences");
}

QStringList preferencesParamList()
{
    hmi::param::ParamLocker locker;
    // The caller gives no file, so the groups are registered for the first file node and the paths
    // start with its id.
    return sectionRows(firstFileNode()->objectName(), kPreferencesGroups, "preferences");
}

QStringList probeParamList(hmi::param::Param *probe)
{
    hmi::param::ParamLocker locker;
    // The node itself tells which file it belongs to, so the caller cannot pass a file id that
    // does not match the probe.
    const FileNode &file = fileOf(probe);
    ensureGroups(file.objectName(), kProbeGroups);
    // Each marker is replaced by the path of this very probe, so the same section serves every
    // probe of the file.
    return menuSectionParamPaths(QStringLiteral("probe"), filePathOf(file.objectName()), QStringLiteral("%PROBE%"),
                                 probe->path());
}

// Takes the probe, not the wedge, and makes the wedge's path as text: a probe at "files/a/p" whose
// wedge list is named "w" gives "files/a/p/w/#0".
QStringList wedgeParamList(hmi::param::Param *probe)
{
    hmi::param::ParamLocker locker;
    const FileNode &file = fileOf(probe);
    // The list's name is needed for the path, hence the check of the type. It comes before
    // ensureGroups, so a node of another type throws without registering a group.
    auto *config = dynamic_cast<ProbeConfig *>(probe);
    if (!config) {
        throw HException(
            QCoreApplication::translate(kEditorContext, "%1 is no probe: it has no wedge rows").arg(probe->path()),
            HException::Internal);
    }
    // The first wedge's path, whether the probe has a wedge or not.
    const QString wedge = probe->path() + QLatin1Char('/') + config->wedgeList()->objectName() + QStringLiteral("/#0");
    ensureGroups(file.objectName(), kWedgeGroups);
    return menuSectionParamPaths(QStringLiteral("wedge"), filePathOf(file.objectName()), QStringLiteral("%WEDGE%"),
                                 wedge);
}

// Needs only the node's file and path, so the type is not checked here as it is in wedgeParamList.
QStringList scanParamList(hmi::param::Param *scan)
{
    hmi::param::ParamLocker locker;
    const FileNode &file = fileOf(scan);
    // The group names hold no scan id, so all scans of a file share the same entries.
    ensureGroups(file.objectName(), kScanGroups);
    return menuSectionParamPaths(QStringLiteral("scan"), filePathOf(file.objectName()), QStringLiteral("%SCAN%"),
                                 scan->path());
}

} // namespace gui
} // namespace hmi
