// The shipped menu definition ":/menudefinition.txt": its sections and rows,
// the orders its expansions give, and the nodes its rows name in a file
// whose configuration the program's own classes built.
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/ensureparamlistentry.h"
#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "config/configroot.h"
#include "config/filters/filtergroup.h"
#include "config/part/partconfig.h"
#include "config/part/weldtypeleaf.h"
#include "config/preferences.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/weldtype.h"

#include "common/paramtreefixture.h"
#include "common/qtprinters.h"
#include "document/testlocaldevice.h"
#include "menurowtexts.h"

#include "common/probewedge.h"
#include "shippedmenutable.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

#include <map>

using hmi::gui::applicationMenuDefinition;
using hmi::gui::MenuRow;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

const QString kResource = QStringLiteral(":/menudefinition.txt");

QStringList expanded(const QString &section, const QString &file, const QString &marker = QString(),
                     const QString &replacement = QString())
{
    return menuRowTexts(applicationMenuDefinition().expandSection(section, file, marker, replacement));
}

// The rows that are not members of a group.
QStringList topRows(const QStringList &rows)
{
    QStringList top;
    for (const QString &row : rows) {
        if (!row.startsWith(QLatin1Char('>')))
            top << row;
    }
    return top;
}

class ShippedMenuDefinitionTest : public testing::Test
{
protected:
    void SetUp() override { hmi::gui::loadMenuDefinition(kResource); }
};

TEST_F(ShippedMenuDefinitionTest, theResourceHoldsExactlyTheSectionsAndRowsOfTheEditors)
{
    QStringList names;
    int rowCount = 0;
    for (const ShippedMenuSection &section : shippedMenuSections()) {
        names << section.name;
        rowCount += section.rows.size();
        EXPECT_EQ(menuRowTexts(applicationMenuDefinition().sectionRows(section.name)), section.rows)
            << qPrintable(section.name);
    }
    EXPECT_EQ(names.size(), 39);
    EXPECT_EQ(rowCount, 660);
    names.sort();
    EXPECT_EQ(applicationMenuDefinition().sectionNames(), names);
}

TEST_F(ShippedMenuDefinitionTest, expansionsGiveTheGroupsInTheOrderTheEditorsShowThem)
{
    const QString file = QStringLiteral("files/2");
    EXPECT_EQ(topRows(expanded(QStringLiteral("inspection"), file)),
              QStringList({"files/2/action/switchpaut/@", "files/2/misc/inspection_digitizer/@",
                           "files/2/misc/inspection_autofilenaming/@", "files/2/misc/inspection_reportinfo/@",
                           "files/2/misc/inspection_reportsettings/@", "files/2/misc/inspection_gpio/@",
                           "files/2/misc/inspection_menus/@", "files/2/misc/inspection_customFocalLawsFilename/@"}));

    QStringList geometry;
    for (int n = 0; n < 12; ++n)
        geometry << QStringLiteral("files/2/misc/geometry_wedge%1/@").arg(n);
    geometry << QStringLiteral("files/2/misc/geometry_encarea/@");
    const QStringList geometryRows = expanded(QStringLiteral("geometry"), file);
    EXPECT_EQ(topRows(geometryRows), geometry);
    EXPECT_EQ(geometryRows.at(1), QStringLiteral(">files/2/config/probes/#0/wedgePos/masterProbeName/@ LOCKABLE"));

    // Both wedge sections end with the same two included groups.
    const QString wedge = QStringLiteral("files/2/config/probes/p/wedges/#0");
    const QStringList wedgeRows = expanded(QStringLiteral("wedge"), file, QStringLiteral("%WEDGE%"), wedge);
    const QStringList wizardRows =
        expanded(QStringLiteral("inspectionWizard_wedge"), file, QStringLiteral("%WEDGE%"), wedge);
    const QString settingsHeader = QStringLiteral("files/2/misc/wedge_settings/@");
    ASSERT_TRUE(wedgeRows.contains(settingsHeader));
    ASSERT_TRUE(wizardRows.contains(settingsHeader));
    const QStringList shared = wizardRows.mid(wizardRows.indexOf(settingsHeader));
    EXPECT_EQ(shared.size(), 2 + 5 + 11);
    EXPECT_EQ(wedgeRows.mid(wedgeRows.indexOf(settingsHeader), shared.size()), shared);
    EXPECT_EQ(shared.last(), QStringLiteral(">") + wedge + QStringLiteral("/probeInset/@ LOCKABLE HIDEABLE"));

    const QStringList report = expanded(QStringLiteral("report"), file);
    EXPECT_EQ(
        report.mid(0, 2),
        QStringList({"files/2/misc/inspection_reportinfo/@", ">files/2/config/inspection/jobCustomerName/@ LOCKABLE"}));

    // Rows of the first file and of the preferences name the same nodes for
    // every file.
    EXPECT_EQ(expanded(QStringLiteral("preferences"), QStringLiteral("files/0")).filter(QStringLiteral("prefs/")),
              expanded(QStringLiteral("preferences"), file).filter(QStringLiteral("prefs/")));
    EXPECT_EQ(expanded(QStringLiteral("preferences"), file).first(), QStringLiteral("files/#0/action/mediabrowser/@"));
}

// A file of two probes, two scans (the sector scan of a new configuration
// and a TFM scan), a 2-D view of the first scan and a 3-D view.
class ShippedMenuFileTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::gui::loadMenuDefinition(kResource);
        ASSERT_TRUE(folder.isValid());
        device.reset(new TestLocalDevice(root(), folder.path()));
        {
            ParamLocker locker;
            auto *profile = static_cast<hmi::param::HardwareEntry *>(TestLocalDevice::profiles()->childAt(0));
            profile->boards().setValue(4u);
            // Three device features, four GPIO outputs and six filter groups
            // of each channel kind, as many as the rows name.
            for (int i = 0; i < 3; ++i)
                profile->features().createElement(QStringLiteral("feature%1").arg(i), QString());
            for (int i = 0; i < 6; ++i) {
                new FilterGroup(&profile->groupA().features(), QStringLiteral("filters%1").arg(i));
                new FilterGroup(&profile->groupB().features(), QStringLiteral("filters%1").arg(i));
            }
        }
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        {
            ParamLocker locker;
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        ConfigRoot *config = file->configRoot();
        ParamLocker locker;
        config->probes()->append(QString());
        for (Param *probe : config->probes()->children())
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
        config->scans()->append(TfmScan::typeName());
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view2d"), DataViewParams::typeName()));
        view->setScan(static_cast<KindTaggedNode *>(config->scans()->childAt(0)));
        view2d = view;
        view3d = file->liveDataSource()->views()->createElement(QStringLiteral("view3d"), View3DParams::typeName());
    }

    void TearDown() override
    {
        destroyFileList();
        device.reset();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    // The part's weld of the type, and the second scan of the kind.
    void reshape(SevenWayChoiceD weldType, const QString &secondScanType)
    {
        {
            ParamLocker locker;
            static_cast<WeldTypeLeaf *>(file->configRoot()->part()->firstWeld()->child(QStringLiteral("weldtype")))
                ->setValue(weldType);
        }
        ParamLocker locker;
        ScanList *scans = file->configRoot()->scans();
        scans->replace(scans->childAt(1), secondScanType);
    }

    // What each marker stands for in the file; the view sections but
    // "view3d" show the 2-D view.
    QStringList replacements(const QString &marker, const QString &section) const
    {
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        QStringList paths;
        if (marker == QLatin1String("%PART%"))
            paths << config->part()->path();
        for (Param *probe : config->probes()->children()) {
            if (marker == QLatin1String("%PROBE%"))
                paths << probe->path();
            if (marker == QLatin1String("%WEDGE%"))
                paths << static_cast<ProbeConfig *>(probe)->wedgeList()->path() + QStringLiteral("/#0");
        }
        for (Param *scan : config->scans()->children()) {
            if (marker == QLatin1String("%SCAN%"))
                paths << scan->path();
        }
        if (marker == QLatin1String("%VIEW%"))
            paths << (section == QLatin1String("view3d") ? view3d : view2d)->path();
        return paths;
    }

    QTemporaryDir folder;
    std::unique_ptr<TestLocalDevice> device;
    FileNode *file = nullptr;
    Param *view2d = nullptr;
    Param *view3d = nullptr;
};

const QStringList kMarkers = {"%PART%", "%PROBE%", "%WEDGE%", "%SCAN%", "%VIEW%"};

// The rows that name no node of such a file, as "section: row", in section
// and row order: keys of the menu definition that the configuration does not
// have. The check keeps the list exact, so that a key that appears, or a row
// that stops resolving, shows.
const QStringList kUnresolvedRows = {
    // The preferences have no DGS report flag and no remote-access password.
    "inspection: prefs/dgsInfo/@",
    // No scan kind has a single beam angle or an image sensitivity.
    "inspectionWizard_lscan: %SCAN%/angle/@",
    "inspectionWizard_measures: %SCAN%/imageSensitivity/@",
    // No code makes the wizard's scan-type choice in the file's "misc" list.
    "inspectionWizard_scanType: %FILE%/misc/scanTypeSelect/@",
    // The inspection section has no annotation options group.
    "measures: %FILE%/config/inspection/annotationOptions/active/@",
    "measures: %FILE%/config/inspection/annotationOptions/tableSize/@",
    "preferences: prefs/remoteAccessPassword/@",
    "report: prefs/dgsInfo/@",
    // Members that no scan kind has under these keys (the scans hold several
    // members under provisional keys, such as "choiceSettingB").
    "scan: %SCAN%/transferLoss/@",
    "scan: %SCAN%/softwareGain/@",
    "scan: %SCAN%/autogainadjust/@",
    "scan: %SCAN%/refAmplitude/@",
    "scan: %SCAN%/angle/@",
    "scan: %SCAN%/delayOffset/@",
    "scan: %SCAN%/travelMode/@",
    "scan: %SCAN%/elementStep/@",
    "scan: %SCAN%/focusOffset/@",
    "scan: %SCAN%/tandemModeToggle/@",
    "scan: %SCAN%/tandemAutoFindAngle/@",
    "scan: %SCAN%/imageSensitivity/@",
    "scan: %SCAN%/baselineCorrection/@",
    "scan: %SCAN%/signalRectification/@",
    "scan: %SCAN%/rejectMode/@",
    "scan: %SCAN%/rejectThreshold/@",
    "scan: %SCAN%/smoothing/@",
    "scan: %SCAN%/contouringEnabled/@",
    "scan: %SCAN%/contouringDecayRate/@",
    "scan: %SCAN%/averaging/@",
    "scan: %SCAN%/nbPixelsIndexAxis/@",
    "scan: %SCAN%/nbPixelsDepthAxis/@",
    "scan: %SCAN%/amplitudeFidelity/@",
    "scan: %SCAN%/amplitudesPerBeam/@",
};

// Whether the row is left out of the check: action triggers are registered
// by the windows, and the wedge positions of probes the file does not have
// name no node.
bool isLeftOut(const QString &row, int probeCount)
{
    static const QRegularExpression probeIndex(QStringLiteral("/config/probes/#(\\d+)/"));
    const QRegularExpressionMatch probe = probeIndex.match(row);
    return row.startsWith(QLatin1String("%FILE%/action/")) || row.startsWith(QLatin1String("files/#0/action/"))
        || (probe.hasMatch() && probe.captured(1).toInt() >= probeCount);
}

// The group names of every header row of the definition.
QStringList groupNames()
{
    QStringList names;
    for (const QString &section : applicationMenuDefinition().sectionNames()) {
        for (const MenuRow &row : applicationMenuDefinition().sectionRows(section)) {
            if (row.text.startsWith(QLatin1Char('(')) && row.text.endsWith(QLatin1Char(')')))
                names << row.text.mid(1, row.text.size() - 2);
        }
    }
    names.removeDuplicates();
    return names;
}

TEST_F(ShippedMenuFileTest, everyRowOfAConfigurationMemberOrPreferenceNamesANodeOfTheFile)
{
    QString fileId;
    int probeCount = 0;
    {
        ParamLocker locker;
        fileId = file->path();
        probeCount = file->configRoot()->probes()->childCount();
    }
    ASSERT_EQ(probeCount, 2);
    // The entries of the header rows, as the editors make them.
    const QStringList groups = groupNames();
    EXPECT_EQ(groups.size(), 65);
    for (const QString &group : groups)
        hmi::gui::ensureParamListEntry(file->objectName(), group, group, true);
    // Each row of each section, as written with its markers, and
    // whether some expansion of it named a node. The bevels of the two weld
    // families and the scan kinds have members of their own: the file is
    // checked with each scan kind as its second scan, and a row counts when
    // one of them names its node.
    std::map<QString, QStringList> writtenRows;
    std::map<QString, std::vector<bool>> resolvedRows;
    const QString scanTypes[] = {BeamScan::typeName(),
                                 SecondaryTfmScan::typeName(),
                                 SettingsGroupBeta::typeName(),
                                 SettingsGroupAlpha::typeName(),
                                 TfmScan::typeName(),
                                 ScanTypeOmega::typeName(),
                                 FmcScan::typeName()};
    bool secondFamily = false;
    for (const QString &scanType : scanTypes) {
        reshape(secondFamily ? BetaXWeldType : AlphaWeldType, scanType);
        secondFamily = !secondFamily;
        for (const QString &section : applicationMenuDefinition().sectionNames()) {
            const QStringList written = hmi::gui::menuRowPaths(
                applicationMenuDefinition().expandSection(section, QStringLiteral("%FILE%"), QString(), QString()));
            writtenRows[section] = written;
            std::vector<bool> &resolved = resolvedRows[section];
            resolved.resize(size_t(written.size()), false);
            QString marker;
            for (const QString &candidate : kMarkers) {
                if (!written.filter(candidate).isEmpty()) {
                    EXPECT_TRUE(marker.isEmpty()) << qPrintable(section) << " uses two markers";
                    marker = candidate;
                }
            }
            const QStringList replacementPaths =
                marker.isEmpty() ? QStringList{QString()} : replacements(marker, section);
            ASSERT_FALSE(replacementPaths.isEmpty()) << qPrintable(section);
            for (const QString &replacement : replacementPaths) {
                const QStringList paths = hmi::gui::menuSectionParamPaths(section, fileId, marker, replacement);
                ASSERT_EQ(paths.size(), written.size());
                for (int i = 0; i < paths.size(); ++i) {
                    const QString path = paths.at(i).startsWith(QLatin1Char('>')) ? paths.at(i).mid(1) : paths.at(i);
                    if (hmi::param::ParamSys::findByPath(path))
                        resolved[size_t(i)] = true;
                }
            }
        }
    }
    QStringList unresolved;
    int checked = 0;
    for (const auto &entry : writtenRows) {
        for (int i = 0; i < entry.second.size(); ++i) {
            QString row = entry.second.at(i);
            if (row.startsWith(QLatin1Char('>')))
                row.remove(0, 1);
            if (isLeftOut(row, probeCount))
                continue;
            ++checked;
            if (!resolvedRows[entry.first][size_t(i)])
                unresolved << entry.first + QStringLiteral(": ") + row;
        }
    }
    EXPECT_GT(checked, 500);
    // Header rows clear the lockable and hideable bits of their entries.
    ParamLocker locker;
    for (const QString &group : groups) {
        Param *entry = file->misc()->findChild(group);
        ASSERT_NE(entry, nullptr) << qPrintable(group);
        EXPECT_EQ(entry->tag(), quint32(Param::MenuGroupEntryTag)) << qPrintable(group);
    }
    EXPECT_TRUE(unresolved == kUnresolvedRows) << "unresolved:\n" << qPrintable(unresolved.join(QLatin1Char('\n')));
}

} // namespace
