// The top view's picture of 1000 frames of 64 beams of 512 samples on a
// 1000 x 500 canvas: the frames read from a store in /tmp through the view's
// chain (reader, the top view's decoding stage, the collector) and drawn by
// the view's image step through its per-pixel table, beside the store's
// reads of the same frames, a plain loop that takes each line's strongest
// sample, and one that writes colorTable[level] for the pixels the image
// shows.
#include "views_imagechainbench.h"

#include "views/framework/colourindex.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linesamplemap.h"
#include "views/types/hviewgolf.h"
#include "views/types/topviewlinestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/stages/framedecoder.h"

#include "benchsize.h"

#include <QImage>

#include <cstdlib>
#include <vector>

namespace {

// The image shows one frame per column and one line per row.
const int kTopFrames = bench_size::pick(1000, 40);
const quint32 kTopBeams = bench_size::pick(64u, 8u);
const quint32 kTopSamples = bench_size::pick(512u, 32u);
const int kTopLines = bench_size::pick(500, 20);
// The beams run straight down, one unit apart, through the depth of the box.
constexpr double kTopBeamPitch = 1.0;
constexpr double kTopDepth = 50.0;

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
                                LineSampleMap::directionOf(HViewGolf::typeId));
}

void BM_TopViewImageBesideReadsAndPlainLoops(benchmark::State &state)
{
    ImageChainBench bench(kTopFrames, kTopBeams, kTopSamples, kTopFrames, kTopLines, kTopLines);
    FrameDecoder decoder;
    decoder.beamCountCap = qint32(kTopBeams);
    decoder.pixelSources = topViewLines();
    bench.chain(new TopViewLineStage, decoder);

    // Each line's samples as plain offsets into the group's samples.
    std::vector<std::vector<quint32>> lineSamples;
    for (const FrameSampleList &line : decoder.pixelSources) {
        lineSamples.emplace_back();
        for (const auto &entry : line.positions())
            lineSamples.back().push_back(quint32(entry.first));
    }
    std::vector<qint16> peaks(std::size_t(kTopFrames) * std::size_t(kTopLines));
    QImage plain(kTopFrames, kTopLines, QImage::Format_RGB32);
    const QRgb *colours = bench.geometry.palette.colorTable.constData();
    const qint32 *table = bench.geometry.sampleTable.constData();
    const int pixelCount = bench.geometry.sampleTable.size();
    const int perFrame = bench.geometry.lineCount;
    const auto plainLoops = [&] {
        for (int f = 0; f < kTopFrames; ++f) {
            const QByteArray bytes = bench.frameBytes(f);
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

    bench.time(state, plainLoops, plain);
}
BENCHMARK(BM_TopViewImageBesideReadsAndPlainLoops)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
