// The last step of reading a layout, as one table of contexts: the kind it
// decides, the files' scan counts and scan kinds, the items' scan ids and
// order, or the error it refuses the context with.
#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnormalisation.h"

#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"
#include "support/hexception.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Items of this type count as views and ask for a kind of scan; the summary item below stands for
// items that do not.
const QString kViewItem = QStringLiteral("HViewFrame");
const QString kSummaryItem = QStringLiteral("LayoutItemSummary");

// A short form of a layout item for the tables below. The rows fill it by position, so a field
// added in the middle would shift their values. -1 stands for no scan, no source and, as a file
// index, no file.
struct PaneItem
{
    QString type;
    int subtype = -1;
    int scan = -1;
    int fileIndex = 0;
    // Ids of the cursors that the item owns; the sources below refer to such ids, in this item or
    // in another.
    std::vector<int> cursors = {};
    int source = -1;
    int secondSource = -1;
    // Told apart in the expected order.
    QString name = QString();
};

// One sheet of a stack of panes, one per item; the item's name is its
// content's document type.
HLayoutDoc sheetOf(const std::vector<PaneItem> &panes)
{
    // A single item sits in the root itself, which is then a leaf. Several items each get a leaf
    // of their own under a stacked root, all with the extent 1.
    HLayoutDoc sheet;
    sheet.splitDescription.orientation = panes.size() > 1 ? LayoutDocSplit::Stacked : LayoutDocSplit::Leaf;
    for (const PaneItem &pane : panes) {
        LayoutDocSplit leaf;
        if (panes.size() > 1)
            sheet.splitDescription.children.emplace_back(leaf, 1);
        else
            leaf = sheet.splitDescription;
        LayoutDocItem item;
        // Items and panes are tied together by this id alone, so the leaf copied into the tree has
        // to keep the id of the local one.
        item.nodeId = leaf.id;
        item.itemType = pane.type;
        item.subtype = pane.subtype;
        item.scanId = pane.scan;
        item.fileIndex = pane.fileIndex;
        // Goes by the first source only: a row with just a second source still carries the
        // no-source flag.
        item.noSource = pane.source == -1;
        item.sourceCursorId = pane.source;
        item.secondSourceCursorId = pane.secondSource;
        for (const int id : pane.cursors) {
            LayoutDocLayer cursor;
            cursor.kind = 1;
            cursor.id = id;
            item.cursors.push_back(cursor);
        }
        item.fileKey = pane.name;
        sheet.items.push_back(item);
    }
    return sheet;
}

// The file entries are left at their defaults, so the scan counts and kinds that the checks see
// were put there by the normalisation.
LayoutContext contextOf(int kind, int files, std::vector<LayoutContext::SheetGroup> groups)
{
    LayoutContext context;
    context.kind = kind;
    for (int i = 0; i < files; ++i)
        context.files.append(LayoutDocNode());
    context.sheets = std::move(groups);
    return context;
}

QStringList order(const HLayoutDoc &sheet)
{
    QStringList names;
    for (const LayoutDocItem &item : sheet.items)
        names << item.fileKey;
    return names;
}

// Runs through groups, sheets and items in their order, so one list covers a renumbering over
// several sheets.
QList<int> scans(const LayoutContext &context)
{
    QList<int> ids;
    for (const LayoutContext::SheetGroup &group : context.sheets) {
        for (const HLayoutDoc &sheet : group) {
            for (const LayoutDocItem &item : sheet.items)
                ids << item.scanId;
        }
    }
    return ids;
}

using Kinds = QHash<int, int>;

// Each row either names a part of the expected error and has no check, or has a null error and a
// check to run on the normalised context.
TEST(LayoutNormalisationTest, contextsAreRefusedOrGivenTheirKindScansAndOrder)
{
    struct Row
    {
        const char *what;
        LayoutContext context;
        const char *error;
        std::function<void(const LayoutContext &)> check;
    };
    const int single = LayoutContext::SingleScan;
    const int multi = LayoutContext::MultiFile;
    // The plainest view, on scan 0 of the first file, for rows whose point lies elsewhere.
    const PaneItem view{kViewItem, 1, 0};
    // The refused rows come first. Cursor ids are unique over all sheets of a context: {7} in one
    // sheet and {8, 7} in the next clash on 7. In the circle, the owner of cursor 1 is extracted
    // from 2 and the owner of 2 from 1, so no order can put each item after its source.
    const Row rows[] = {
        {"a file index beyond the file table", contextOf(multi, 1, {{sheetOf({{kViewItem, 1, 0, 1}})}}),
         "names a file that its file table does not hold", nullptr},
        {"a view of no file in a layout without files: refused, no file entry made",
         contextOf(multi, 0, {{sheetOf({{kViewItem, 1, 0, -1}})}}), "names a file that its file table does not hold",
         nullptr},
        {"a layout of one file with two file entries", contextOf(single, 2, {{sheetOf({view})}}),
         "not exactly one file entry", nullptr},
        {"a layout of one file with two sheet groups", contextOf(single, 1, {{sheetOf({view})}, {sheetOf({view})}}),
         "not exactly one sheet group", nullptr},
        {"a view without a scan beside a view on scan 2",
         contextOf(single, 1, {{sheetOf({{kViewItem, 1, -1}, {kViewItem, 1, 2}})}}), "views without a scan beside", nullptr},
        {"one cursor id in views of two sheets",
         contextOf(single, 1, {{sheetOf({{kViewItem, 1, 0, 0, {7}}}), sheetOf({{kViewItem, 1, 0, 0, {8, 7}}})}}),
         "cursor id 7 twice", nullptr},
        {"an item extracted from its own cursor", contextOf(single, 1, {{sheetOf({{kViewItem, 1, 0, 0, {3}, 3}})}}),
         "extracted from its own cursor 3", nullptr},
        {"an item extracted from a cursor no item owns",
         contextOf(single, 1, {{sheetOf({view, {kViewItem, 1, 0, 0, {}, 9}})}}), "owns the cursor 9 that an item is "
                                                                            "extracted from",
         nullptr},
        {"an item whose second source is its own cursor",
         contextOf(single, 1, {{sheetOf({{kViewItem, 1, 0, 0, {4}, -1, 4}})}}), "own cursor 4 as its second source",
         nullptr},
        {"an item whose second source no item owns",
         contextOf(single, 1, {{sheetOf({{kViewItem, 1, 0, 0, {4}}, {kViewItem, 1, 0, 0, {}, 4, 5}})}}),
         "owns the cursor 5 that an item takes as its second source", nullptr},
        {"two items extracted from each other's cursors",
         contextOf(single, 1, {{sheetOf({view, {kViewItem, 1, 0, 0, {1}, 2}, {kViewItem, 1, 0, 0, {2}, 1}})}}),
         "in a circle", nullptr},
        {"every item on scan 5, in two sheets: one scan 0 in every sheet",
         contextOf(single, 1,
                   {{sheetOf({{kViewItem, 1, 5}, {kSummaryItem, -1, 5}}), sheetOf({{kViewItem, int(FixedScaleDepthViewType), 5}})}}),
         nullptr,
         [](const LayoutContext &c) {
             // With a single scan in use, its id becomes 0 for every item, the summary item in the
             // first sheet included: 5, 5, 5 turns into 0, 0, 0. The depth view in the second
             // sheet makes it a TOFD scan, although a plain view uses the same scan.
             EXPECT_EQ(c.kind, LayoutContext::SingleScan);
             EXPECT_EQ(c.files[0].scanCount, 1);
             EXPECT_EQ(c.files[0].scanKinds, Kinds({{0, TofdScanKind}}));
             EXPECT_EQ(scans(c), QList<int>({0, 0, 0}));
         }},
        {"one view without a scan", contextOf(single, 1, {{sheetOf({{kViewItem, 1, -1}})}}), nullptr,
         [](const LayoutContext &c) {
             EXPECT_EQ(c.kind, LayoutContext::SingleScan);
             // A missing scan is taken as scan 0 when no other view names one, so the file counts
             // one scan. Beside a view on scan 2 the same item is refused, as a row above shows.
             EXPECT_EQ(c.files[0].scanCount, 1);
             EXPECT_EQ(c.files[0].scanKinds, Kinds({{0, PlainScanKind}}));
             EXPECT_EQ(scans(c), QList<int>({0}));
         }},
        {"views on scans 0 and 1, the focal-law view asking for a beam scan",
         contextOf(single, 1, {{sheetOf({{kViewItem, 1, 0}, {kViewItem, int(FocalLawGraphViewType), 1}})}}), nullptr,
         [](const LayoutContext &c) {
             // Handed in as a layout of one scan; the two different scans turn it into a layout of
             // one file, with the ids 0 and 1 kept.
             EXPECT_EQ(c.kind, LayoutContext::SingleFile);
             EXPECT_EQ(c.files[0].scanCount, 2);
             EXPECT_EQ(c.files[0].scanKinds, Kinds({{0, PlainScanKind}, {1, BeamScanKind}}));
         }},
        {"items that are no views and have no scan", contextOf(single, 1, {{sheetOf({{kSummaryItem}, {kSummaryItem}})}}),
         nullptr,
         [](const LayoutContext &c) {
             // No item names a scan, so there is none to count, and the layout cannot stay one of
             // a single scan.
             EXPECT_EQ(c.kind, LayoutContext::SingleFile);
             EXPECT_EQ(c.files[0].scanCount, 0);
             EXPECT_TRUE(c.files[0].scanKinds.isEmpty());
         }},
        {"a file table of one file; a view of no file shows the first, the last view of a scan decides",
         contextOf(multi, 1,
                   {{sheetOf({{kViewItem, int(DepthScanViewType), 3, 0}, {kViewItem, int(SampledFocalLawGraphViewType), 3, -1},
                              {kViewItem, 1, 4, -1}, {kSummaryItem, -1, 6, -1}})}}),
         nullptr,
         [](const LayoutContext &c) {
             // A context with a file table stays a multi-file layout even when it holds one file,
             // and its scan 3 is not renumbered to 0.
             EXPECT_EQ(c.kind, LayoutContext::MultiFile);
             // Only the scan of the item bound to the file counts; the views
             // of no file add their scans' kinds.
             EXPECT_EQ(c.files[0].scanCount, 1);
             // Scan 3 is first asked for by the depth view and then by the sampled focal-law view,
             // and the later one wins. Scans 4 and 6 appear only in items of no file and get no
             // entry. The count of 1 beside the id 3 shows that scans are counted, not taken from
             // the highest id.
             EXPECT_EQ(c.files[0].scanKinds, Kinds({{3, BeamScanKind}}));
         }},
        {"an item before its source, and one of two source cursors in one item",
         contextOf(single, 1,
                   {{sheetOf({{kViewItem, 1, 0, 0, {}, 21, -1, "after 21"}, {kViewItem, 1, 0, 0, {}, 11, 12, "after 11 12"},
                              {kViewItem, 1, 0, 0, {21}, -1, -1, "owner of 21"},
                              {kViewItem, 1, 0, 0, {11, 12}, -1, -1, "owner of 11 12"}})}}),
         nullptr,
         [](const LayoutContext &c) {
             // Items keep their order except that a source moves ahead of the item that needs it:
             // the first item pulls up the owner of 21, the second the owner of 11 and 12. That
             // owner serves as both sources and still appears once.
             EXPECT_EQ(order(c.sheets[0][0]),
                       QStringList({"owner of 21", "after 21", "owner of 11 12", "after 11 12"}));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The normalisation works in place and the rows are const, so each run gets a copy.
        LayoutContext context = row.context;
        try {
            normalizeLayoutContext(context);
            // Getting here means that nothing was thrown, which is a failure for a row that
            // expects an error.
            if (row.error) {
                ADD_FAILURE() << "accepted";
            } else
                row.check(context);
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::FileFormat);
            // The message may hold more than the expected part. An exception from a row without an
            // expected error also fails here, as its error is null.
            EXPECT_TRUE(row.error && error.message().contains(QLatin1String(row.error))) << qPrintable(error.message());
        }
    }
}

// Unlike the contexts refused above, a sheet with surplus items is still read: the surplus is
// dropped and the rest is kept.
TEST(LayoutNormalisationTest, splitsBecomeBinaryAndItemsOfNoPaneAreLeftOut)
{
    HLayoutDoc sheet = sheetOf({{kSummaryItem, -1, 0, 0, {}, -1, -1, "a"},
                                {kSummaryItem, -1, 0, 0, {}, -1, -1, "b"},
                                {kSummaryItem, -1, 0, 0, {}, -1, -1, "c"}});
    for (LayoutDocSplitChild &pane : sheet.splitDescription.children)
        pane.extent = 0;
    // A record of no pane, and a second of the first pane: its last fills it.
    LayoutDocItem stray = sheet.items[0];
    // The root has three children and so is no pane itself; an item bound to its id has nowhere to
    // go.
    stray.nodeId = sheet.splitDescription.id;
    stray.fileKey = QStringLiteral("stray");
    // Copied before the insertion below, while index 0 is still "a". It shares the pane of "a" and
    // is appended last, so it is the one that must survive.
    LayoutDocItem later = sheet.items[0];
    later.fileKey = QStringLiteral("a again");
    sheet.items.insert(sheet.items.begin(), stray);
    sheet.items.push_back(later);
    LayoutContext context = contextOf(LayoutContext::SingleScan, 1, {{sheet}});
    normalizeLayoutContext(context);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("fills no pane and is left out")));
    const HLayoutDoc &read = context.sheets[0][0];
    // The items left keep the order of their records, not of their panes: "a again" fills the
    // first pane but stays last.
    EXPECT_EQ(order(read), QStringList({"b", "c", "a again"}));
    const LayoutDocSplit &root = read.splitDescription;
    // Three stacked panes become a pair whose first half is a pair again. The sizes are asserted
    // so that the indexes below exist.
    ASSERT_EQ(root.children.size(), 2u);
    ASSERT_EQ(root.children[0].children.size(), 2u);
    // Panes of no size share their pane evenly, so that they read back as
    // panes once saved.
    EXPECT_EQ(root.children[0].children[0].extent, 1);
    EXPECT_EQ(root.children[0].children[1].extent, 1);
    // The inner pair counts as 1 against the third pane, not as 2, although it holds two panes.
    EXPECT_EQ(root.children[0].extent, 1);
    EXPECT_EQ(root.children[1].extent, 1);
}

} // namespace
