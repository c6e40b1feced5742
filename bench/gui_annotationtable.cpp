// The annotation table of 1 000 annotations with every column: rebuilding
// its columns and reading every cell once, beside a plain loop that calls
// the same getters on the same layers under one hold of the parameter lock;
// and the annotation CSV export of the same annotations, beside that loop
// followed by the writer's rows of the same cells.
#include "gui/annotations/annotationcells.h"
#include "gui/annotations/annotationtablemodel.h"
#include "gui/export/annotationcsvexporter.h"

#include "config/configroot.h"
#include "config/layers/annotationcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/frames/grouprecordwriter.h"
#include "document/live/livedatasource.h"
#include "document/store/framestore.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/csvwriter.h"

#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"
#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

const int kAnnotations = bench_size::pick(1000, 20);
const char kView[] = "view0";

// A data file of one small frame, opened, with a view of its scan and the
// annotations on it; its file key.
const QString &annotatedFile()
{
    // Built on the first call and shared by both benchmarks. If the file does not open, the key
    // stays empty for the rest of the run, and both benchmarks skip with an error.
    static const QString key = [] {
        gui_bench::ensureWidgetApplication();
        const QString path = BenchFiles::get().pathOf(QStringLiteral("annotated.utdata"));
        // Held from here until the key is returned, over the writing, the opening and the adding
        // of the annotations.
        hmi::param::ParamLocker locker;
        auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        written->openExportStore(path);
        // The length has to agree with the group described below: 1 beam of 16 samples.
        std::vector<qint16> samples(16, 100);
        QByteArray frame;
        GroupRecordWriter::Group group;
        group.groupNumber = 0;
        group.groupCount = 1;
        group.beamCount = 1;
        group.samplesPerBeam = 16;
        GroupRecordWriter::append(frame, group, samples.data());
        written->secondaryFrameStore()->writeFrame(0, frame);
        written->writeExportStore();
        // The store is closed and its node removed before the same path is opened again as an
        // ordinary data file.
        written->secondaryFrameStore()->close();
        fileList()->remove(written);
        FileNode *opened = fileList()->openFile(path);
        if (!opened)
            return QString();
        LiveDataSource *live = opened->liveDataSource();
        auto *view = static_cast<DataViewParams *>(
            live->views()->createElement(QLatin1String(kView), DataViewParams::typeName()));
        view->setScan(static_cast<KindTaggedNode *>(opened->configRoot()->scans()->childAt(0)));
        hmi::param::ParamList *list = live->moreCursors();
        // The annotations are added between this snapshot and commitStructure, so the list's
        // structure is committed once and not per annotation.
        list->takeSnapshot();
        for (int i = 0; i < kAnnotations; ++i) {
            // There is no separate append: the list is handed to the constructor, and the
            // annotations are later found among its children. The view name must be that of the
            // view created above.
            auto *note = new AnnotationCursorProperties(list, QStringLiteral("a%1").arg(i), -1, RectangleBoxLayerKind,
                                                        AxisPair(false), QLatin1String(kView));
            note->setItem(0, QStringLiteral("note %1").arg(i));
        }
        list->commitStructure();
        return opened->objectName();
    }();
    return key;
}

// The looked-up node is used without a null check, so callers first make sure that annotatedFile()
// is not empty.
hmi::param::ParamList *annotationList()
{
    return openFileNodeOf(annotatedFile())->liveDataSource()->moreCursors();
}

// Every cell of every annotation, every column shown, under one hold of the
// lock: the name, the 30 column texts and the four free texts.
std::vector<QString> plainCells(bool itemTexts)
{
    std::vector<QString> cells;
    // One name, 30 column texts and four free texts make 35 cells, 35 000 for 1000 annotations.
    cells.reserve(std::size_t(kAnnotations) * 35);
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *node : annotationList()->children()) {
        // The cast is unchecked. It holds because annotatedFile() puts nothing but
        // AnnotationCursorProperties into the list.
        const auto &note = *static_cast<const AnnotationCursorProperties *>(node);
        cells.push_back(annotationcells::nameText(note));
        for (int code = 0; code < AnnotationColumnCodeCount; ++code)
            cells.push_back(annotationcells::cellText(note, AnnotationColumnCode(code)));
        // The table run asks for the items' names, the export run for their texts, such as "note
        // 7" for item 0 of annotation 7.
        for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
            cells.push_back(itemTexts ? note.itemText(i) : note.itemName(i));
    }
    return cells;
}

void BM_AnnotationTableBesidePlainLoop(benchmark::State &state)
{
    if (annotatedFile().isEmpty()) {
        state.SkipWithError("the data file does not open");
        return;
    }
    // Made once, outside the timing; the timed pass rebuilds the columns of this same model.
    AnnotationTableModel model(annotationList());
    std::size_t shown = 0;
    std::size_t plain = 0;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            model.rebuildColumns();
            // The model hands out its rows in portions. Without fetching until none are left,
            // rowCount() could fall short and the loop below would read too few cells.
            while (model.canFetchMore(QModelIndex()))
                model.fetchMore(QModelIndex());
            // Reset in each pass, so the counter gives the cells of one pass and not the sum over
            // the rounds.
            shown = 0;
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column)
                    shown += std::size_t(!model.index(row, column).data().isNull());
        },
        [&] { plain = plainCells(false).size(); }, 1);
    // The table has 36 columns while the plain loop reads 35 cells per annotation, so at full size
    // 36 000 cells stand beside 35 000.
    if (model.rowCount() != kAnnotations || model.columnCount() != 36)
        state.SkipWithError("the table does not show every annotation with every column");
    state.counters["cells"] = double(plain);
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_AnnotationTableBesidePlainLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AnnotationCsvExportBesidePlainLoop(benchmark::State &state)
{
    const QString key = annotatedFile();
    if (key.isEmpty()) {
        state.SkipWithError("the data file does not open");
        return;
    }
    // The exporter below is made without a widget; this source ignores its argument and answers
    // with the annotated file's key. It is static, so it is cleared after the timing, or later
    // exports in the same process would still get this key.
    DataExporter::setFileIdSource([key](const QWidget *) { return key; });
    QTemporaryDir memory(QStringLiteral("/dev/shm/quillon-bench-XXXXXX"));
    QTemporaryDir disk;
    // Memory is preferred to keep the disk's speed out of the comparison; the ordinary temporary
    // folder steps in where /dev/shm cannot be used. Both folders live until the function ends, as
    // the paths point into one of them.
    const QTemporaryDir &folder = memory.isValid() ? memory : disk;
    const QString path = folder.filePath(QStringLiteral("annotations.csv"));
    const QString basePath = folder.filePath(QStringLiteral("baseline.csv"));
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            AnnotationCsvExporter exporter;
            exporter.exportToFile(path);
        },
        [&] {
            // Collects all the texts first: the parameter lock is released again before the first
            // cell is written.
            const std::vector<QString> cells = plainCells(true);
            QFile file(basePath);
            if (!file.open(QIODevice::WriteOnly))
                return;
            // Declared after the file, so the writer is destroyed while its device still exists.
            CsvWriter writer;
            writer.setDevice(&file);
            const std::size_t perRow = 1 + AnnotationColumnCodeCount + AnnotationCursorProperties::itemCount;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                writer.addCell(cells[i]);
                // A row is 1 + 30 + 4 = 35 cells, so the first one ends after i = 34.
                if ((i + 1) % perRow == 0)
                    writer.endRow();
            }
        },
        1);
    DataExporter::setFileIdSource({});
    // The export must hold more than the bare cells. An export that wrote no file fails here too,
    // since a missing file has size 0.
    if (QFile(path).size() <= QFile(basePath).size())
        state.SkipWithError("the export is no larger than its cells");
    state.counters["rows"] = double(kAnnotations);
}
BENCHMARK(BM_AnnotationCsvExportBesidePlainLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
