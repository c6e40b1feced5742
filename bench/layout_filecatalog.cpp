// The layout catalogue of a folder of 200 single-view layouts, each view with
// an "options" content of 20 settings, built and filtered for a file of one
// scan, beside parsing the same 200 files, read into memory beforehand, into
// bare QDomDocuments. The views tree builds two catalogues each time it is
// filled.
#include "bench/benchsize.h"
#include "bench/layout_domparse.h"
#include "bench/support_interleaved.h"

#include "layout/records/filescansignature.h"
#include "layout/xml/layoutfilecatalog.h"
#include "layout/xml/layoutxmldoc.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

LayoutContext singleView(int index)
{
    LayoutContext context;
    context.kind = LayoutContext::SingleScan;
    context.layoutName = QStringLiteral("Layout %1").arg(index);
    context.files.append(LayoutDocNode());
    HLayoutDoc document;
    document.name = context.layoutName;
    LayoutDocItem item;
    item.nodeId = document.splitDescription.id;
    item.itemType = QStringLiteral("HViewFrame");
    item.subtype = index % 33;
    item.scanId = 0;
    item.fileIndex = 0;
    item.content = QDomDocument(LayoutDocItem::contentTypeName());
    QDomElement options = item.content.createElement(LayoutDocItem::contentTypeName());
    for (int setting = 0; setting < 20; ++setting) {
        QDomElement child = item.content.createElement(QStringLiteral("setting%1").arg(setting));
        child.setAttribute(QStringLiteral("value"), setting * 7);
        options.appendChild(child);
    }
    item.content.appendChild(options);
    document.items.push_back(item);
    context.sheets = {{document}};
    return context;
}

void BM_LayoutCatalogueBesideDomParse(benchmark::State &state)
{
    QTemporaryDir folder;
    const int files = bench_size::pick(200, 10);
    std::vector<QByteArray> texts;
    for (int index = 0; index < files; ++index) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("layout%1.xml").arg(index));
        LayoutXmlDoc().saveContextToFile(singleView(index), path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        texts.push_back(file.readAll());
    }
    FileScanSignature file;
    file.kind = FileScanSignature::OneScan;
    file.valid = true;
    file.scanCount = 1;
    file.scanKinds = {2};
    const QString top = folder.path();
    const auto path = [&top, &file] {
        LayoutFileCatalog catalogue(top);
        catalogue.filterForFile(file);
        benchmark::DoNotOptimize(catalogue.matchingLayouts().size());
    };
    const auto baseline = [&texts] { parseEachIntoDom(texts); };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
}
BENCHMARK(BM_LayoutCatalogueBesideDomParse)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
