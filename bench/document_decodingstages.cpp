// The decoding stages on frames held in memory, each beside a plain loop
// that does the same work in the same run: the beam image's pixel pass
// (split over two threads) beside one thread, the C-scan grid beside
// writing its cells, the group image beside handing on a pointer to the
// sample area and beside handing a block on through a stage's signal, and
// a selected multiplexed A-scan beside copying it.
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/live/instrumentunits.h"
#include "document/stages/beamascanstage.h"
#include "document/stages/beamimagestage.h"
#include "document/stages/cscanstage.h"
#include "document/stages/groupimagestage.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// With 64 beams of 512 samples a frame holds 65 536 bytes of samples, so 200 frames take about 13
// MB.
const int kDecodedFrames = bench_size::pick(200, 4);

// Builds the frames ahead of the timing, so that a stage and its baseline walk the same arrays and
// neither pays for making them.
std::vector<QByteArray> framesOf(quint32 beams, quint32 samples)
{
    std::vector<QByteArray> frames;
    for (int k = 0; k < kDecodedFrames; ++k)
        frames.push_back(benchBeamFrame(k, beams, samples));
    return frames;
}

void BM_BeamImageStageBesideOneThread(benchmark::State &state)
{
    constexpr quint32 beams = 64;
    constexpr quint32 samples = 512;
    const std::vector<QByteArray> frames = framesOf(beams, samples);
    QList<FrameSampleList> lists;
    for (int pixel = 0; pixel < 256; ++pixel) {
        QVector<QPair<qint32, qint32>> sources;
        // Source k of a pixel lies in beam k: pixel 10 with k = 5 gives 5 * 512 + 20 + 2 = 2582.
        // At pixel 255 a k with remainder 2 lands on the next beam's first sample. The largest
        // index is 32 766, inside the 32 768 samples of the frame.
        for (int k = 0; k < 64; ++k)
            sources.append(
                {qint32((quint32(k) * samples + quint32(pixel) * 2 + quint32(k % 3)) % (beams * samples)), 0});
        lists.append(FrameSampleList(sources));
    }
    FrameDecoder decoder;
    decoder.beamCountCap = beams;
    decoder.pixelSources = lists;
    BeamImageStage stage(decoder);
    std::int64_t seen = 0;
    // The receiver reads one sample of the block, so the stage's result is used; a block must hold
    // at least ten samples for this.
    QObject::connect(&stage, &SampleStage::signalBlockReady, [&](const SampleBlock &b) { seen += b.sample(9); });
    const auto path = [&] {
        for (const QByteArray &frame : frames)
            stage.slotFrame(FrameRecord(frame));
    };
    const auto baseline = [&] {
        for (const QByteArray &frame : frames) {
            // The samples begin after 256 bytes and 16 bytes per beam, here at byte 1280.
            const qint16 *all = reinterpret_cast<const qint16 *>(frame.constData() + 256 + 16 * beams);
            // New zero-filled arrays per frame: their allocation counts as part of the baseline's
            // work.
            std::vector<qint16> values(lists.size());
            std::vector<qint32> indices(lists.size());
            for (int k = 0; k < lists.size(); ++k) {
                qint16 best = 0;
                for (const auto &entry : lists.at(k).positions()) {
                    const qint16 s = all[entry.first];
                    const qint16 m = qint16(s < 0 ? -s : s);
                    // The strict comparison keeps the first of equal magnitudes: of -40 and a
                    // later 40 the pixel keeps -40 and its index. A pixel whose sources are all 0
                    // stays at value 0 and index 0.
                    if (m > best) {
                        best = m;
                        values[size_t(k)] = s;
                        indices[size_t(k)] = entry.first;
                    }
                }
            }
            benchmark::DoNotOptimize(values.data());
            benchmark::DoNotOptimize(indices.data());
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_BeamImageStageBesideOneThread)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CScanStageBesideWritingTheCells(benchmark::State &state)
{
    constexpr int rows = 500;
    constexpr int width = 256;
    std::vector<SampleBlock> lines;
    for (int r = 0; r < rows; ++r) {
        // Positions grow by one unit factor per line, in step with the scan step of 1.0 set below,
        // so that the lines do not share a position.
        SampleBlock line = SampleBlock::owning(width, 0, qint32(r * InstrumentUnits::kPositionUnitFactor), 0);
        qint16 *values = line.mutableSamples();
        QVector<qint32> gateB(width);
        for (int c = 0; c < width; ++c) {
            // Values run from -1000 to 1000 and vary along both axes: r = 2, c = 3 gives 83 - 1000
            // = -917. The gate index stays between 0 and 96.
            values[c] = qint16((r * 31 + c * 7) % 2001 - 1000);
            gateB[c] = (r + c) % 97;
        }
        line.setGateBIndices(gateB);
        lines.push_back(line);
    }
    GridSettings settings;
    settings.maxRow = rows - 1;
    settings.scanStep = 1.0;
    settings.rowWidth = width;
    settings.indexStep = 1.0;
    settings.indexOffsetA = width;
    settings.indexOffsetB = 0.0;
    CScanStage stage(settings);
    // One past the last row, 499: none of the lines lies at or beyond it.
    stage.setRefreshFrom(rows);
    const auto path = [&] {
        // Starts the pass from an empty buffer, as the baseline starts from a grid of kNoData;
        // otherwise later rounds would meet the cells of the round before.
        stage.clearBuffer();
        for (const SampleBlock &line : lines)
            stage.slotBlock(line);
        benchmark::DoNotOptimize(stage.bufferedBlocks().size());
    };
    std::vector<qint16> grid(size_t(rows) * width);
    std::vector<qint32> gateB(size_t(rows) * width);
    const auto baseline = [&] {
        // The gate indices need no reset: after this fill each cell is empty, so the loop below
        // writes its index anew.
        std::fill(grid.begin(), grid.end(), CScanStage::kNoData);
        for (int r = 0; r < rows; ++r) {
            const SampleBlock &line = lines[size_t(r)];
            qint16 *cells = grid.data() + size_t(r) * width;
            for (int c = 0; c < width; ++c) {
                const qint16 v = line.sample(quint32(c));
                // The marker is tested first, so an empty cell takes any value, even 0. As a pass
                // visits a cell once, this test decides here; the larger magnitude would win if
                // two lines met in one row.
                if (cells[c] == CScanStage::kNoData || std::abs(v) > std::abs(cells[c])) {
                    cells[c] = v;
                    gateB[size_t(r) * width + size_t(c)] = line.gateBIndices().at(c);
                }
            }
        }
        benchmark::DoNotOptimize(grid.data());
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
}
BENCHMARK(BM_CScanStageBesideWritingTheCells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GroupImageStageBesideAPointer(benchmark::State &state)
{
    constexpr quint32 beams = 64;
    constexpr quint32 samples = 512;
    const std::vector<QByteArray> frames = framesOf(beams, samples);
    FrameDecoder decoder;
    decoder.beamCountCap = beams;
    // Must match the frames built above: 64 * 512 = 32 768 samples.
    decoder.expectedSampleCount = beams * samples;
    GroupImageStage stage(decoder);
    std::int64_t seen = 0;
    QObject::connect(&stage, &SampleStage::signalBlockReady, [&](const SampleBlock &b) { seen += b.sample(9); });
    const auto path = [&] {
        for (const QByteArray &frame : frames)
            stage.slotFrame(FrameRecord(frame));
    };
    const auto pointer = [&] {
        for (const QByteArray &frame : frames) {
            // Finding the group is part of this baseline, so what the stage costs beyond it is the
            // making and handing on of its block.
            const GroupHeader group = FrameRecord(frame).findGroup(0);
            const qint16 *area = reinterpret_cast<const qint16 *>(group.sampleArea());
            benchmark::DoNotOptimize(area);
            // Reads the same sample as the stage's receiver, so both sides touch the sample area.
            seen += area[9];
        }
    };
    // The floor of any stage: the same walk, and a block made once handed on
    // through a stage's signal to the same receiver.
    GroupImageStage sender(decoder);
    // This stage gets no frames; it serves as the carrier of the signal. The lambda is connected
    // without a context object, so it runs directly within the emit.
    QObject::connect(&sender, &SampleStage::signalBlockReady, [&](const SampleBlock &b) { seen += b.sample(9); });
    // Made once outside the timing, which leaves the block's allocation out of the signal
    // baseline.
    const SampleBlock made = SampleBlock::owning(beams * samples, 1, 0, 0);
    const auto signal = [&] {
        for (const QByteArray &frame : frames) {
            const GroupHeader group = FrameRecord(frame).findGroup(0);
            // Keeps the walk to the group in the loop, although the block sent does not depend on
            // it.
            benchmark::DoNotOptimize(group.sampleArea());
            emit sender.signalBlockReady(made);
        }
    };
    // A call is short here, so a round makes 100 of them: 20 000 frames at the full size.
    support_bench::timeAgainstBaselines(state, path, {{"pointer", pointer}, {"signal", signal}}, 100);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_GroupImageStageBesideAPointer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SelectedBeamAScanBesideMemcpy(benchmark::State &state)
{
    // 32 elements, every other one recorded, two A-scans each.
    constexpr quint32 samples = 2048;
    const std::vector<QByteArray> frames = framesOf(32, samples);
    FrameDecoder decoder;
    decoder.multiplexed = true;
    decoder.selectBeams = true;
    decoder.extraScansPerBeam = 1;
    decoder.copySamples = true;
    // Selects elements 0, 2, ... 30: 16 elements with two A-scans each, which accounts for the 32
    // A-scans the frames are built with.
    for (int bit = 0; bit < 32; bit += 2)
        decoder.beamSelection.set(size_t(bit));
    // Counts elements, not recorded places, and has to be one of the selected, even ones. Ten
    // selected elements lie before 20.
    decoder.beamIndex = 20;
    BeamAScanStage stage(decoder);
    std::int64_t seen = 0;
    QObject::connect(&stage, &SampleStage::signalBlockReady, [&](const SampleBlock &b) { seen += b.sample(9); });
    const auto path = [&] {
        for (const QByteArray &frame : frames)
            stage.slotFrame(FrameRecord(frame));
    };
    std::vector<qint16> copy(samples);
    const auto baseline = [&] {
        // The A-scan starts at byte 256 + 16 * 32 + 2 * 20 * 2048 = 82 688 and is 4096 bytes long,
        // well inside the frame.
        for (const QByteArray &frame : frames) {
            // Beam 20 is the eleventh recorded: A-scan 2 x 10.
            std::memcpy(copy.data(), frame.constData() + 256 + 16 * 32 + 2 * 20 * samples, 2 * samples);
            benchmark::DoNotOptimize(copy.data());
            seen += copy[9];
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 20);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_SelectedBeamAScanBesideMemcpy)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
