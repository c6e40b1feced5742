// The editors' row lists: each builder's section with its replacements, and
// the group entries it makes sure of, with their captions and defaults.
#include "gui/rowlists/editorrowlists.h"

#include "gui/menudefinition/applicationmenudefinition.h"

#include "config/probe/partgeometryboundlist.h"
#include "param/core/paramsys.h"

#include "rowlistfiles.h"

#include <functional>
#include <vector>

using namespace hmi::gui;

namespace {

// The name is the entry's name directly under the file's "misc" node, and expanded is the value
// that a newly made entry must hold.
struct Group
{
    const char *name;
    bool expanded;
};

// One row of the table that three tests run through: the call to make, the file whose "misc" node
// receives the entries, and the arguments with which menuSectionParamPaths must give the same
// rows. An entry that is made but missing from groups does not fail a test by itself.
struct BuilderCase
{
    const char *builder;
    std::function<QStringList()> build;
    QString fileId;
    const char *section;
    QString marker;
    QString replacement;
    std::vector<Group> groups;
    // The builder makes sure of every group that its section shows.
    bool coversSection = true;
};

// The tests compare a builder's rows with a direct expansion of the menu section, then look at the
// entries left under "misc". The builders therefore have to run before anything reads an entry or
// a caption.
class EditorRowListsTest : public RowListFilesTest
{
protected:
    // Looks the nodes up anew on each call, so the closures hold pointers into the files that are
    // open at that moment. A table must not be used after its probe or scan has gone.
    std::vector<BuilderCase> builderCases()
    {
        // Index 1 is the second of the file's two probes. A builder that fell back to the first
        // probe would give other paths and fail the comparison. The scan is the second one of the
        // second file for the same reason.
        ProbeConfig *secondProbe = probe(firstId, 1);
        KindTaggedNode *secondScan = scan(secondId, 1);
        // A local copy, so that the closures capture the id by value and not the fixture through
        // this.
        const QString first = firstId;
        // The path is put together as text from the list's name and "#0", the position in the
        // list, so it can be written without asking for a wedge element.
        const QString wedge =
            secondProbe->path() + QLatin1Char('/') + secondProbe->wedgeList()->objectName() + QStringLiteral("/#0");
        // The geometry case expects 13 groups, all expanded: the one given here and the twelve
        // wedge positions added by the loop below.
        std::vector<Group> geometry = {{"geometry_encarea", true}};
        static const char *const wedgeGroups[] = {"geometry_wedge0", "geometry_wedge1",  "geometry_wedge2",
                                                  "geometry_wedge3", "geometry_wedge4",  "geometry_wedge5",
                                                  "geometry_wedge6", "geometry_wedge7",  "geometry_wedge8",
                                                  "geometry_wedge9", "geometry_wedge10", "geometry_wedge11"};
        for (const char *name : wedgeGroups)
            geometry.push_back({name, true});
        // Two builders share the "preferences" section but not the entries:
        // displayPreferencesParamList answers for two of its groups, preferencesParamList for
        // five. The latter takes no file, and its rows are expected under the first one.
        return {
            {"inspectionParamList",
             [first] { return inspectionParamList(first); },
             first,
             "inspection",
             {},
             {},
             {{"inspection_digitizer", true},
              {"inspection_menus", false},
              {"inspection_customFocalLawsFilename", false},
              {"inspection_gpio", false},
              {"inspection_autofilenaming", false},
              {"inspection_reportinfo", false},
              {"inspection_reportsettings", false}}},
            {"reportOptionsParamList",
             [first] { return reportOptionsParamList(first); },
             first,
             "report",
             {},
             {},
             {{"inspection_reportinfo", false}, {"inspection_reportsettings", false}}},
            {"partParamList",
             [first] { return partParamList(first); },
             first,
             "part",
             QStringLiteral("%PART%"),
             QStringLiteral("files/") + first + QStringLiteral("/config/part"),
             {{"part_properties", true}, {"part_id", true}, {"part_weld", true}, {"part_calblock", false}}},
            {"geometryParamList", [first] { return geometryParamList(first); }, first, "geometry", {}, {}, geometry},
            {"encodersParamList",
             [first] { return encodersParamList(first); },
             first,
             "encoders",
             {},
             {},
             {{"encoder_scanaxis", true}, {"encoder_indexaxis", true}, {"encoder_stats", true}}},
            {"measuresParamList",
             [first] { return measuresParamList(first); },
             first,
             "measures",
             {},
             {},
             {{"measures_annotations", false}}},
            {"displayPreferencesParamList",
             [first] { return displayPreferencesParamList(first); },
             first,
             "preferences",
             {},
             {},
             {{"preference_display", false}, {"preference_system", true}},
             false},
            {"preferencesParamList",
             [] { return preferencesParamList(); },
             first,
             "preferences",
             {},
             {},
             {{"preference_files", false},
              {"preference_display", false},
              {"preference_system", true},
              {"preference_network", false},
              {"preference_support", false}}},
            {"probeParamList",
             [secondProbe] { return probeParamList(secondProbe); },
             first,
             "probe",
             QStringLiteral("%PROBE%"),
             secondProbe->path(),
             {{"probe_identifiers", true}, {"probe_settings", true}, {"probe_advanced", false}}},
            {"wedgeParamList",
             [secondProbe] { return wedgeParamList(secondProbe); },
             first,
             "wedge",
             QStringLiteral("%WEDGE%"),
             wedge,
             {{"wedge_identifiers", true}, {"wedge_settings", true}, {"wedge_advsettings", false}}},
            {"scanParamList",
             [secondScan] { return scanParamList(secondScan); },
             secondId,
             "scan",
             QStringLiteral("%SCAN%"),
             secondScan->path(),
             {{"scan_gain", true},
              {"scan_acqarea", true},
              {"scan_focusing", false},
              {"tfm", false},
              {"smc", false},
              {"scan_tx", true},
              {"scan_rx", true},
              {"scan_probeconnect", false},
              {"scan_elements", false},
              {"scan_stats", false},
              {"scan_tofd", true},
              {"scan_straightening", false},
              {"scan_lwremoval", false},
              {"scan_dgsoptions", false},
              {"scan_dacoptions", false},
              {"scan_tcgoptions", false}}},
        };
    }

    // The entry has to exist already, because entry() gives null for a name that it does not find
    // and the result is used directly.
    QString caption(const QString &id, const char *name) { return entry(id, QLatin1String(name))->caption(); }
};

// The expected rows come from the same section expansion that the table describes, so the test
// pins down which section, file and replacement a builder uses and not the wording of the menu
// definition.
TEST_F(EditorRowListsTest, eachBuilderExpandsItsSectionAfterMakingSureOfItsGroups)
{
    for (const BuilderCase &c : builderCases()) {
        SCOPED_TRACE(c.builder);
        // Each builder starts from a file without group entries.
        for (const QString &id : {firstId, secondId}) {
            // The clearing has a scope of its own, so the lock is released before the builder
            // runs. Without the clearing, preference_display left by one case would hide that
            // preferencesParamList failed to make it.
            hmi::param::ParamLocker locker;
            hmi::param::ParamList *misc = file(id)->misc();
            misc->takeSnapshot();
            // Removing a child moves the later ones down, so the loop takes index 0 until none is
            // left. Counting an index upwards would skip every second child.
            while (misc->childCount() > 0)
                misc->remove(misc->childAt(0));
            misc->commitStructure();
        }
        const QStringList rows = c.build();
        const QString filePath = QStringLiteral("files/") + c.fileId;
        EXPECT_EQ(rows, menuSectionParamPaths(QLatin1String(c.section), filePath, c.marker, c.replacement));
        // Two empty lists would pass the comparison above, for instance when the section name
        // matches nothing.
        EXPECT_FALSE(rows.isEmpty());
        // A marker that the table and the builder both leave unreplaced gives equal lists too, so
        // a remaining percent sign is looked for separately.
        for (const QString &row : rows)
            EXPECT_FALSE(row.contains(QLatin1Char('%'))) << qPrintable(row);
        for (const Group &group : c.groups) {
            const hmi::gui::MenuGroupEntry *made = entry(c.fileId, QLatin1String(group.name));
            // A missing entry ends the whole test here, later builders included, because the lines
            // below use the pointer.
            ASSERT_TRUE(made) << group.name;
            hmi::param::ParamLocker locker;
            EXPECT_EQ(made->value(), group.expanded) << group.name;
            EXPECT_FALSE(made->caption().isEmpty()) << group.name;
        }
        // Every group row of the list names an entry that the builder made.
        const QString groupPrefix = filePath + QStringLiteral("/misc/");
        // The row is a copy, since a leading ">" has to come off before it is a path:
        // ">files/F/misc/x" becomes "files/F/misc/x".
        for (QString row : rows) {
            if (row.startsWith(QLatin1Char('>')))
                row.remove(0, 1);
            // The display preferences case is left out: its section also shows groups that this
            // builder does not make, and after the clearing those rows name no entry.
            if (c.coversSection && row.startsWith(groupPrefix)) {
                hmi::param::ParamLocker locker;
                EXPECT_TRUE(hmi::param::ParamSys::findByPath(row)) << qPrintable(row);
            }
        }
    }
}

TEST_F(EditorRowListsTest, groupsOfOneTitleShareTheirCaptionAndWedgePositionsCountFromOne)
{
    // Run for the entries that they leave behind; the returned rows do not matter here. The scan
    // builder works on the second file, which is why scan_stats is read from there below.
    for (const BuilderCase &c : builderCases())
        c.build();
    const QString id = firstId;
    EXPECT_EQ(caption(id, "part_id"), caption(id, "probe_identifiers"));
    EXPECT_EQ(caption(id, "part_id"), caption(id, "wedge_identifiers"));
    EXPECT_EQ(caption(id, "probe_settings"), caption(id, "wedge_settings"));
    EXPECT_EQ(caption(id, "probe_advanced"), caption(id, "wedge_advsettings"));
    EXPECT_EQ(caption(secondId, "scan_stats"), caption(id, "encoder_stats"));
    // Guards the equalities above, which would also hold if all groups had one and the same
    // caption.
    EXPECT_NE(caption(id, "part_id"), caption(id, "probe_settings"));
    for (int n = 0; n < 12; ++n) {
        const QString wedgeCaption = entry(id, QStringLiteral("geometry_wedge%1").arg(n))->caption();
        // The names count from 0 and the captions from 1: geometry_wedge0 ends in " 1" and
        // geometry_wedge11 in " 12". The space belongs to the check, as a caption ending in " 11"
        // also ends in "1" but not in " 1".
        EXPECT_TRUE(wedgeCaption.endsWith(QStringLiteral(" %1").arg(n + 1))) << qPrintable(wedgeCaption);
    }
}

TEST_F(EditorRowListsTest, buildingTwiceCreatesTheEntriesOnceAndGivesEqualLists)
{
    // Nothing is cleared between the cases, so later ones on the same file meet entries, and
    // changed states, that earlier ones left.
    for (const BuilderCase &c : builderCases()) {
        SCOPED_TRACE(c.builder);
        const QStringList once = c.build();
        QList<hmi::param::Param *> entries;
        {
            hmi::param::ParamLocker locker;
            // Keeps the pointers in their order. Comparing them after the second build shows that
            // the entries are the same objects, which a comparison of names or counts would not.
            entries = file(c.fileId)->misc()->children();
        }
        // A user's collapse of a group survives the next build.
        auto *first = static_cast<hmi::gui::MenuGroupEntry *>(entries.value(0));
        // QList::value gives null for an empty list, so a builder that made no entry stops here.
        ASSERT_TRUE(first);
        {
            hmi::param::ParamLocker locker;
            first->setValue(!first->value());
            hmi::param::ParamSys::commitOrRejectPending();
        }
        // The state is read back after the commit and not assumed to be the opposite of the old
        // one, so the last check compares with what the entry really held before the second build.
        bool changed = false;
        {
            hmi::param::ParamLocker locker;
            changed = first->value();
        }
        // The rows must not depend on the state of a group: a collapsed one still lists the same
        // rows.
        EXPECT_EQ(c.build(), once);
        hmi::param::ParamLocker locker;
        // file() takes the lock again while this scope holds it, so the test relies on a lock that
        // one thread can nest.
        EXPECT_EQ(file(c.fileId)->misc()->children(), entries);
        EXPECT_EQ(first->value(), changed);
    }
}

TEST_F(EditorRowListsTest, aScanOfTheSecondFileHasItsRowsUnderThatFile)
{
    KindTaggedNode *shown = scan(secondId, 1);
    const QString filePrefix = QStringLiteral("files/") + secondId + QLatin1Char('/');
    int scanRows = 0;
    // Drops the leading separator, "/files/F/..." becoming "files/F/...", so that scan rows and
    // file rows can be compared in one form.
    const QString scanPrefix = shown->path().mid(1) + QLatin1Char('/');
    for (QString row : scanParamList(shown)) {
        // Node paths start at the root's separator, file rows at "files".
        if (row.startsWith(QLatin1Char('>')))
            row.remove(0, 1);
        // Comes after the removal of ">", because a row may carry both, as in ">/files/F/...", and
        // the separator is only then in front.
        if (row.startsWith(QLatin1Char('/')))
            row.remove(0, 1);
        EXPECT_TRUE(row.startsWith(filePrefix)) << qPrintable(row);
        EXPECT_FALSE(row.contains(QStringLiteral("%PROBE%"))) << qPrintable(row);
        if (row.startsWith(scanPrefix))
            ++scanRows;
    }
    EXPECT_GT(scanRows, 0);
    // The two scans need different paths, or the count above could not tell the second scan's rows
    // from the first one's.
    EXPECT_NE(shown->path(), scan(secondId, 0)->path());
}

TEST_F(EditorRowListsTest, aProbeWithoutWedgesGetsEveryWedgeRowUntagged)
{
    ProbeConfig *bare = probe(firstId, 1);
    QString wedgePath;
    {
        hmi::param::ParamLocker locker;
        PartGeometryBoundList *wedges = bare->wedgeList();
        // Taken before the list is emptied. It stays usable as text afterwards, although "#0" then
        // names no element.
        wedgePath = bare->path() + QLatin1Char('/') + wedges->objectName() + QStringLiteral("/#0");
        while (wedges->count() > 0)
            wedges->remove(wedges->childAt(0));
        hmi::param::ParamSys::commitOrRejectPending();
        // The test means nothing if the removal was not accepted, so it stops unless the list is
        // really empty.
        ASSERT_EQ(wedges->count(), 0);
    }
    const QStringList rows = wedgeParamList(bare);
    EXPECT_EQ(rows,
              menuSectionParamPaths(QStringLiteral("wedge"), QStringLiteral("files/") + firstId,
                                    QStringLiteral("%WEDGE%"), wedgePath));
    int wedgeRows = 0;
    for (QString row : rows) {
        if (row.startsWith(QLatin1Char('>')))
            row.remove(0, 1);
        // Rows of the file and its groups may well name existing nodes; just those below the wedge
        // path have to lead nowhere.
        if (!row.startsWith(wedgePath))
            continue;
        ++wedgeRows;
        hmi::param::ParamLocker locker;
        EXPECT_FALSE(hmi::param::ParamSys::findByPath(row)) << qPrintable(row);
    }
    // Without this the test would pass if no row lay below the wedge path and the loop had checked
    // nothing.
    EXPECT_GT(wedgeRows, 0);
}

TEST_F(EditorRowListsTest, theGeometryListAlwaysHasTwelveWedgePositionGroups)
{
    const QStringList rows = geometryParamList(firstId);
    const QString groupPrefix = QStringLiteral("files/") + firstId + QStringLiteral("/misc/geometry_wedge");
    int groups = 0;
    for (int n = 0; n < 12; ++n) {
        const QString row = groupPrefix + QString::number(n) + QStringLiteral("/@");
        EXPECT_TRUE(rows.contains(row)) << qPrintable(row);
        // All twelve rows being present and the sum being 12 together mean that no group row
        // occurs twice.
        groups += rows.count(row);
        EXPECT_TRUE(entry(firstId, QStringLiteral("geometry_wedge%1").arg(n)));
    }
    EXPECT_EQ(groups, 12);
    // The file has two probes: rows of the third wedge position name no node.
    int absent = 0;
    hmi::param::ParamLocker locker;
    for (QString row : rows) {
        if (row.startsWith(QLatin1Char('>')))
            row.remove(0, 1);
        // The wedge groups' own rows are passed over, since their entries exist for all twelve
        // positions whatever the number of probes.
        if (!row.startsWith(groupPrefix) && !hmi::param::ParamSys::findByPath(row))
            ++absent;
    }
    EXPECT_GT(absent, 0);
}

TEST_F(EditorRowListsTest, aNodeOutsideEveryOpenFileAndNoOpenFileThrow)
{
    hmi::param::Param *outside = nullptr;
    {
        hmi::param::ParamLocker locker;
        // A child of the root itself, so no file is among its parents and the builders cannot
        // derive a file from it.
        outside = new hmi::param::Param(hmi::param::ParamSys::root(), QStringLiteral("outside"));
    }
    EXPECT_THROW(probeParamList(outside), HException);
    EXPECT_THROW(scanParamList(outside), HException);
    // This node does lie in an open file, but it is a scan and not a probe, and the wedge builder
    // must refuse it as well.
    EXPECT_THROW(wedgeParamList(scan(firstId, 0)), HException);
    {
        hmi::param::ParamLocker locker;
        delete outside;
        // Closing the files comes last: from here on firstId and secondId name nothing, and file()
        // would have no node to give.
        fileList()->takeSnapshot();
        while (fileList()->childCount() > 0)
            fileList()->remove(fileList()->childAt(0));
        fileList()->commitStructure();
    }
    EXPECT_THROW(preferencesParamList(), HException);
}

} // namespace
