// The C-scan's picture of 2000 frames of 128 beams of 1024 samples, a gate
// over 256 of them, on a 1000 x 1000 canvas: the frames read from a store in
// /tmp through the view's chain (reader, the C-scan's gate stage with the
// master gate's settings, the collector) and drawn by the view's image step
// through its per-pixel table, beside the store's reads of the same frames,
// a plain loop that takes each beam's sample of largest magnitude in the
// gate, and one that writes colorTable[level] for the pixels the image
// shows. The same picture through the gate line stage of the views that
// draw their master's gate line, one value a beam.
#include "views_imagechainbench.h"

#include "views/framework/colourindex.h"
#include "views/types/cscangatestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/stages/framedecoder.h"
#include "document/stages/gatelinestage.h"

#include "benchsize.h"

#include <QImage>

#include <cstdlib>
#include <vector>

namespace {

const int kCScanFrames = bench_size::pick(2000, 40);
const quint32 kCScanBeams = bench_size::pick(128u, 8u);
const quint32 kCScanSamples = bench_size::pick(1024u, 64u);
const qint32 kGateStart = qint32(bench_size::pick(384u, 16u));
const qint32 kGateEnd = kGateStart + qint32(bench_size::pick(256u, 16u)) - 1;
const int kCScanCanvasWidth = bench_size::pick(1000, 20);
const int kCScanCanvasHeight = bench_size::pick(1000, 20);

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

void imageBesideReadsAndPlainLoops(benchmark::State &state, SampleStage *gateStage)
{
    ImageChainBench bench(kCScanFrames, kCScanBeams, kCScanSamples, kCScanCanvasWidth, kCScanCanvasHeight,
                          int(kCScanBeams));
    FrameDecoder decoder;
    decoder.beamCountCap = qint32(kCScanBeams);
    decoder.gateChainA = {GateSettings()};
    decoder.gateChainB = {masterGate()};
    bench.chain(gateStage, decoder);

    std::vector<qint16> peaks(std::size_t(kCScanFrames) * kCScanBeams);
    QImage plain(kCScanCanvasWidth, kCScanCanvasHeight, QImage::Format_RGB32);
    const QRgb *colours = bench.geometry.palette.colorTable.constData();
    const qint32 *table = bench.geometry.sampleTable.constData();
    const int pixelCount = bench.geometry.sampleTable.size();
    const int perFrame = bench.geometry.lineCount;
    const auto plainLoops = [&] {
        for (int f = 0; f < kCScanFrames; ++f) {
            const QByteArray bytes = bench.frameBytes(f);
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

    bench.time(state, plainLoops, plain);
}

void BM_CScanImageBesideReadsAndPlainLoops(benchmark::State &state)
{
    imageBesideReadsAndPlainLoops(state, new CScanGateStage);
}
BENCHMARK(BM_CScanImageBesideReadsAndPlainLoops)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GateLineImageBesideReadsAndPlainLoops(benchmark::State &state)
{
    imageBesideReadsAndPlainLoops(state, new GateLineStage);
}
BENCHMARK(BM_GateLineImageBesideReadsAndPlainLoops)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
