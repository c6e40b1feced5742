// Reading layout XML: every damaged document is refused with code 4 and a
// message that says what and where; every document that is only partly
// understood is read with a line in the log and the entry skipped or
// defaulted; names match in any letter case and spelling; stored ids are
// renumbered one to one within a read and afresh in the next.
#include "layout/records/layoutcontext.h"
#include "layout/xml/layouttreereader.h"

#include "config/layers/layerproperties.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "support/hexception.h"
#include "views/cursors/hviewcursormanager.h"

#include "common/loggedtext.h"
#include "common/nesteddocuments.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A layout of one sheet whose lines come after the sheet element's, on line
// 4 on; a file table, when given, goes first (lines 2 on) and moves the rest.
QByteArray layoutText(const QStringList &sheetLines, const QStringList &fileLines = QStringList(),
                      const QStringList &linkLines = QStringList())
{
    QStringList lines{QStringLiteral("<QuillonLayout name=\"n\">")};
    if (!fileLines.isEmpty())
        lines << QStringLiteral("<FileTable>") << fileLines << QStringLiteral("</FileTable>");
    lines << QStringLiteral("<SheetGroup>") << QStringLiteral("<Sheet name=\"s\">") << sheetLines
          << QStringLiteral("</Sheet>") << QStringLiteral("</SheetGroup>") << QStringLiteral("<CursorLinks>")
          << linkLines << QStringLiteral("</CursorLinks>") << QStringLiteral("</QuillonLayout>");
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// The subtype is spelled differently here than in cursorItem, "View-Type 2" against "viewtype2",
// and both have to be understood as the same name. The element carries no file index, so it fits
// only layouts without a file table.
const QString kViewElement = QStringLiteral("<Item columnExtent=\"100\" type=\"HViewFrame\" subtype=\"View-Type 2\"/>");

QString cursorItem(const QString &cursors, const QString &attributes = QStringLiteral("columnExtent=\"100\""))
{
    // The item and its cursors share one line, so messages about either name the same line. Both
    // values go through one call of arg, which replaces them in a single pass: a percent sign with
    // a digit inside the attributes would not be taken for a place to fill.
    return QStringLiteral("<Item %1 type=\"HViewFrame\" subtype=\"viewtype2\">%2</Item>").arg(attributes, cursors);
}

// A view's item of that many cursors, ids 1 on.
QString manyCursorsItem(int count)
{
    // The ids are distinct and start at 1 because a cursor with the id 0 is refused, which would
    // hide the limit on the number of cursors.
    QString cursors;
    for (int id = 1; id <= count; ++id)
        cursors += QStringLiteral("<Cursor id=\"%1\" type=\"option2\"/>").arg(id);
    return cursorItem(cursors);
}

QByteArray wideSplit(int children)
{
    QStringList lines{QStringLiteral("<Column columnExtent=\"100\">")};
    for (int i = 0; i < children; ++i)
        lines << QStringLiteral("<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>");
    lines << QStringLiteral("</Column>");
    return layoutText(lines);
}

// The message is a fragment to be found in the error text, not the whole of it. It should include
// the line number wherever the place matters, since nothing else checks the position.
struct Refusal
{
    const char *what;
    QByteArray text;
    const char *message;
};

TEST(LayoutXmlReaderTest, damagedDocumentsAreRefusedWithWhatAndWhere)
{
    // File numbers start at 0 and must follow one another without a gap. After this entry the
    // reader expects 1, so a second file with the number 2 is refused.
    const QString file0 = QStringLiteral("<File number=\"0\" path=\"/a\"/>");
    const Refusal rows[] = {
        {"another root", "<Palette/>", "not a layout"},
        {"a file without its number", layoutText({kViewElement}, {QStringLiteral("<File path=\"/a\"/>")}),
         "file entry at line 3 lacks its number or its path"},
        {"a file without its path", layoutText({kViewElement}, {file0, QStringLiteral("<File number=\"1\"/>")}),
         "file entry at line 4 lacks its number or its path"},
        {"files out of order", layoutText({kViewElement}, {file0, QStringLiteral("<File number=\"2\" path=\"/b\"/>")}),
         "line 4 has the number 2 where 1 was expected"},
        {"an item of both extents",
         layoutText({QStringLiteral("<Item rowExtent=\"1\" columnExtent=\"1\" type=\"LayoutItemDefault\"/>")}),
         "Item: the pane at line 4 mixes row and column extents"},
        {"an item of no extent", layoutText({QStringLiteral("<Item type=\"LayoutItemDefault\"/>")}),
         "item at line 4 needs exactly one"},
        {"an item of neither type nor subtype", layoutText({QStringLiteral("<Item columnExtent=\"5\"/>")}),
         "item at line 4 names neither its type nor its subtype"},
        {"panes of row and column extents",
         layoutText({QStringLiteral("<Row columnExtent=\"100\">"),
                     QStringLiteral("<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>"),
                     QStringLiteral("<Item columnExtent=\"1\" type=\"LayoutItemDefault\"/>"),
                     QStringLiteral("</Row>")}),
         "Item: the pane at line 6 mixes row and column extents"},
        {"a split pane of both extents",
         layoutText(
             {QStringLiteral("<Row rowExtent=\"3\" columnExtent=\"100\">"), kViewElement, QStringLiteral("</Row>")}),
         "Row: the pane at line 4 mixes row and column extents"},
        {"an extent that is no number", layoutText({QStringLiteral("<Item columnExtent=\"wide\" type=\"x\"/>")}),
         "Item: the columnExtent \"wide\" at line 4 is not a size"},
        {"an extent of -1 written unsigned",
         layoutText({QStringLiteral("<Item rowExtent=\"4294967295\" type=\"x\"/>")}),
         "the rowExtent \"4294967295\" at line 4 is not a size"},
        {"a negative extent", layoutText({QStringLiteral("<Item rowExtent=\"-3\" type=\"x\"/>")}),
         "the rowExtent \"-3\" at line 4 is not a size"},
        {"a multi-file item without its file index", layoutText({kViewElement}, {file0}),
         "item at line 7 has no file index"},
        {"a single-file item with a file index",
         layoutText({QStringLiteral("<Item columnExtent=\"100\" type=\"x\" fileIndex=\"0\"/>")}),
         "item at line 4 has a file index"},
        {"a cursor without its id", layoutText({cursorItem(QStringLiteral("<Cursor type=\"option2\"/>"))}),
         "cursor at line 4 lacks its id or its type"},
        {"a cursor without its type", layoutText({cursorItem(QStringLiteral("<Cursor id=\"3\"/>"))}),
         "cursor at line 4 lacks its id or its type"},
        {"a cursor id of 0", layoutText({cursorItem(QStringLiteral("<Cursor id=\"0\" type=\"option2\"/>"))}),
         "cursor at line 4 has the id 0"},
        {"a second-list id below 0",
         layoutText({cursorItem(QStringLiteral("<Cursor id=\"2\" type=\"option2\"/><Annotation id=\"-4\" "
                                               "type=\"option3\"/>"))}),
         "has the id -4"},
        {"a link without its axis kind",
         layoutText({kViewElement}, {},
                    {QStringLiteral("<Link firstCursorId=\"1\" firstIndex=\"0\" secondCursorId=\"2\" "
                                    "secondIndex=\"0\"/>")}),
         "cursor link of the layout at line 8 is incomplete"},
        {"a link of index -1",
         layoutText({kViewElement}, {},
                    {QStringLiteral("<Link firstCursorId=\"1\" firstIndex=\"-1\" secondCursorId=\"2\" "
                                    "secondIndex=\"0\" axisKind=\"x\"/>")}),
         "cursor link of the layout at line 8 names no cursor point"},
        {"a link of index -2",
         layoutText({kViewElement}, {},
                    {QStringLiteral("<Link firstCursorId=\"1\" firstIndex=\"0\" secondCursorId=\"2\" "
                                    "secondIndex=\"-2\" axisKind=\"x\"/>")}),
         "cursor link of the layout at line 8 names no cursor point"},
        {"a split pane of one pane too many", wideSplit(kMaxLayoutSplitChildren + 1),
         "split pane at line 4 holds more than 128 panes"},
        {"a split pane of 100 000 panes", wideSplit(100000), "holds more than 128 panes"},
        {"an item of one cursor more than a view holds", layoutText({manyCursorsItem(62)}),
         "item at line 4 holds more than 61 cursors"},
        {"an item of 100 000 cursors", layoutText({manyCursorsItem(100000)}), "holds more than 61 cursors"},
        {"markup 100 000 levels deep", nestedDocument("QuillonLayout", 100000), "128"},
    };
    // The failures inside the loop are not fatal, so one run reports every row that goes wrong,
    // each under its name from the trace.
    for (const Refusal &row : rows) {
        SCOPED_TRACE(row.what);
        LayoutContext context;
        try {
            context.loadFromXmlText(row.text);
            // Reached only when the load throws nothing. An exception of another type is not
            // caught below and ends the test at that row.
            ADD_FAILURE() << "read";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::FileFormat);
            // A text has no file to name, so the message opens with these fixed words, where a
            // load from a file gives the path.
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot read the session layout: ")))
                << qPrintable(error.message());
            EXPECT_TRUE(error.message().contains(QLatin1String(row.message))) << qPrintable(error.message());
        }
    }
}

TEST(LayoutXmlReaderTest, aSplitPaneOfAsManyPanesAsTheLimitIsRead)
{
    LayoutContext context;
    // The counterpart of the refused split with one pane more: together they fix the limit as
    // inclusive.
    context.loadFromXmlText(wideSplit(kMaxLayoutSplitChildren));
    // Fatal, because the next line indexes into the sheets and must not run on an empty list.
    ASSERT_EQ(context.sheets.size(), 1u);
    // Counting the items shows that none was dropped on the way, which a load that merely succeeds
    // would not.
    EXPECT_EQ(context.sheets[0][0].items.size(), std::size_t(kMaxLayoutSplitChildren));
}

TEST(LayoutXmlReaderTest, anItemOfAsManyCursorsAsAViewHoldsIsRead)
{
    LayoutContext context;
    // Takes the limit from the view's cursor manager and not from a number of its own, so the
    // reader has to accept as many cursors as a view can hold. The refusal of 62 cursors covers
    // the other side.
    context.loadFromXmlText(layoutText({manyCursorsItem(HViewCursorManager::maxCursors)}));
    ASSERT_EQ(context.sheets.size(), 1u);
    ASSERT_EQ(context.sheets[0][0].items.size(), 1u);
    EXPECT_EQ(context.sheets[0][0].items[0].cursors.size(), std::size_t(HViewCursorManager::maxCursors));
}

TEST(LayoutXmlReaderTest, partlyUnderstoodDocumentsAreReadWithALineInTheLog)
{
    // A row passes when its fragment is found in the log and its check accepts the context. Both
    // are needed: the log alone would not show whether the entry was skipped, defaulted or kept.
    struct Row
    {
        const char *what;
        QByteArray text;
        const char *line;
        std::function<void(const LayoutContext &)> check;
    };
    // Any file table makes the items need a file index, hence the indexed item below. With
    // kViewElement the same document would be refused instead of read.
    const QString file0 = QStringLiteral("<File number=\"0\" path=\"/a\"/>");
    const QString indexed =
        QStringLiteral("<Item columnExtent=\"100\" type=\"HViewFrame\" subtype=\"viewtype2\" fileIndex=\"0\"/>");
    // The axis kind is left open, so the rows can put a known, an unknown or a bad name into
    // otherwise complete links.
    const QString link = QStringLiteral("<Link firstCursorId=\"5\" firstIndex=\"0\" secondCursorId=\"6\" "
                                        "secondIndex=\"1\" axisKind=\"%1\"/>");
    // Gives the codes in the order of the links, so that a comparison with a list checks the order
    // as well as the number of links.
    const auto kinds = [](const LayoutContext &context) {
        QList<int> codes;
        for (const LayoutCursorLink &l : context.cursorLinks)
            codes << l.code;
        return codes;
    };
    const Row rows[] = {
        {"an entry of the file table that is no file",
         layoutText({indexed},
                    {file0, QStringLiteral("<Folder/>"), QStringLiteral("<File number=\"1\" path=\"/b\"/>")}),
         "Layout file table: the entry Folder at line 4 is not a file and is skipped.",
         [](const LayoutContext &c) { EXPECT_EQ(c.files.size(), 2); }},
        {"an element of the root that is no part of a layout",
         QByteArray("<QuillonLayout><Legend/><SheetGroup><Sheet>") + kViewElement.toUtf8()
             + "</Sheet></SheetGroup></QuillonLayout>",
         "Layout: the entry Legend at line 1 is not a part of a layout and is skipped.",
         [](const LayoutContext &c) { EXPECT_EQ(c.sheets.size(), 1u); }},
        {"a comment in a sheet group: an empty sheet before the sheet",
         QByteArray("<QuillonLayout><SheetGroup><!-- old --><Sheet name=\"s\">") + kViewElement.toUtf8()
             + "</Sheet></SheetGroup></QuillonLayout>",
         "Layout sheet group: the entry #comment at line 1 is not a sheet; the sheet stays empty.",
         [](const LayoutContext &c) {
             // The comment node takes a place in the group. The real sheet therefore moves to
             // index 1, and index 0 holds a sheet without items.
             ASSERT_EQ(c.sheets.at(0).size(), 2u);
             EXPECT_TRUE(c.sheets[0][0].items.empty());
             EXPECT_EQ(c.sheets[0][1].items.size(), 1u);
         }},
        {"an unknown subtype of a view: subtype 0",
         layoutText({QStringLiteral("<Item columnExtent=\"100\" subtype=\"Sonar\"/>")}),
         "Layout item of type HViewFrame: unknown subtype \"Sonar\"; the subtype 0 is taken.",
         [](const LayoutContext &c) { EXPECT_EQ(c.sheets[0][0].items.at(0).subtype, 0); }},
        {"no subtype of a view: subtype 0",
         layoutText({QStringLiteral("<Item columnExtent=\"100\" type=\"HViewFrame\"/>")}), "unknown subtype \"\"",
         [](const LayoutContext &c) { EXPECT_EQ(c.sheets[0][0].items.at(0).subtype, 0); }},
        {"a cursor of an unknown type is dropped, the others stay",
         layoutText(
             {cursorItem(QStringLiteral("<Cursor id=\"4\" type=\"Laser\"/><Cursor id=\"5\" type=\"option2\"/>"))}),
         "Layout cursor at line 4: unknown type \"Laser\"; the cursor is skipped.",
         [](const LayoutContext &c) { EXPECT_EQ(c.sheets[0][0].items.at(0).cursors.size(), 1u); }},
        {"an item whose cursors are all of unknown types keeps no second layer",
         layoutText({cursorItem(QStringLiteral("<Cursor id=\"4\" type=\"Laser\"/><Annotation id=\"5\" "
                                               "type=\"option2\"/>"))}),
         "unknown type \"Laser\"",
         [](const LayoutContext &c) {
             // The annotation's own type is known, yet it goes too: a second layer is kept only
             // for an item that has at least one cursor left.
             EXPECT_TRUE(c.sheets[0][0].items.at(0).cursors.empty());
             EXPECT_TRUE(c.sheets[0][0].items.at(0).secondLayers.empty());
         }},
        {"links of an unknown and of a bad axis kind are dropped, those around them stay in order",
         layoutText({kViewElement}, {},
                    {link.arg(hmi::param::enumValueName<TenWayChoice>(3)), link.arg(QStringLiteral("Sideways")),
                     link.arg(QStringLiteral("TenWayChoice::12(BAD)")),
                     link.arg(hmi::param::enumValueName<TenWayChoice>(9))}),
         "Layout cursor link at line 9: unknown axis kind \"Sideways\"; the link is left out.",
         [&](const LayoutContext &c) {
             EXPECT_EQ(kinds(c), QList<int>({3, 9}));
         }},
        {"an element of a link list that is no link", layoutText({kViewElement}, {}, {QStringLiteral("<Bridge/>")}),
         "Layout cursor links: the element Bridge at line 8 is not a link and is skipped.",
         [](const LayoutContext &c) { EXPECT_TRUE(c.cursorLinks.isEmpty()); }},
        {"a split pane whose panes' extents add up to 0: they stand in its place, where the last one stays",
         layoutText({QStringLiteral("<Row columnExtent=\"100\">"),
                     QStringLiteral("<Item rowExtent=\"0\" type=\"LayoutItemDefault\"/>"),
                     QStringLiteral("<Item rowExtent=\"0\" type=\"LayoutItemSummary\"/>"), QStringLiteral("</Row>")}),
         "an item of type LayoutItemDefault fills no pane and is left out",
         [](const LayoutContext &c) {
             // Two row extents of 0 give nothing to divide the pane by, so both items fall to the
             // pane of the Row itself. It can hold one item: the later one, LayoutItemSummary,
             // stays, and the log names the one left out.
             ASSERT_EQ(c.sheets.at(0).size(), 1u);
             const HLayoutDoc &sheet = c.sheets[0][0];
             ASSERT_EQ(sheet.items.size(), 1u);
             EXPECT_EQ(sheet.items[0].itemType, QStringLiteral("LayoutItemSummary"));
         }},
        {"an item of a type without subtypes has none, whatever it says",
         layoutText({QStringLiteral("<Item columnExtent=\"100\" type=\"LayoutItemSummary\" subtype=\"Top\"/>")}), "",
         [](const LayoutContext &c) { EXPECT_EQ(c.sheets[0][0].items.at(0).subtype, -1); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        LayoutContext context;
        // The load has to run inside the call for its lines to be captured. Nothing catches an
        // exception here, so a document that is refused instead of read ends the test at that row.
        const std::string log = loggedText(3, [&] { context.loadFromXmlText(row.text); });
        EXPECT_NE(log.find(row.line), std::string::npos) << log;
        // Runs even when the log line was not found, so a wrong message and a wrong context are
        // reported together. A fatal assertion inside a check leaves only that check, and the next
        // row still runs.
        row.check(context);
    }
}

} // namespace
