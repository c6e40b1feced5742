// The palette load of every start: a folder of 50 palettes of 256 points read
// into the palette table, beside parsing the same files, read into memory
// beforehand, into bare QDomDocuments.
#include "bench/benchsize.h"
#include "bench/layout_domparse.h"
#include "bench/support_interleaved.h"

#include "layout/xml/hxmldoc.h"
#include "layout/xml/loadpalettefiles.h"
#include "views/framework/paletterecord.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

void BM_PaletteFilesBesideDomParse(benchmark::State &state)
{
    QTemporaryDir folder;
    const int files = bench_size::pick(50, 5);
    std::vector<QByteArray> texts;
    for (int index = 0; index < files; ++index) {
        PaletteRecord record;
        record.name = QStringLiteral("Bench palette %1").arg(index);
        for (int point = 0; point < 256; ++point)
            record.colorPoints.append({point / 255.0, QColor::fromHsv(point % 360, 255, 255)});
        const QString path = QDir(folder.path()).filePath(QStringLiteral("palette%1.xml").arg(index));
        HXmlDoc().saveFileFrom(record, path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        texts.push_back(file.readAll());
    }
    const QString top = folder.path();
    const auto path = [&top] { loadPaletteFiles(top, true); };
    const auto baseline = [&texts] { parseEachIntoDom(texts); };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
}
BENCHMARK(BM_PaletteFilesBesideDomParse)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
