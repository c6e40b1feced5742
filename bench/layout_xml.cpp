// Layout XML of a session of 16 sheets of 24 views, each view with a content
// of 20 elements and 3 cursors with contents of 30 elements (about 1.5 MB of
// text): read into a layout context beside parsing the same text into a bare
// QDomDocument, and written beside turning the parsed document into bytes.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "layout/records/layoutcontext.h"

#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QDomElement>

#include <malloc.h>

namespace {

QDomDocument contentOf(const QString &typeName, const QString &root, int elements)
{
    QDomDocument document(typeName);
    QDomElement element = document.createElement(root);
    for (int i = 0; i < elements; ++i) {
        QDomElement child = document.createElement(QStringLiteral("setting%1").arg(i));
        child.setAttribute(QStringLiteral("value"), i * 7);
        element.appendChild(child);
    }
    document.appendChild(element);
    return document;
}

// Each sheet: four columns side by side of six stacked views.
LayoutContext session(int sheets)
{
    LayoutContext context;
    context.kind = LayoutContext::MultiFile;
    LayoutDocNode file;
    file.filePath = QStringLiteral("/data/weld.utdata");
    file.fileKey = QStringLiteral("file-0");
    context.files.append(file);
    LayoutContext::SheetGroup group;
    int cursorId = 1;
    for (int s = 0; s < sheets; ++s) {
        HLayoutDoc sheet;
        sheet.name = QStringLiteral("Sheet %1").arg(s);
        sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
        for (int c = 0; c < 4; ++c) {
            LayoutDocSplit column;
            column.orientation = LayoutDocSplit::Stacked;
            for (int r = 0; r < 6; ++r) {
                LayoutDocSplit leaf;
                column.children.emplace_back(leaf, 10);
                LayoutDocItem item;
                item.nodeId = leaf.id;
                item.itemType = QStringLiteral("HViewFrame");
                item.subtype = (c * 6 + r) % 33;
                item.scanId = r % 3;
                item.fileKey = file.fileKey;
                item.content = contentOf(QStringLiteral("options"), QStringLiteral("options"), 20);
                for (int k = 0; k < 3; ++k) {
                    LayoutDocLayer cursor;
                    cursor.kind = 1 + k;
                    cursor.id = cursorId++;
                    cursor.content = contentOf(QStringLiteral("Cursor"), QStringLiteral("state"), 30);
                    item.cursors.push_back(cursor);
                }
                sheet.items.push_back(item);
            }
            sheet.splitDescription.children.emplace_back(column, 25);
        }
        group.push_back(sheet);
    }
    context.sheets = {group};
    return context;
}

void BM_LayoutReadBesideDomParse(benchmark::State &state)
{
    const QByteArray text = session(bench_size::pick(16, 1)).toXmlText();
    const auto path = [&text] {
        LayoutContext context;
        context.loadFromXmlText(text);
        benchmark::DoNotOptimize(context.sheets.size());
    };
    const auto baseline = [&text] {
        QDomDocument document;
        document.setContent(text);
        benchmark::DoNotOptimize(document.documentElement());
    };
    // What the last call left in the allocator's free lists is merged by the
    // next large allocation, in whichever code comes next: it is handed back
    // before each call, so that each pays for its own memory.
    support_bench::timeAgainstBaseline(state, path, baseline, 1, [] { malloc_trim(0); });
    state.counters["text_bytes"] = text.size();
}
BENCHMARK(BM_LayoutReadBesideDomParse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LayoutWriteBesideDomBytes(benchmark::State &state)
{
    const LayoutContext context = session(bench_size::pick(16, 1));
    QDomDocument parsed;
    parsed.setContent(context.toXmlText());
    const auto path = [&context] { benchmark::DoNotOptimize(context.toXmlText().size()); };
    const auto baseline = [&parsed] { benchmark::DoNotOptimize(parsed.toByteArray(1).size()); };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
}
BENCHMARK(BM_LayoutWriteBesideDomBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
