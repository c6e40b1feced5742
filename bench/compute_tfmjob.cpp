// The TFM job's work per frame on a full matrix of 64 x 64 elements and a
// 256 x 256 grid, at an A-scan length of 2048 samples and at 1779 = 3 x 593
// samples, whose prime factor has no fast real transform:
// - the job's frame (the record read from a data file's frame store, its
//   group record found, the analytic signals, the delay and sum) beside the
//   delay and sum alone on analytic signals computed beforehand, and beside
//   the frame reconstruction from samples already in memory;
// - the result writer's record (the image scaled to samples, laid out as a
//   group record beside the source's, written to a store) beside a plain
//   loop that converts the same pixels into one buffer and writes it once.
// Run with OMP_NUM_THREADS=8 for the figures of the goals.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/tfmframestep.h"
#include "compute/tfm/tfmimageblock.h"
#include "config/tfm/pathlegs.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"
#include "document/frames/framerecord.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"
#include "support/analyticenvelope.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kFrames = 3;

// A linear array in contact with steel, the box under its whole width, and a
// data file of kFrames records that hold the full matrix as the scan's only
// group record.
struct JobCase
{
    explicit JobCase(int samples)
        : sampleCount(bench_size::pick(samples, samples / 8))
    {
        const double pitch = bench_size::pick(0.6, 1.2);
        QVector<TfmElement> records;
        for (int i = 0; i < elementCount; ++i) {
            const QPointF position((i - (elementCount - 1) / 2.0) * pitch, 0.0);
            records.append(TfmElement{position, position + QPointF(pitch / 2.0, 0.0), i, i});
        }
        elements = TfmElementSet(records, TfmElementSet::ActiveSet().set());
        pairCount = int(countTransmitReceivePairs(elements));
        const double width = elementCount * pitch;
        const double step = width / gridSize;
        box = TfmBox(-width / 2.0, width / 2.0, 5.0, 5.0 + gridSize * step, step, step);
        model = makeDelayModel(false, PathLegs({5.9, 5.9}), 0.0, 0.0, 0.0, 50.0 * sampleCount / 2048.0, &elements);
        table = ReconstructionTable(quint32(box.rowCount()), quint32(box.columnCount()),
                                    std::move(*model->computeDelays(box.allPoints(), nullptr, true)));
        frame.resize(pairCount, sampleCount);
        std::mt19937 random(47);
        std::uniform_int_distribution<int> sample(-2000, 2000);
        for (Eigen::Index i = 0; i < frame.size(); ++i)
            frame.data()[i] = qint16(sample(random));
        GroupRecordWriter::Group group;
        group.beamCount = quint32(pairCount);
        group.samplesPerBeam = quint32(sampleCount);
        GroupRecordWriter::append(record, group, frame.data());
        store = std::make_unique<FrameStore>(folder.filePath(QStringLiteral("fmc.utdata")), FrameStore::OpenTruncated);
        for (int key = 0; key < kFrames; ++key)
            store->writeFrame(key, record);
        store->flush();
        prepareAnalyticEnvelope(sampleCount);
        analytic = analyticSignals(table, frame);
        image = reconstructFrame(table, frame);
    }

    double pixelPairs() const { return double(table.pixelCount()) * double(pairCount); }

    int elementCount = bench_size::pick(64, 8);
    int sampleCount;
    int gridSize = bench_size::pick(256, 32);
    TfmElementSet elements;
    int pairCount = 0;
    TfmBox box;
    std::unique_ptr<TfmDelayModel> model;
    ReconstructionTable table;
    FrameSamples frame;
    QByteArray record;
    QTemporaryDir folder;
    std::unique_ptr<FrameStore> store;
    AnalyticSignals analytic;
    TfmImage image;
};

JobCase &jobCase(int samples)
{
    // Built once per length for the whole run; never destroyed, as the
    // benchmarks' other cases.
    static std::vector<std::pair<int, JobCase *>> made;
    for (const auto &entry : made) {
        if (entry.first == samples)
            return *entry.second;
    }
    made.emplace_back(samples, new JobCase(samples));
    return *made.back().second;
}

void BM_TfmJobFrameBesideItsReconstruction(benchmark::State &state)
{
    JobCase &c = jobCase(int(state.range(0)));
    int key = 0;
    TfmImage image;
    bool reconstructed = true;
    support_bench::timeAgainstBaselines(
        state,
        [&] {
            const QByteArray bytes = c.store->readFrame(key);
            key = (key + 1) % kFrames;
            TfmFrameStep step = reconstructRecordedFrame(c.table, FrameRecord(bytes), 0, quint32(c.sampleCount));
            reconstructed = reconstructed && step.outcome == TfmFrameStep::Outcome::reconstructed;
            image = std::move(step.image);
        },
        {{"delay_and_sum", [&] { benchmark::DoNotOptimize(delayAndSumComplex(c.table, c.analytic).data()); }},
         {"reconstruct_frame", [&] { benchmark::DoNotOptimize(reconstructFrame(c.table, c.frame).data()); }}},
        1);
    if (!reconstructed || !image.isApprox(c.image, 1e-5f))
        state.SkipWithError("the job's frame differs from the reconstruction of its samples");
    state.counters["samples"] = c.sampleCount;
    state.counters["Gpair_per_s"] = c.pixelPairs() / (state.counters["path_us"] * 1e-6) / 1e9;
    state.counters["threads"] = omp_get_max_threads();
}
BENCHMARK(BM_TfmJobFrameBesideItsReconstruction)->Arg(1779)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain writer of one record: every pixel scaled and truncated into one
// buffer after a zeroed header, the buffer written once at the frame's place
// (the stream's buffer passes a record of this size straight on).
void plainRecordWrite(const TfmImage &image, float scale, QByteArray &buffer, std::FILE *file, long position)
{
    const auto columns = image.cols();
    const auto rows = image.rows();
    const int headerBytes = 256 + 16 * int(columns);
    buffer.fill('\0', headerBytes + 2 * int(rows * columns));
    auto *samples = reinterpret_cast<qint16 *>(buffer.data() + headerBytes);
    const float *pixels = image.data();
    for (Eigen::Index i = 0; i < rows * columns; ++i)
        samples[i] = pixels[i] < 0.0f ? tfmNoValueSample : qint16(pixels[i] * scale);
    std::fseek(file, position, SEEK_SET);
    std::fwrite(buffer.constData(), 1, std::size_t(buffer.size()), file);
}

void BM_TfmResultRecordBesidePlainWrite(benchmark::State &state)
{
    JobCase &c = jobCase(2048);
    const std::vector<TfmFrameItem> frames{TfmFrameItem{0, c.image}};
    const float scale = tfmSampleScale(frames);
    QTemporaryDir folder;
    FrameStore result(folder.filePath(QStringLiteral("result.utdata")), FrameStore::OpenTruncated);
    std::FILE *plain = std::fopen(QFile::encodeName(folder.filePath(QStringLiteral("plain.bin"))).constData(), "wb");
    QByteArray record;
    QByteArray buffer;
    bool built = true;
    int key = 0;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            built = built && buildTfmResultRecord(c.record, c.image, scale, 0, 1, record);
            // The writer commits the store's tables once, after the last record.
            result.writeFrame(key, record);
            key = (key + 1) % kFrames;
        },
        [&] { plainRecordWrite(c.image, scale, buffer, plain, long(key) * long(buffer.size())); }, 5);
    std::fclose(plain);
    if (!built || record.size() != buffer.size())
        state.SkipWithError("the result record is not the image's group record");
}
BENCHMARK(BM_TfmResultRecordBesidePlainWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
