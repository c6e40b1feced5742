// The sectorial view's strongest echo of every beam between two depths, on
// a frame of 256 beams of 2048 samples with the depths around every beam,
// beside a plain loop that keeps the first largest magnitude of each beam
// and skips the processing's codes.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/scene/beampeaksearch.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <cstdlib>
#include <vector>

namespace {

const int kPeakBeams = bench_size::pick(256, 8);
const int kPeakSamples = bench_size::pick(2048, 64);

void BM_PeakPerBeamBesidePlainLoop(benchmark::State &state)
{
    std::vector<qint16> samples(std::size_t(kPeakBeams) * kPeakSamples);
    unsigned seed = 12345;
    for (qint16 &sample : samples) {
        seed = seed * 1103515245u + 12345u;
        sample = qint16(int((seed >> 8) % 60000u) - 30000);
    }
    // An uncovered position now and then, as the processing marks them.
    for (std::size_t i = 17; i < samples.size(); i += 997)
        samples[i] = 0x7FF2;
    QVector<beampeaksearch::BeamDepths> depths;
    for (int b = 0; b < kPeakBeams; ++b)
        depths.append({1.0 + 0.01 * b, 60.0 + 0.02 * b});
    QHash<int, beampeaksearch::BeamPeak> found;
    const auto path = [&] {
        found = beampeaksearch::peaksPerBeam(samples.data(), qint64(samples.size()), depths, kPeakBeams, kPeakSamples,
                                             0.0, 100.0);
        benchmark::DoNotOptimize(found);
    };
    std::vector<int> index(kPeakBeams);
    std::vector<int> amplitude(kPeakBeams);
    const auto baseline = [&] {
        for (int b = 0; b < kPeakBeams; ++b) {
            const qint16 *beam = samples.data() + std::size_t(b) * kPeakSamples;
            int best = 0;
            int at = 0;
            for (int j = 0; j < kPeakSamples; ++j) {
                const int magnitude = std::abs(int(beam[j]));
                if (magnitude > best && magnitude <= beampeaksearch::highestAmplitude) {
                    best = magnitude;
                    at = j;
                }
            }
            index[b] = at;
            amplitude[b] = best;
        }
        benchmark::DoNotOptimize(index.data());
        benchmark::DoNotOptimize(amplitude.data());
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(20, 1));
    for (int b = 0; b < kPeakBeams; ++b) {
        if (found.value(b).index != index[b] || found.value(b).amplitude != amplitude[b]) {
            state.SkipWithError("the search and the plain loop disagree");
            return;
        }
    }
}
BENCHMARK(BM_PeakPerBeamBesidePlainLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
