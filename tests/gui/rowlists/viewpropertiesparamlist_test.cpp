// The rows of the view tab: the "view" section, then the sections of the
// view's class, and the file row of the data views.
#include "gui/rowlists/viewpropertiesparamlist.h"

#include "config/configflags.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "common/loggedtext.h"
#include "rowlistfiles.h"

#include <vector>

using namespace hmi::gui;

namespace {

// The expected lists are put together from section() and exportRow() in the order in which the
// view tab shows them. Both helpers write paths under the first file, so the views of these tests
// have to be added there.
class ViewPropertiesParamListTest : public RowListFilesTest
{
protected:
    QStringList section(const char *name, const QString &viewPath) const
    {
        return menuSectionParamPaths(QLatin1String(name), QStringLiteral("files/") + firstId, QStringLiteral("%VIEW%"),
                                     viewPath);
    }
    QString exportRow() const { return QStringLiteral("files/") + firstId + QLatin1String(viewDataExportRowTail); }

    // The flag stays as set until the next call, so a test that depends on it sets it for each
    // case, false included.
    static void setAcquisitionData(const QString &id, bool held)
    {
        hmi::param::ParamLocker locker;
        file(id)->configRoot()->acquisitionDataFlag()->setValue(held);
        hmi::param::ParamSys::commitOrRejectPending();
    }
};

// Has to match the start of the logged warning. If the wording changed, the tests that expect no
// warning would still pass; the unknown view test, which expects exactly one, would show it.
const char *const kViewWarning = "The view properties of";

TEST_F(ViewPropertiesParamListTest, eachViewGetsTheSectionsOfItsClassAndType)
{
    KindTaggedNode *beams = scan(firstId, 0);
    // Becomes the file's third scan, as openFile() has already made two of the ordinary type.
    KindTaggedNode *fmc = appendScan(firstId, FmcScanKind);
    struct Case
    {
        const char *what;
        // The views of earlier cases stay in the file, so each case needs a key of its own.
        const char *key;
        int viewType; // -1 for a 3-D view
        KindTaggedNode *shown;
        bool acquisitionData;
        // The order counts, because string lists are compared element by element: "+" stands
        // between view2dtop and the sections after it.
        std::vector<const char *> sections; // "+" is the file row
    };
    // The two full-matrix cases differ in the flag alone. With false the view gets view, view2dtop
    // and view2dbottom; with true the file row and view_ascan come in between. The last case has
    // the flag false again and still expects the file row, since no scan is shown.
    const Case cases[] = {
        {"a 3-D view", "v3d", -1, nullptr, false, {"view", "view3d"}},
        {"an A-scan", "ascan", AScanViewType, beams, false, {"view", "view2dtop", "+", "view_ascan", "view2dbottom"}},
        {"a view type without the file row",
         "bscan",
         SecondMetalPathViewType,
         beams,
         false,
         {"view", "view2dtop", "view2dbottom"}},
        {"a C-scan: the file row, no A-scan rows",
         "cscan",
         CScanViewType,
         beams,
         false,
         {"view", "view2dtop", "+", "view2dbottom"}},
        {"an A-scan-like view of a full-matrix scan without data",
         "fmcEmpty",
         SceneRequestCViewType,
         fmc,
         false,
         {"view", "view2dtop", "view2dbottom"}},
        {"the same view once the file holds data",
         "fmcData",
         SceneRequestCViewType,
         fmc,
         true,
         {"view", "view2dtop", "+", "view_ascan", "view2dbottom"}},
        {"a view of no scan counts as showing data",
         "noScan",
         TopViewType,
         nullptr,
         false,
         {"view", "view2dtop", "+", "view2dbottom"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setAcquisitionData(firstId, c.acquisitionData);
        const QString key = QLatin1String(c.key);
        // The sign is tested first because addDataView converts the type to unsigned, where -1
        // would turn into a huge view type.
        const QString viewPath =
            c.viewType < 0 ? add3dView(firstId, key)->path() : addDataView(firstId, key, c.viewType, c.shown)->path();
        QStringList expected;
        // The names are compared as QLatin1String, since comparing the plain pointers would
        // compare addresses and not text.
        for (const char *name : c.sections)
            expected += QLatin1String(name) == QLatin1String("+") ? QStringList{exportRow()} : section(name, viewPath);
        QStringList rows;
        // The rows leave the closure by reference because loggedText returns the log text.
        const std::string log = loggedText(3, [&] { rows = viewPropertiesParamList(firstId, key); });
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(occurrences(log, kViewWarning), 0) << log;
    }
}

TEST_F(ViewPropertiesParamListTest, theViewGroupsAreMadeOnceWithTheirDefaults)
{
    addDataView(firstId, QStringLiteral("ascan"), AScanViewType, scan(firstId, 0));
    const QStringList once = viewPropertiesParamList(firstId, QStringLiteral("ascan"));
    const struct
    {
        const char *name;
        bool expanded;
    } groups[] = {{"view_data_extraction", true}, {"view_overlays", true},
                  {"view_rulers", false},         {"view_palette_properties", true},
                  {"view_scroll_zoom", true},     {"view_graph_option", true},
                  {"view_display", true},         {"view_beams", true},
                  {"view_measurements", true},    {"view_references", true}};
    int count = 0;
    {
        hmi::param::ParamLocker locker;
        count = file(firstId)->misc()->childCount();
    }
    // Equals the number of groups in the table above, so the first build of a view's rows in a new
    // file leaves these entries under "misc" and no others.
    EXPECT_EQ(count, 10);
    for (const auto &group : groups) {
        MenuGroupEntry *made = entry(firstId, QLatin1String(group.name));
        ASSERT_TRUE(made) << group.name;
        hmi::param::ParamLocker locker;
        EXPECT_EQ(made->value(), group.expanded) << group.name;
        EXPECT_FALSE(made->caption().isEmpty());
    }
    EXPECT_EQ(viewPropertiesParamList(firstId, QStringLiteral("ascan")), once);
    hmi::param::ParamLocker locker;
    // An entry made a second time would raise the count above 10 even if the returned rows were
    // equal.
    EXPECT_EQ(file(firstId)->misc()->childCount(), count);
}

// An unknown view is not an error for the caller: the "view" section still comes back, without the
// 2-D or 3-D sections and without the file row.
TEST_F(ViewPropertiesParamListTest, anUnknownViewOrFileGivesTheViewRowsAndOneWarning)
{
    const struct
    {
        const char *what;
        QString fileId;
        QString key;
    } cases[] = {
        {"a view key that the file does not have", firstId, QStringLiteral("nosuchview")},
        {"a file id that names no open file", QStringLiteral("nosuchfile"), QStringLiteral("ascan")},
    };
    // Gives the first file a view with the key of the second case, so that case fails on its file
    // id and not because the key exists nowhere.
    addDataView(firstId, QStringLiteral("ascan"), AScanViewType, scan(firstId, 0));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        const std::string log = loggedText(3, [&] { rows = viewPropertiesParamList(c.fileId, c.key); });
        // The id is put into the paths as given, so the second case expects rows under
        // "files/nosuchfile" although no such file is open.
        EXPECT_EQ(
            rows,
            menuSectionParamPaths(QStringLiteral("view"), QStringLiteral("files/") + c.fileId, QString(), QString()));
        EXPECT_FALSE(rows.isEmpty());
        EXPECT_EQ(occurrences(log, kViewWarning), 1) << log;
        // The warning has to name the key that was asked for, so that the log tells which view was
        // missing.
        EXPECT_NE(log.find(c.key.toStdString()), std::string::npos) << log;
    }
}

} // namespace
