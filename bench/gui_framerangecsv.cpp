// The frame-range CSV export of a data file, raw codes and amplitudes,
// beside a plain loop that formats the same sample cells of the same records
// into one buffer and writes it once; and the reference A-scan import of a
// file of the longest A-scan, beside a plain loop that splits the lines and
// converts them with strtod.
#include "gui/export/framerangecsvexporter.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/frames/framerecord.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"
#include "param/core/paramlocker.h"

#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"
#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kFrames = bench_size::pick(100, 2);
constexpr int kScans = 2;
const int kLaws = bench_size::pick(64, 4);
const int kSamples = bench_size::pick(1024, 16);

qint16 codeAt(int frame, int scan, int law, int sample)
{
    return qint16((frame * 7919 + scan * 104729 + law * 131 + sample * 17) % 65536 - 32768);
}

// The data file of the export, written once by the project's writers and
// opened; its file key.
const QString &framesFile()
{
    static const QString key = [] {
        gui_bench::ensureWidgetApplication();
        const BenchFiles &files = BenchFiles::get();
        const QString path = files.pathOf(QStringLiteral("frames.utdata"));
        hmi::param::ParamLocker locker;
        auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        written->openExportStore(path);
        std::vector<qint16> samples(std::size_t(kLaws) * std::size_t(kSamples));
        for (int f = 0; f < kFrames; ++f) {
            QByteArray frame;
            for (int s = 0; s < kScans; ++s) {
                for (int k = 0; k < kLaws; ++k)
                    for (int j = 0; j < kSamples; ++j)
                        samples[std::size_t(k) * std::size_t(kSamples) + std::size_t(j)] = codeAt(f, s, k, j);
                GroupRecordWriter::Group group;
                group.groupNumber = quint32(s);
                group.groupCount = kScans;
                group.beamCount = quint32(kLaws);
                group.samplesPerBeam = quint32(kSamples);
                GroupRecordWriter::append(frame, group, samples.data());
            }
            written->secondaryFrameStore()->writeFrame(f, frame);
        }
        written->writeExportStore();
        written->secondaryFrameStore()->close();
        fileList()->remove(written);
        FileNode *opened = fileList()->openFile(path);
        return opened ? opened->objectName() : QString();
    }();
    return key;
}

// Every sample cell of every table, formatted into one buffer and written
// once.
void writePlainly(const QString &path, bool raw)
{
    static std::vector<char> buffer;
    buffer.resize(std::size_t(kFrames) * kScans * std::size_t(kLaws) * std::size_t(kSamples) * 12);
    char *out = buffer.data();
    char *const end = buffer.data() + buffer.size();
    for (int f = 0; f < kFrames; ++f) {
        QByteArray bytes;
        {
            hmi::param::ParamLocker locker;
            bytes = openFileNodeOf(framesFile())->frameStore()->readFrame(f);
        }
        const FrameRecord record(bytes);
        for (int s = 0; s < kScans; ++s) {
            const char *area = record.findGroup(quint32(s)).sampleArea();
            for (int j = 0; j < kSamples; ++j) {
                for (int k = 0; k < kLaws; ++k) {
                    if (k > 0)
                        *out++ = ',';
                    const qint16 code = qFromLittleEndian<qint16>(area + 2 * (std::size_t(k) * kSamples + j));
                    out = raw ? std::to_chars(out, end, code).ptr
                              : std::to_chars(out, end, code * 100.0 / 32752.0, std::chars_format::general, 6).ptr;
                }
                *out++ = '\n';
            }
        }
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(buffer.data(), out - buffer.data());
}

qint64 sizeOf(const QString &path)
{
    return QFile(path).size();
}

void BM_FrameRangeCsvExportBesidePlainLoop(benchmark::State &state)
{
    const bool raw = state.range(0) != 0;
    const QString key = framesFile();
    if (key.isEmpty()) {
        state.SkipWithError("the data file does not open");
        return;
    }
    DataExporter::setFileIdSource([key](const QWidget *) { return key; });
    // In memory where there is room: the disk's write-back, which the load
    // of the machine drives, would time the disk rather than the cells.
    QTemporaryDir memory(QStringLiteral("/dev/shm/quillon-bench-XXXXXX"));
    QTemporaryDir disk;
    const QTemporaryDir &folder = memory.isValid() ? memory : disk;
    const QString path = folder.filePath(QStringLiteral("export.csv"));
    const QString basePath = folder.filePath(QStringLiteral("baseline.csv"));
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            FrameRangeCsvExporter exporter(nullptr, -1, 0, kFrames, 0, -1, raw);
            exporter.exportToFile(path);
        },
        [&] { writePlainly(basePath, raw); }, 1);
    DataExporter::setFileIdSource({});
    // The export holds the same cells and its tables' rows.
    if (sizeOf(path) <= sizeOf(basePath))
        state.SkipWithError("the export is no larger than its sample cells");
    state.counters["cells"] = double(kFrames) * kScans * kLaws * kSamples;
}
BENCHMARK(BM_FrameRangeCsvExportBesidePlainLoop)
    ->ArgName("raw")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// An amplitude export of the longest A-scan that an import takes.
const QString &longestAScanFile()
{
    static const QString path = [] {
        const QString written = BenchFiles::get().pathOf(QStringLiteral("longest.csv"));
        const int lines = bench_size::pick(FrameRangeCsvExporter::kMaxImportedSamples, 1000);
        QByteArray bytes = "#Version,4.5.7\n#Format,Amplitude %FSH\n#Frame,1,to,1\n";
        bytes.reserve(bytes.size() + lines * 12);
        char cell[32];
        for (int i = 0; i < lines; ++i) {
            const char *last = std::to_chars(cell, cell + sizeof cell, codeAt(0, 0, 0, i) * 100.0 / 32752.0,
                                             std::chars_format::general, 6)
                                   .ptr;
            bytes.append(cell, int(last - cell)).append('\n');
        }
        QFile file(written);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return written;
    }();
    return path;
}

// Lines split in one buffer and converted with strtod; header lines skipped.
void readPlainly(const QString &path, std::vector<qint16> &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    samples.clear();
    const char *line = bytes.constData();
    const char *const end = line + bytes.size();
    while (line < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(line, '\n', std::size_t(end - line)));
        if (!lineEnd)
            lineEnd = end;
        if (*line != '#')
            samples.push_back(qint16(qRound(std::strtod(line, nullptr) * 32752.0 * (1.0 / 100.0))));
        line = lineEnd + 1;
    }
}

void BM_ReferenceAScanImportBesidePlainLoop(benchmark::State &state)
{
    gui_bench::ensureWidgetApplication();
    BenchFiles::get();
    const QString path = longestAScanFile();
    FrameRangeCsvExporter::Samples imported;
    std::vector<qint16> plain;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
            reader.setOutput(&imported);
            reader.importFromFile(path);
        },
        [&] { readPlainly(path, plain); }, 1);
    if (std::vector<qint16>(imported.begin(), imported.end()) != plain)
        state.SkipWithError("the import differs from the plain loop's samples");
    state.counters["samples"] = double(imported.size());
}
BENCHMARK(BM_ReferenceAScanImportBesidePlainLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
