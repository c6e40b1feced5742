/*
 * Writes layout seeds in two ways. Valid layouts are assembled as LayoutContext records, whose
 * panes, items, cursors and links refer to each other by id, and then turned into text or saved as
 * a session file. Shapes that break the reader's limits are put together as plain strings, since
 * they need no records behind them.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/hxmldoc.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Layout contexts as the layout XML writer writes them: one of one scan, one
// of several scans of one file and one of several files (also as a session
// file, in the file form), together using every element and attribute:
// split panes three deep, every item type, cursors and second layers with
// and without saved state, item contents, links. Beside them the shapes no
// layout has: markup nested past the depth limit and a split pane of more
// panes than a reader takes.
LayoutDocLayer layoutSeedLayer(int kind, int id, const QString &state)
{
    LayoutDocLayer layer;
    layer.kind = kind;
    layer.id = id;
    // An empty state leaves the content a null document, which gives the layer without saved
    // state.
    if (!state.isEmpty()) {
        layer.content = QDomDocument(QStringLiteral("Cursor"));
        layer.content.setContent(state);
    }
    return layer;
}

// Builds the same two sheets for the three kinds of context. The kind decides the number of files,
// whether they have paths, and which scan and file the top view refers to.
LayoutContext layoutSeedContext(int kind)
{
    LayoutContext context;
    context.kind = kind;
    context.layoutName = QStringLiteral("Weld");
    context.layoutDescription = QStringLiteral("Seed layout");
    context.path = QStringLiteral("/db/layouts/weld.xml");
    const bool multiFile = kind == LayoutContext::MultiFile;
    for (int file = 0; file < (multiFile ? 2 : 1); ++file) {
        LayoutDocNode node;
        node.fileKey = QStringLiteral("file-%1").arg(file);
        if (multiFile)
            node.filePath = QStringLiteral("/data/weld%1.utdata").arg(file);
        context.files.append(node);
    }
    // Ties an item to its pane by copying the id of the split, so the item must be given the very
    // split object that was placed in the sheet.
    const auto item = [](const LayoutDocSplit &leaf, const char *type, int subtype, int scan, const char *file) {
        LayoutDocItem record;
        record.nodeId = leaf.id;
        record.itemType = QLatin1String(type);
        record.subtype = subtype;
        record.scanId = scan;
        record.fileKey = QLatin1String(file);
        return record;
    };
    // A context of one scan has to stay on scan 0; the other kinds also refer to scan 1.
    const int otherScan = kind == LayoutContext::SingleScan ? 0 : 1;
    HLayoutDoc sheet;
    sheet.name = QStringLiteral("Scans");
    // The tree is filled from the inside out: row holds model, measurement and summary; stack puts
    // top above row; the sheet sets ascan beside stack. The extents are 40 to 60 for the sheet, 30
    // to 70 for the stack and 2 to 1 to 1 for the row.
    LayoutDocSplit ascan, top, model, measurement, summary, row, stack;
    row.orientation = LayoutDocSplit::SideBySide;
    row.children = {LayoutDocSplitChild(model, 2), LayoutDocSplitChild(measurement, 1),
                    LayoutDocSplitChild(summary, 1)};
    stack.orientation = LayoutDocSplit::Stacked;
    stack.children = {LayoutDocSplitChild(top, 30), LayoutDocSplitChild(row, 70)};
    sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
    sheet.splitDescription.children = {LayoutDocSplitChild(ascan, 40), LayoutDocSplitChild(stack, 60)};
    LayoutDocItem ascanItem = item(ascan, "HViewFrame", 1, 0, "file-0");
    ascanItem.cursors = {layoutSeedLayer(1, 11, QStringLiteral("<state x=\"1.5\"/>")), layoutSeedLayer(5, 12, {})};
    ascanItem.secondLayers = {layoutSeedLayer(6, 13, QStringLiteral("<note text=\"crack\"/>"))};
    LayoutDocItem topItem = item(top, "HViewFrame", 9, otherScan, multiFile ? "file-1" : "file-0");
    topItem.noSource = false;
    // These ids name the two cursors of the ascan pane above, so they must change together with
    // them. The link further down joins the same two, from 12 to 11.
    topItem.sourceCursorId = 11;
    topItem.secondSourceCursorId = 12;
    topItem.content = QDomDocument(QStringLiteral("options"));
    topItem.content.setContent(QStringLiteral("<options zoom=\"2\"><grid on=\"1\"/></options>"));
    LayoutDocItem measurementItem = item(measurement, "LayoutItemMeasurement", -1, 0, "file-0");
    measurementItem.content = QDomDocument(QStringLiteral("options"));
    measurementItem.content.setContent(QStringLiteral("<options><measurements values=\"a;b\"/></options>"));
    sheet.items = {ascanItem, topItem, item(model, "LayoutItemModel3D", 2, 0, ""), measurementItem,
                   item(summary, "LayoutItemSummary", -1, 0, "file-0")};
    HLayoutDoc single;
    single.name = QStringLiteral("Default");
    // The root split without children serves as the pane here, which gives a sheet of a single
    // item.
    single.items = {item(single.splitDescription, "LayoutItemDefault", -1, 0, "file-0")};
    context.sheets = {{sheet, single}};
    LayoutCursorLink link;
    link.ownerLayerId = 12;
    link.ownerIndex = 0;
    link.referencedLayerId = 11;
    link.referencedIndex = 1;
    link.code = 2;
    context.cursorLinks = {link};
    return context;
}

} // namespace

void writeLayoutXmlSeeds()
{
    const QString target = QStringLiteral("layout_xml");
    writeSeed(target, QStringLiteral("single_scan.xml"), layoutSeedContext(LayoutContext::SingleScan).toXmlText());
    writeSeed(target, QStringLiteral("single_file.xml"), layoutSeedContext(LayoutContext::SingleFile).toXmlText());
    writeSeed(target, QStringLiteral("multi_file.xml"), layoutSeedContext(LayoutContext::MultiFile).toXmlText());
    // The folder is deleted when this object goes out of scope, so the session file has to be read
    // before the function returns.
    const QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("seed.utsession"));
    layoutSeedContext(LayoutContext::MultiFile).saveToFile(session);
    QFile file(session);
    // Ending the program here keeps an empty session seed from being written unnoticed.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the seed %s\n", qPrintable(session));
        std::exit(1);
    }
    writeSeed(target, QStringLiteral("session.utsession"), file.readAll());
    // The three outer elements come on top of the kMaxDepth rows, so the innermost item lies at
    // level kMaxDepth + 4. Opening and closing tags match in number, so the text stays well formed
    // and depth is what sets it apart.
    QByteArray deep = "<QuillonLayout><SheetGroup><Sheet>";
    for (int level = 0; level < HXmlDoc::kMaxDepth; ++level)
        deep += "<Row columnExtent=\"1\">";
    deep += "<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>";
    for (int level = 0; level < HXmlDoc::kMaxDepth; ++level)
        deep += "</Row>";
    writeSeed(target, QStringLiteral("nested_too_deep.xml"), deep + "</Sheet></SheetGroup></QuillonLayout>");
    // The panes are siblings under one column, so this seed is wide but shallow.
    QByteArray wide = "<QuillonLayout><SheetGroup><Sheet><Column columnExtent=\"100\">";
    for (int pane = 0; pane < 2000; ++pane)
        wide += "<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>";
    writeSeed(target, QStringLiteral("split_too_wide.xml"), wide + "</Column></Sheet></SheetGroup></QuillonLayout>");
}

} // namespace corpuswriter
