// Layout contexts written and read back: kinds 0, 1 and 2, in the embedded
// and the file form, come back as they were but for their ids, which
// correspond one to one; every code of the three name tables comes back as
// itself; element names are read in any letter case and stored names in
// any spelling; stored ids are renumbered alike within one read and afresh
// in the next.
#include "layoutsamples.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnametable.h"
#include "layout/xml/layoutnormalisation.h"

#include "config/layers/layerproperties.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/viewtype.h"

#include "common/loggedtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace layout_samples;

namespace {

// The sample as reading makes it: kind, scan tables, binary splits.
LayoutContext normalised(LayoutContext context)
{
    // The parameter is a copy, so the caller keeps the context as it was built and can still write
    // that one.
    normalizeLayoutContext(context);
    return context;
}

TEST(LayoutXmlRoundTripTest, contextsOfEveryKindReadBackAsTheyWereWrittenButForTheirIds)
{
    const QTemporaryDir dir;
    // The kinds differ in what is stored: only the multi-file sample has file keys and two files,
    // and in the single-scan sample all items refer to scan 0.
    for (const int kind : {LayoutContext::SingleScan, LayoutContext::SingleFile, LayoutContext::MultiFile}) {
        SCOPED_TRACE(kind);
        const LayoutContext written = sampleContext(kind);
        // The context that gets written is the raw one. Only the expectation is normalised, so the
        // test also shows that writing accepts a context nobody has normalised before.
        const LayoutContext expected = normalised(written);
        // Guards the expectation itself: had normalising changed the kind, the comparisons below
        // would test another kind than the trace names.
        EXPECT_EQ(expected.kind, kind);
        LayoutContext fromText;
        fromText.loadFromXmlText(written.toXmlText());
        EXPECT_EQ(contextDifference(expected, fromText), QString());

        // One file for each kind, so that no load can succeed on what an earlier pass left behind.
        const QString path = dir.filePath(QStringLiteral("kind%1.xml").arg(kind));
        LayoutContext saved = written;
        saved.saveToFile(path);
        LayoutContext fromFile;
        fromFile.loadFromFile(path);
        // Loading from a file replaces the stored path with the file's own, while the text form
        // above keeps the sample's path. Only this expectation needs the change.
        LayoutContext expectedFromFile = expected;
        expectedFromFile.path = path;
        EXPECT_EQ(contextDifference(expectedFromFile, fromFile), QString());
    }
}

TEST(LayoutXmlRoundTripTest, panesWithoutItemsReadBackAsSuch)
{
    LayoutContext written = sampleContext(LayoutContext::MultiFile);
    // An empty sheet, and a pane whose item is gone.
    written.sheets[0][1].items.clear();
    // Index 2 is the 3D view. Its pane stays in the split with the extent 3 beside the
    // measurement's 1, but no item refers to it any more.
    written.sheets[0][0].items.erase(written.sheets[0][0].items.begin() + 2);
    // Has to come after both removals, or the expectation would still hold the removed items.
    const LayoutContext expected = normalised(written);
    LayoutContext read;
    read.loadFromXmlText(written.toXmlText());
    EXPECT_EQ(contextDifference(expected, read), QString());
    ASSERT_EQ(read.sheets[0].size(), 2u);
    EXPECT_TRUE(read.sheets[0][1].items.empty());
    // A sheet without items keeps a split of one undivided pane and does not vanish from its
    // group.
    EXPECT_TRUE(read.sheets[0][1].splitDescription.isLeaf());
}

TEST(LayoutXmlRoundTripTest, everyCodeOfTheThreeNameTablesReadsBackAsItself)
{
    LayoutContext context;
    // One default file entry, as sampleContext also gives the kinds that store no files.
    context.files.append(LayoutDocNode());
    HLayoutDoc sheet;
    sheet.splitDescription.orientation = LayoutDocSplit::Stacked;
    // The item refers to its pane by the id of the leaf, so the pane and the item must be made
    // from the same leaf. Equal extents of 1 keep the sum above 0, without which the panes would
    // not remain separate.
    const auto add = [&sheet](const QString &type, int subtype) {
        LayoutDocSplit leaf;
        sheet.splitDescription.children.push_back(child(leaf, 1));
        sheet.items.push_back(item(leaf, type, subtype, 0));
    };
    // The loops run to the count of each table, so a code added to a table is covered without a
    // change here.
    for (int code = 0; code < LayoutNameTable::viewTypeNames().count(); ++code)
        add(QStringLiteral("HViewFrame"), code);
    for (int code = 0; code < LayoutNameTable::model3DKindNames().count(); ++code)
        add(QStringLiteral("LayoutItemModel3D"), code);
    // All the cursors go to the first item, which is a view and may carry them. The offset of 100
    // keeps the ids distinct and away from 0, which reading refuses: code 0 gets the id 100.
    for (int code = 0; code < LayoutNameTable::layerKindNames().count(); ++code)
        sheet.items.front().cursors.push_back(layer(code, 100 + code));
    context.sheets = {{sheet}};
    LayoutContext read;
    read.loadFromXmlText(context.toXmlText());
    ASSERT_EQ(read.sheets.size(), 1u);
    const std::vector<LayoutDocItem> &items = read.sheets[0][0].items;
    // Fatal, because the loop below uses one index for both lists. It also relies on the items
    // coming back in the order in which they were added.
    ASSERT_EQ(items.size(), sheet.items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].itemType, sheet.items[i].itemType) << i;
        EXPECT_EQ(items[i].subtype, sheet.items[i].subtype) << i;
    }
    ASSERT_EQ(items.front().cursors.size(), std::size_t(LayoutNameTable::layerKindNames().count()));
    for (int code = 0; code < LayoutNameTable::layerKindNames().count(); ++code)
        EXPECT_EQ(items.front().cursors[std::size_t(code)].kind, code);
}

TEST(LayoutXmlRoundTripTest, elementNamesMatchInAnyCaseAndStoredNamesInAnySpelling)
{
    // Letter case varies in the element names, and case, hyphens and spaces vary in the stored
    // names. The attribute names keep their exact spelling throughout.
    const QByteArray text = "<quillonLAYOUT><SHEETGROUP><sheet name=\"s\"><ROW columnExtent=\"100\">"
                            "<iTeM rowExtent=\"1\" type=\"HViewFrame\" subtype=\"T-O P\">"
                            "<OPTIONS zoom=\"3\"/><CURSOR id=\"7\" type=\"Op-tion 2\"><Saved a=\"1\"/></CURSOR>"
                            "<annotation id=\"8\" type=\"OPTION3\"/></iTeM>"
                            "<item rowExtent=\"1\" type=\"LayoutItemModel3D\" subtype=\"display-MODE 3\"/>"
                            "</ROW></sheet></SHEETGROUP>"
                            "<cursorLinks><LINK firstCursorId=\"7\" firstIndex=\"0\" secondCursorId=\"8\" "
                            "secondIndex=\"1\" axisKind=\""
        + hmi::param::enumValueName<TenWayChoice>(4).toUtf8() + "\"/></cursorLinks></quillonLAYOUT>";
    LayoutContext context;
    context.loadFromXmlText(text);
    ASSERT_EQ(context.sheets.size(), 1u);
    const HLayoutDoc &sheet = context.sheets[0][0];
    ASSERT_EQ(sheet.items.size(), 2u);
    // A Row whose panes have row extents lies one above the other, so it reads as Stacked in spite
    // of its name.
    EXPECT_EQ(sheet.splitDescription.orientation, LayoutDocSplit::Stacked);
    EXPECT_EQ(sheet.items[0].subtype, int(TopViewType));
    // The names count from 1 and the codes from 0: "display-MODE 3" is code 2, and in the same way
    // the cursors' "Op-tion 2" and "OPTION3" are the kinds 1 and 2.
    EXPECT_EQ(sheet.items[1].subtype, 2);
    // The saved element keeps the spelling it had in the file, while the document around it gets
    // the fixed type name "options" whatever the element is called.
    EXPECT_EQ(elementText(sheet.items[0].content), QStringLiteral("<OPTIONS zoom=\"3\"/>\n"));
    EXPECT_EQ(sheet.items[0].content.doctype().name(), QStringLiteral("options"));
    ASSERT_EQ(sheet.items[0].cursors.size(), 1u);
    EXPECT_EQ(sheet.items[0].cursors[0].kind, 1);
    EXPECT_EQ(elementText(sheet.items[0].cursors[0].content), QStringLiteral("<Saved a=\"1\"/>\n"));
    ASSERT_EQ(sheet.items[0].secondLayers.size(), 1u);
    EXPECT_EQ(sheet.items[0].secondLayers[0].kind, 2);
    ASSERT_EQ(context.cursorLinks.size(), 1);
    EXPECT_EQ(context.cursorLinks[0].code, 4);

    // The file table alone is found by its exact name.
    LayoutContext lowerTable;
    const std::string log = loggedText(3, [&] {
        lowerTable.loadFromXmlText("<QuillonLayout><filetable><File number=\"0\" path=\"/a\"/></filetable>"
                                   "<SheetGroup><Sheet><Item columnExtent=\"1\" type=\"LayoutItemDefault\"/>"
                                   "</Sheet></SheetGroup></QuillonLayout>");
    });
    EXPECT_NE(log.find("the entry filetable at line 1 is not a part of a layout"), std::string::npos) << log;
    // The item has no file index and is still accepted, which shows that the table was really
    // ignored: with a table in force the read would have been refused. One file without a path
    // stands in for it.
    EXPECT_EQ(lowerTable.kind, LayoutContext::SingleFile);
    EXPECT_EQ(lowerTable.files.size(), 1);
    EXPECT_TRUE(lowerTable.files[0].filePath.isEmpty());
}

TEST(LayoutXmlRoundTripTest, oneStoredIdTakesOneNewIdWithinAReadAndAnotherInTheNext)
{
    // The first item is extracted from a cursor of the second, read after
    // it; the link names both cursors.
    const QByteArray text = "<QuillonLayout><SheetGroup><Sheet><Row columnExtent=\"100\">"
                            "<Item rowExtent=\"1\" type=\"HViewFrame\" subtype=\"viewtype2\" sourceCursorId=\"40\" "
                            "secondSourceCursorId=\"41\"/>"
                            "<Item rowExtent=\"1\" type=\"HViewFrame\" subtype=\"viewtype3\">"
                            "<Cursor id=\"40\" type=\"option2\"/><Cursor id=\"41\" type=\"option4\"/></Item>"
                            "</Row></Sheet></SheetGroup><CursorLinks>"
                            "<Link firstCursorId=\"41\" firstIndex=\"0\" secondCursorId=\"40\" secondIndex=\"2\" "
                            "axisKind=\""
        + hmi::param::enumValueName<TenWayChoice>(1).toUtf8() + "\"/></CursorLinks></QuillonLayout>";
    const auto read = [&text] {
        LayoutContext context;
        context.loadFromXmlText(text);
        return context;
    };
    // Taken before the read, because the counter goes on through the whole process and other reads
    // may have moved it. The new ids can only be compared with it, not with fixed numbers.
    const int before = LayerProperties::layerIdCounter();
    const LayoutContext first = read();
    // Extraction order puts the source first.
    const LayoutDocItem &source = first.sheets[0][0].items.at(0);
    const LayoutDocItem &extracted = first.sheets[0][0].items.at(1);
    ASSERT_EQ(source.cursors.size(), 2u);
    const int forty = source.cursors[0].id;
    const int fortyOne = source.cursors[1].id;
    EXPECT_GT(forty, before);
    EXPECT_NE(forty, fortyOne);
    // The stored id 40 is met here first, as a reference, and only later on the cursor itself.
    // Both places must get the same new id whichever comes first.
    EXPECT_EQ(extracted.sourceCursorId, forty);
    EXPECT_EQ(extracted.secondSourceCursorId, fortyOne);
    EXPECT_FALSE(extracted.noSource);
    ASSERT_EQ(first.cursorLinks.size(), 1);
    // The link stores 41 first and 40 second, and renumbering must not swap its ends.
    EXPECT_EQ(first.cursorLinks[0].ownerLayerId, fortyOne);
    EXPECT_EQ(first.cursorLinks[0].referencedLayerId, forty);

    const LayoutContext second = read();
    // Every read draws on from the counter, so two contexts read from one text can exist side by
    // side without sharing a cursor id.
    EXPECT_GT(second.sheets[0][0].items.at(0).cursors[0].id, fortyOne);
    EXPECT_NE(second.sheets[0][0].items.at(0).cursors[0].id, forty);
    // Still alike in spite of the new ids, since the comparison asks only that they correspond one
    // to one.
    EXPECT_EQ(contextDifference(first, second), QString());
}

} // namespace
