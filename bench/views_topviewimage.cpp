// The top view's picture of 1000 frames of 64 beams of 512 samples on a
// 1000 x 500 canvas: the frames read from a store in /tmp through the view's
// chain (reader, the top view's decoding stage, the collector) and drawn by
// the view's image step through its per-pixel table, beside the store's
// reads of the same frames, a plain loop that takes each line's strongest
// sample, and one that writes colorTable[level] for the pixels the image
// shows.
#include "views/framework/colourindex.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/linesamplemap.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewgolf.h"
#include "views/types/topviewlinestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"
#include "document/store/framestore.h"

#include "bench/benchframes.h"
#include "benchsize.h"
#include "support_interleaved.h"

#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

using support_bench::timeAgainstBaseline;

// The image shows one frame per column and one line per row.
const int kTopFrames = bench_size::pick(1000, 40);
const quint32 kTopBeams = bench_size::pick(64u, 8u);
const quint32 kTopSamples = bench_size::pick(512u, 32u);
const int kTopLines = bench_size::pick(500, 20);
// The beams run straight down, one unit apart, through the depth of the box.
constexpr double kTopBeamPitch = 1.0;
constexpr double kTopDepth = 50.0;

// The canvas, the colour table (entry i is colour i) and the per-pixel table
// of a top view of the given frames and lines.
struct TopPicture
{
    TopPicture(int frames, int lines)
        : canvas(&owner, frames, lines)
    {
        geometry.scale = &record;
        geometry.canvas = &canvas;
        geometry.width = frames;
        geometry.height = lines;
        geometry.lineCount = lines;
        mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
        mapping.frameCount = quint32(frames);
        for (int i = 0; i < imageconstants::colourTableSize; ++i)
            geometry.palette.colorTable.append(0xFF000000u | QRgb(i * 2047));
        mapping.setFrameScales(geometry);
        ImageBuffer::buildPixelTableSkips(mapping, &geometry);
        canvas.clear();
    }

    QImage image()
    {
        std::lock_guard<DrawingCanvas> locker(canvas);
        return canvas.image()->copy();
    }

    QObject owner;
    DrawingCanvas canvas;
    ScaleRecord record;
    ViewGeometry geometry;
    DataMapping mapping;
};

QList<FrameSampleList> topViewLines()
{
    const int beams = int(kTopBeams);
    BeamProfile profile(beams);
    for (int i = 0; i < beams; ++i) {
        profile[i].nearPoint = Point3D(i * kTopBeamPitch, 0.0, 0.0);
        profile[i].farPoint = Point3D(i * kTopBeamPitch, 0.0, kTopDepth);
    }
    const LineSampleMap::Box box{-kTopBeamPitch / 2, 0.0, (kTopBeams - 0.5) * kTopBeamPitch, kTopDepth};
    return LineSampleMap::build(profile, int(kTopSamples), box, kTopLines,
                                LineSampleMap::directionOf(HViewGolf::topViewType));
}

void BM_TopViewImageBesideReadsAndPlainLoops(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("top.utdata"));
    QVector<quint32> keys;
    {
        FrameStore writer(fileName, FrameStore::OpenTruncated);
        for (int k = 0; k < kTopFrames; ++k) {
            writer.writeFrame(k, benchBeamFrame(k, kTopBeams, kTopSamples));
            keys.append(quint32(k));
        }
        writer.flush();
    }
    FrameStore store(fileName, FrameStore::OpenReadOnly);

    FrameDecoder decoder;
    decoder.beamCountCap = qint32(kTopBeams);
    decoder.pixelSources = topViewLines();
    TopPicture path(kTopFrames, kTopLines);
    FrameReaderSet set;
    set.append(new FrameReader);
    set.append(new TopViewLineStage);
    set.append(new BlockCollectorStage);
    set.chainReaders();
    set.head()->setSettings(FrameSelection(&store, keys, 3));
    set.stage(1)->setSettings(decoder);
    GridSettings collect;
    collect.capacity = kTopFrames;
    set.stage(2)->setSettings(collect);
    int pictures = 0;
    QObject::connect(set.last(), &SampleStage::signalBlockListReady, [&](const QList<SampleBlock> &frames) {
        ImageStepRecord record;
        record.samplesPerBeam = path.geometry.lineCount;
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(path.mapping, &path.geometry, &frames, frames.size(), &output, &outputCount, record);
        ++pictures;
    });
    const auto viewChain = [&] {
        set.last()->start();
        set.head()->start();
    };

    // Each line's samples as plain offsets into the group's samples.
    std::vector<std::vector<quint32>> lineSamples;
    for (const FrameSampleList &line : decoder.pixelSources) {
        lineSamples.emplace_back();
        for (const auto &entry : line.positions())
            lineSamples.back().push_back(quint32(entry.first));
    }
    std::vector<qint16> peaks(std::size_t(kTopFrames) * std::size_t(kTopLines));
    QImage plain(kTopFrames, kTopLines, QImage::Format_RGB32);
    const QRgb *colours = path.geometry.palette.colorTable.constData();
    const qint32 *table = path.geometry.sampleTable.constData();
    const int pixelCount = path.geometry.sampleTable.size();
    const int perFrame = path.geometry.lineCount;
    const auto plainLoops = [&] {
        for (int f = 0; f < kTopFrames; ++f) {
            const QByteArray bytes = store.readFrame(keys[f]);
            const GroupHeader group = FrameRecord(bytes).findGroup(0);
            const auto *samples = reinterpret_cast<const qint16 *>(group.sampleArea());
            qint16 *framePeaks = peaks.data() + std::size_t(f) * std::size_t(kTopLines);
            for (int l = 0; l < kTopLines; ++l) {
                const std::vector<quint32> &line = lineSamples[std::size_t(l)];
                if (line.empty()) {
                    framePeaks[l] = qint16(imageconstants::firstCode);
                    continue;
                }
                qint16 value = 0;
                int best = 0;
                for (const quint32 s : line) {
                    const int magnitude = std::abs(int(samples[s]));
                    if (magnitude > best) {
                        best = magnitude;
                        value = samples[s];
                    }
                }
                framePeaks[l] = value;
            }
        }
        auto *pixels = reinterpret_cast<QRgb *>(plain.bits());
        for (int p = 0; p < pixelCount; ++p)
            pixels[p] = colours[levelIndex(
                peaks[std::size_t(table[p] / perFrame) * std::size_t(kTopLines) + std::size_t(table[p] % perFrame)])];
    };

    viewChain();
    plainLoops();
    if (pictures != 1) {
        state.SkipWithError("the view's chain drew no picture");
        return;
    }
    if (path.image() != plain) {
        state.SkipWithError("the view's chain and the plain loops give different pixels");
        return;
    }
    timeAgainstBaseline(state, viewChain, plainLoops, 1);
    state.counters["frames_per_s"] = kTopFrames / (state.counters["path_us"] * 1e-6);
}
BENCHMARK(BM_TopViewImageBesideReadsAndPlainLoops)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
