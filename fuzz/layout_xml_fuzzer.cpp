// Layout XML text read into a layout context: any text is read or refused
// with HException and nothing else. A context that is read is given file ids
// as binding to open files gives them, written back to text and read again:
// the second read succeeds and gives the same context but for its ids, which
// correspond one to one to the first's, unless the writer refuses it because
// its split trees, made binary, nest deeper than any reader opens. The id
// counter starts at 0 for every input, so that a reproducer behaves as it did
// in the run. The bytes written are those of the document the writer builds.
// Every layout read is drawn as the layout lists draw it, with and without
// labels, into pictures of their two sizes.
#include "fuzzenvironment.h"
#include "widgetfuzzenvironment.h"

#include "config/layers/layerproperties.h"
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"
#include "layout/records/catalogentry.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/layoutfitsfile.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlwriter.h"
#include "support/hexception.h"

#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace layoutxmlfuzzer {

[[noreturn]] void finding(const QString &what)
{
    std::fprintf(stderr, "layout_xml: %s\n", qPrintable(what));
    std::abort();
}

// Ids of the first read to ids of the second, one to one.
class Correspondence
{
public:
    void match(int first, int second, const char *what)
    {
        const auto forward = m_forward.constFind(first);
        const auto backward = m_backward.constFind(second);
        if (forward == m_forward.cend() && backward == m_backward.cend()) {
            m_forward.insert(first, second);
            m_backward.insert(second, first);
        } else if (forward == m_forward.cend() || backward == m_backward.cend() || forward.value() != second) {
            finding(QStringLiteral("%1: the ids %2 and %3 do not correspond")
                        .arg(QLatin1String(what))
                        .arg(first)
                        .arg(second));
        }
    }

private:
    QHash<int, int> m_forward;
    QHash<int, int> m_backward;
};

QString text(const QDomDocument &document)
{
    if (document.isNull())
        return QStringLiteral("<null>");
    QString result;
    QTextStream stream(&result);
    document.documentElement().save(stream, 0);
    return result;
}

void expect(bool same, const char *what)
{
    if (!same)
        finding(QStringLiteral("the second read differs in %1").arg(QLatin1String(what)));
}

class Comparison
{
public:
    void contexts(const LayoutContext &a, const LayoutContext &b)
    {
        expect(a.kind == b.kind, "the kind");
        expect(a.layoutName == b.layoutName && a.layoutDescription == b.layoutDescription && a.path == b.path,
               "the root's texts");
        expect(a.files.size() == b.files.size(), "the file count");
        for (int i = 0; i < a.files.size(); ++i) {
            expect(a.files[i].filePath == b.files[i].filePath, "a file's path");
            expect(a.files[i].scanCount == b.files[i].scanCount, "a file's scan count");
            expect(a.files[i].scanKinds == b.files[i].scanKinds, "a file's scan kinds");
        }
        expect(a.sheets.size() == b.sheets.size(), "the group count");
        for (std::size_t g = 0; g < a.sheets.size(); ++g) {
            expect(a.sheets[g].size() == b.sheets[g].size(), "a group's sheet count");
            for (std::size_t d = 0; d < a.sheets[g].size(); ++d)
                sheets(a.sheets[g][d], b.sheets[g][d]);
        }
        expect(a.cursorLinks.size() == b.cursorLinks.size(), "the link count");
        for (int i = 0; i < a.cursorLinks.size(); ++i) {
            const LayoutCursorLink &l = a.cursorLinks[i];
            const LayoutCursorLink &r = b.cursorLinks[i];
            m_cursorIds.match(l.ownerLayerId, r.ownerLayerId, "a link's first cursor");
            m_cursorIds.match(l.referencedLayerId, r.referencedLayerId, "a link's second cursor");
            expect(l.ownerIndex == r.ownerIndex && l.referencedIndex == r.referencedIndex && l.code == r.code,
                   "a link's indexes or axis kind");
        }
    }

private:
    void sheets(const HLayoutDoc &a, const HLayoutDoc &b)
    {
        expect(a.name == b.name, "a sheet's name");
        splits(a.splitDescription, b.splitDescription);
        expect(a.items.size() == b.items.size(), "a sheet's item count");
        for (std::size_t i = 0; i < a.items.size(); ++i)
            items(a.items[i], b.items[i]);
    }
    void splits(const LayoutDocSplit &a, const LayoutDocSplit &b)
    {
        m_nodeIds.match(a.id, b.id, "a split node");
        expect(a.orientation == b.orientation, "a split node's orientation");
        expect(a.children.size() == b.children.size(), "a split node's child count");
        for (std::size_t i = 0; i < a.children.size(); ++i) {
            expect(a.children[i].extent == b.children[i].extent, "an extent");
            splits(a.children[i], b.children[i]);
        }
    }
    void sources(int a, int b, const char *what)
    {
        if (a == -1 || b == -1)
            expect(a == b, what);
        else
            m_cursorIds.match(a, b, what);
    }
    void layers(const std::vector<LayoutDocLayer> &a, const std::vector<LayoutDocLayer> &b)
    {
        expect(a.size() == b.size(), "a layer count");
        for (std::size_t i = 0; i < a.size(); ++i) {
            expect(a[i].kind == b[i].kind, "a layer's kind");
            m_cursorIds.match(a[i].id, b[i].id, "a layer");
            expect(text(a[i].content) == text(b[i].content), "a layer's saved state");
        }
    }
    void items(const LayoutDocItem &a, const LayoutDocItem &b)
    {
        m_nodeIds.match(a.nodeId, b.nodeId, "an item's node");
        expect(a.scanId == b.scanId, "an item's scan id");
        expect(a.itemType == b.itemType, "an item's type");
        expect(a.subtype == b.subtype, "an item's subtype");
        expect(a.noSource == b.noSource, "an item's no-source flag");
        expect(a.fileIndex == b.fileIndex, "an item's file index");
        sources(a.sourceCursorId, b.sourceCursorId, "an item's source cursor");
        sources(a.secondSourceCursorId, b.secondSourceCursorId, "an item's second source cursor");
        layers(a.cursors, b.cursors);
        layers(a.secondLayers, b.secondLayers);
        expect(text(a.content) == text(b.content), "an item's content");
    }

    Correspondence m_cursorIds;
    Correspondence m_nodeIds;
};

// What binding to open files gives a read context: a file id per file
// record, and each item the id of its file.
void giveFileIds(LayoutContext &context)
{
    for (int i = 0; i < context.files.size(); ++i)
        context.files[i].fileKey = QStringLiteral("file-%1").arg(i);
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &sheet : group) {
            for (LayoutDocItem &item : sheet.items) {
                const bool bound = item.fileIndex >= 0 && item.fileIndex < context.files.size();
                item.fileKey = bound ? context.files[item.fileIndex].fileKey : QString();
            }
        }
    }
}

} // namespace layoutxmlfuzzer

namespace layoutxmlfuzzer {

// The catalogue's description of the layout holds one kind per scan of its
// count, and matching it against files of 1, 3, 9 and 12 scans reads no
// further.
void matchAgainstFiles(const LayoutContext &context)
{
    CatalogEntry entry{FileScanSignature(), context};
    buildLayoutSignature(entry);
    if (entry.signature.kind != FileScanSignature::Unusable
        && entry.signature.scanKinds.size() != std::max(0, entry.signature.scanCount))
        finding(QStringLiteral("the layout's signature holds %1 kinds for %2 scans")
                    .arg(entry.signature.scanKinds.size())
                    .arg(entry.signature.scanCount));
    for (int scans : {1, 3, 9, 12}) {
        FileScanSignature file;
        file.kind = scans == 1 ? FileScanSignature::OneScan : FileScanSignature::SeveralScans;
        file.valid = true;
        file.scanCount = scans;
        for (int index = 0; index < scans; ++index)
            file.scanKinds << index % 7;
        layoutFitsFile(entry, file);
    }
}

void drawPreviews(const LayoutContext &context)
{
    for (const QSize &size : {QSize(16, 16), QSize(150, 100)}) {
        for (int mode : {LayoutPreviewWidget::RectanglesOnly, LayoutPreviewWidget::WithLabels}) {
            QPixmap target(size);
            renderLayoutPreview(context, nullptr, target, QPalette(), mode);
        }
    }
}

} // namespace layoutxmlfuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace layoutxmlfuzzer;
    setUpWidgetFuzzEnvironment();
    LayerProperties::layerIdCounter() = 0;
    LayoutContext first;
    try {
        first.loadFromXmlText(fuzzBytes(data, size));
    } catch (const HException &) {
        return 0;
    }
    matchAgainstFiles(first);
    drawPreviews(first);
    giveFileIds(first);
    QByteArray written;
    try {
        written = first.toXmlText();
    } catch (const HException &error) {
        LayoutXmlDoc document;
        writeLayoutDoc(document, first);
        if (HXmlDoc::nestingDepth(document) > HXmlDoc::kMaxDepth)
            return 0;
        finding(QStringLiteral("a read layout is not written: ") + error.message());
    }
    // The bytes are streamed without building the document; they must be
    // those the document gives. A context with nothing in it is no text.
    LayoutXmlDoc document;
    writeLayoutDoc(document, first);
    if (!written.isEmpty() && document.toXmlBytes() != written)
        finding(QStringLiteral("the written bytes are not those of the written document"));
    LayoutContext second;
    try {
        second.loadFromXmlText(written);
    } catch (const HException &error) {
        finding(QStringLiteral("a written layout is not read: ") + error.message());
    }
    Comparison().contexts(first, second);
    return 0;
}
