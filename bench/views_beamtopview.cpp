// The beam top view with table export over 10 000 frames of 128 beams of
// 1024 samples: its whole-file picture on a 1000 x 500 canvas, the view's
// chain reading and decoding every frame into the table and drawing it,
// beside the bare chain (a frame reader alone) reading every frame; and its
// CSV export of the table of every beam, a chain of its own with the
// progress dialog and an exporter that writes the table with the project's
// CSV writer, beside that writer alone writing the same table and a frame
// reader alone reading every frame.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_beambench.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewworker.h"
#include "views/types/hviewtango.h"
#include "views/types/viewdataexport.h"

#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/store/framestore.h"

#include "support/csvwriter.h"
#include "support/widgets/fileexportwidget.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <atomic>
#include <memory>

namespace {

const int kTopFrames = bench_size::pick(10000, 20);
const quint32 kTopBeams = bench_size::pick(128u, 8u);
const quint32 kTopSamples = bench_size::pick(1024u, 64u);
const int kTopWidth = bench_size::pick(1000, 100);
const int kTopHeight = bench_size::pick(500, 50);

// The exporter of the exporters' layer as the view sees it: a row a line of
// the table, its values as cells, each line as it comes; the lines are also
// kept where the caller asks for them.
class TableExporter : public FileExportWidget
{
public:
    TableExporter(const ViewDataExport &request, QList<SampleBlock> *kept)
        : m_request(request)
        , m_kept(kept)
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        m_request.forEachFrame([this](const SampleBlock &line) {
            for (quint32 i = 0; i < line.count(); ++i)
                writer().addCell(QString::number(line.sample(i)));
            writer().endRow();
            if (m_kept)
                m_kept->append(line);
        });
    }

private:
    const ViewDataExport m_request;
    QList<SampleBlock> *const m_kept;
};

// The view laid out on its own canvas, with its first picture drawn.
struct TopView
{
    explicit TopView(const beam_bench::BeamViewBench &bench)
        : view(bench.fileKey, bench.scanKey)
    {
        view.readFileMode();
        view.postConstruct();
        view.geometry().canvas = new DrawingCanvas(&view, kTopWidth, kTopHeight);
        view.resize(kTopWidth, kTopHeight, nullptr);
        QObject::connect(
            view.renderThread(), &HViewWorker::frameRendered, view.renderThread(), [this] { ++rendered; },
            Qt::DirectConnection);
        // Posted after the count: wakes the waiting event loop.
        QObject::connect(
            view.renderThread(), &HViewWorker::frameRendered, &waker, [] {}, Qt::QueuedConnection);
        view.resizeContent();
        waitForPicture(0);
    }

    // Asleep in the event loop, as the GUI thread waits for a picture,
    // rather than spinning on a core the render thread may need.
    void waitForPicture(int before)
    {
        while (rendered.load() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    HViewTango view;
    QObject waker;
    std::atomic<int> rendered{0};
};

// A frame reader alone reading every frame of the file: the floor of a path
// that reads them too.
struct FramesAlone
{
    explicit FramesAlone(FrameStore *store)
    {
        readers.append(new FrameReader);
        QVector<quint32> keys;
        for (int k = 0; k < kTopFrames; ++k)
            keys.append(quint32(k));
        readers.head()->setSettings(FrameSelection(store, keys, 3));
        QObject::connect(readers.head(), &SampleStage::signalFrameReady,
                         [this](const FrameRecord &frame) { bytes += frame.size(); });
    }
    FramesAlone(const FramesAlone &) = delete;
    FramesAlone &operator=(const FramesAlone &) = delete;

    void readAll() { readers.head()->start(); }

    FrameReaderSet readers;
    qint64 bytes = 0;
};

void BM_BeamTopViewPictureBesideTheBareReader(benchmark::State &state)
{
    beam_bench::BeamViewBench bench(kTopFrames, kTopBeams, kTopSamples);
    TopView top(bench);
    // The chain reads, decodes and draws every frame again.
    const auto picture = [&top] {
        const int before = top.rendered.load();
        top.view.renderThread()->requestRefresh();
        top.waitForPicture(before);
    };
    FramesAlone reader(bench.file->frameStore());
    const auto bareReader = [&reader] { reader.readAll(); };
    support_bench::timeAgainstBaseline(state, picture, bareReader, 1);
    benchmark::DoNotOptimize(reader.bytes);
    state.counters["frames_per_s"] = kTopFrames / (state.counters["path_us"] * 1e-6);
}
BENCHMARK(BM_BeamTopViewPictureBesideTheBareReader)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BeamTopViewCsvExportBesideTheCsvWriter(benchmark::State &state)
{
    beam_bench::BeamViewBench bench(kTopFrames, kTopBeams, kTopSamples);
    TopView top(bench);
    // The first export keeps the table for the writer alone.
    QList<SampleBlock> table;
    ViewDataExport::setMaker(ViewDataExport::ImageData, [&table](const ViewDataExport &request) {
        return std::make_unique<TableExporter>(request, table.isEmpty() ? &table : nullptr);
    });
    // In memory where the system has it: the disk's write-back would time
    // the disk, now the export's, now the writer's.
    const QDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    const QString exported =
        folder.filePath(QStringLiteral("views_bench_export_%1.csv")).arg(QCoreApplication::applicationPid());
    const QString written =
        folder.filePath(QStringLiteral("views_bench_writer_%1.csv")).arg(QCoreApplication::applicationPid());
    bool ok = true;
    const auto exportTable = [&] { ok = top.view.exportToCsv(exported) && ok; };
    const auto writerAlone = [&] {
        QFile file(written);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        CsvWriter writer;
        writer.setDevice(&file);
        for (const SampleBlock &line : table) {
            for (quint32 i = 0; i < line.count(); ++i)
                writer.addCell(QString::number(line.sample(i)));
            writer.endRow();
        }
        file.close();
    };
    // The export reads every frame as well: a frame reader alone reading
    // them is the other half of its floor.
    FramesAlone reader(bench.file->frameStore());
    const auto readerAlone = [&reader] { reader.readAll(); };
    exportTable();
    if (!ok || table.size() != kTopFrames) {
        state.SkipWithError("the export wrote no table of every frame");
        ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
        return;
    }
    support_bench::timeAgainstBaselines(state, exportTable, {{"writer", writerAlone}, {"reader", readerAlone}}, 1);
    benchmark::DoNotOptimize(reader.bytes);
    state.counters["ratio_sum"] =
        state.counters["path_us"] / (state.counters["writer_us"] + state.counters["reader_us"]);
    state.counters["cells"] = double(table.size()) * table.first().count();
    ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
    QFile::remove(exported);
    QFile::remove(written);
}
BENCHMARK(BM_BeamTopViewCsvExportBesideTheCsvWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
