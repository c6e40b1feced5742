// The echo search of a sub-curve cursor (the best ratio to the main curve
// over the samples above the lowest curve, with its run) over 10 000
// A-scans of 1024 samples whose echo moves, against a curve of 15 nodes
// with three sub-curves; beside a plain loop that walks the same window and
// computes the ratio to the main curve.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/cursors/kinds/subcurvecursor.h"

#include "document/frames/sampleblock.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

const int kAScans = bench_size::pick<int>(10000, 16);
constexpr int kSamples = 1024;
constexpr int kNodes = 15;

// Noise with one echo per A-scan, moving along the window.
const std::vector<SampleBlock> &aScans()
{
    static const std::vector<SampleBlock> blocks = [] {
        std::vector<SampleBlock> made;
        std::minstd_rand random(11);
        for (int a = 0; a < kAScans; ++a) {
            SampleBlock block = SampleBlock::owning(kSamples, 0, a, 0);
            qint16 *samples = block.mutableSamples();
            for (int i = 0; i < kSamples; ++i)
                samples[i] = qint16(int(random() % 2001) - 1000);
            const int echo = 100 + (a * 7) % 800;
            for (int i = echo; i < echo + 20; ++i)
                samples[i] = qint16(12000 + random() % 8000);
            made.push_back(block);
        }
        return made;
    }();
    return blocks;
}

// A main curve falling from 80 % to 20 % through 15 nodes, linear between
// them, and its lowest sub-curve at a fifth of it.
struct Curves
{
    QVector<double> main;
    QVector<double> lowest;
    QList<int> splits;
};

const Curves &curves()
{
    static const Curves made = [] {
        Curves c;
        c.main.resize(kSamples);
        const double span = double(kSamples - 1) / (kNodes - 1);
        for (int i = 0; i < kSamples; ++i) {
            const double node = i / span;
            c.main[i] = 80.0 - 60.0 * node / (kNodes - 1);
        }
        c.lowest = c.main;
        for (double &value : c.lowest)
            value *= 0.2;
        c.splits = {400, 800};
        return c;
    }();
    return made;
}

void BM_SubCurveEchoOverTenThousandAScans(benchmark::State &state)
{
    const std::vector<SampleBlock> &blocks = aScans();
    const Curves &c = curves();
    const double step = 2.0;
    const auto path = [&] {
        long found = 0;
        for (const SampleBlock &block : blocks) {
            const SubCurveCursor::Echo echo =
                SubCurveCursor::findEcho(block, 0, c.main, c.lowest, c.splits, step, 0, kSamples);
            found += echo.best;
        }
        benchmark::DoNotOptimize(found);
    };
    const auto baseline = [&] {
        double sum = 0.0;
        for (const SampleBlock &block : blocks) {
            const qint16 *samples = block.samples();
            double factor = 1.0;
            for (int j = 0; j < kSamples; ++j) {
                if (j == 400 || j == 800)
                    factor *= step;
                sum += samples[j] / (c.main[j] * factor);
            }
        }
        benchmark::DoNotOptimize(sum);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
}
BENCHMARK(BM_SubCurveEchoOverTenThousandAScans)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
