// The C-scan's picture of 2000 frames of 128 beams of 1024 samples, a gate
// over 256 of them, on a 1000 x 1000 canvas: the frames read from a store in
// /tmp through the view's chain (reader, the C-scan's gate stage with the
// master gate's settings, the collector) and drawn by the view's image step
// through its per-pixel table, beside the store's reads of the same frames,
// a plain loop that takes each beam's sample of largest magnitude in the
// gate, and one that writes colorTable[level] for the pixels the image
// shows.
#include "views/framework/colourindex.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/cscangatestage.h"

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

const int kCScanFrames = bench_size::pick(2000, 40);
const quint32 kCScanBeams = bench_size::pick(128u, 8u);
const quint32 kCScanSamples = bench_size::pick(1024u, 64u);
const qint32 kGateStart = qint32(bench_size::pick(384u, 16u));
const qint32 kGateEnd = kGateStart + qint32(bench_size::pick(256u, 16u)) - 1;
const int kCScanCanvasWidth = bench_size::pick(1000, 20);
const int kCScanCanvasHeight = bench_size::pick(1000, 20);

// The canvas, the colour table (entry i is colour i) and the per-pixel table
// of a C-scan of the frames, a line a beam across.
struct CScanPicture
{
    CScanPicture()
        : canvas(&owner, kCScanCanvasWidth, kCScanCanvasHeight)
    {
        geometry.scale = &record;
        geometry.canvas = &canvas;
        geometry.width = kCScanCanvasWidth;
        geometry.height = kCScanCanvasHeight;
        geometry.lineCount = int(kCScanBeams);
        mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
        mapping.frameCount = quint32(kCScanFrames);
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

// The master gate as the view's follower snapshots it: its window, level 0,
// and the peak of the magnitudes.
GateSettings masterGate()
{
    GateSettings gate;
    gate.enabled = true;
    gate.windowStart = kGateStart;
    gate.windowEnd = kGateEnd;
    gate.detectionMode = GateSettings::PeakDetection;
    gate.rectified = true;
    return gate;
}

void BM_CScanImageBesideReadsAndPlainLoops(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("cscan.utdata"));
    QVector<quint32> keys;
    {
        FrameStore writer(fileName, FrameStore::OpenTruncated);
        for (int k = 0; k < kCScanFrames; ++k) {
            writer.writeFrame(k, benchBeamFrame(k, kCScanBeams, kCScanSamples));
            keys.append(quint32(k));
        }
        writer.flush();
    }
    FrameStore store(fileName, FrameStore::OpenReadOnly);

    FrameDecoder decoder;
    decoder.beamCountCap = qint32(kCScanBeams);
    decoder.gateChainA = {GateSettings()};
    decoder.gateChainB = {masterGate()};
    CScanPicture path;
    FrameReaderSet set;
    set.append(new FrameReader);
    set.append(new CScanGateStage);
    set.append(new BlockCollectorStage);
    set.chainReaders();
    set.head()->setSettings(FrameSelection(&store, keys, 3));
    set.stage(1)->setSettings(decoder);
    GridSettings collect;
    collect.capacity = kCScanFrames;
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

    std::vector<qint16> peaks(std::size_t(kCScanFrames) * kCScanBeams);
    QImage plain(kCScanCanvasWidth, kCScanCanvasHeight, QImage::Format_RGB32);
    const QRgb *colours = path.geometry.palette.colorTable.constData();
    const qint32 *table = path.geometry.sampleTable.constData();
    const int pixelCount = path.geometry.sampleTable.size();
    const int perFrame = path.geometry.lineCount;
    const auto plainLoops = [&] {
        for (int f = 0; f < kCScanFrames; ++f) {
            const QByteArray bytes = store.readFrame(keys[f]);
            const GroupHeader group = FrameRecord(bytes).findGroup(0);
            const auto *samples = reinterpret_cast<const qint16 *>(group.sampleArea());
            qint16 *framePeaks = peaks.data() + std::size_t(f) * kCScanBeams;
            for (quint32 b = 0; b < kCScanBeams; ++b) {
                const qint16 *beam = samples + std::size_t(b) * kCScanSamples;
                qint16 value = beam[kGateStart];
                int best = std::abs(int(value));
                for (qint32 i = kGateStart + 1; i <= kGateEnd; ++i) {
                    const int magnitude = std::abs(int(beam[i]));
                    if (magnitude > best) {
                        best = magnitude;
                        value = beam[i];
                    }
                }
                framePeaks[b] = value;
            }
        }
        auto *pixels = reinterpret_cast<QRgb *>(plain.bits());
        for (int p = 0; p < pixelCount; ++p)
            pixels[p] = colours[levelIndex(
                peaks[std::size_t(table[p] / perFrame) * kCScanBeams + std::size_t(table[p] % perFrame)])];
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
    state.counters["frames_per_s"] = kCScanFrames / (state.counters["path_us"] * 1e-6);
}
BENCHMARK(BM_CScanImageBesideReadsAndPlainLoops)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
