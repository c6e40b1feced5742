// The delay table of a TFM image, 65 536 points by the 4 096 pairs of 64
// elements (512 MiB), built by the contact model of two legs beside a plain
// fill of an uninitialised table column by column from times computed
// beforehand; and by the wedge model of two legs beside the plain Newton
// solve of its times plus that fill. Eight OpenMP threads throughout.
#include "bench/compute_tfmbaselines.h"
#include "bench/support_interleaved.h"

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/pathlegs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace compute_bench;

// The straight times of every element and point at one velocity.
PlainTimes contactTimes(const TfmElementSet &set, const QVector<TfmGridPoint> &points)
{
    PlainTimes times;
    const int count = points.size();
    times.transmit.resize(std::size_t(set.size()) * std::size_t(count));
    for (int e = 0; e < set.size(); ++e) {
        for (int p = 0; p < count; ++p) {
            const QPointF d = points.at(p).position - set.elements().at(e).position;
            times.transmit[std::size_t(e) * std::size_t(count) + std::size_t(p)] =
                std::sqrt(d.x() * d.x() + d.y() * d.y()) / kLongitudinal;
        }
    }
    times.receive = times.transmit;
    return times;
}

// Whether the path's table and the baseline's agree within one sample (the
// two compute their times apart) at a spread of entries.
bool tablesAgree(const DelayTable &table, const qint16 *plain, int elements)
{
    const Eigen::Index rows = table.rows();
    for (Eigen::Index c = 0; c < table.cols(); c += 37) {
        const int e = int(c) / elements;
        const int r = int(c) % elements;
        for (Eigen::Index p = 0; p < rows; p += 101) {
            if (std::abs(int(table(p, c))
                         - int(plain[std::size_t(e * elements + r) * std::size_t(rows) + std::size_t(p)]))
                > 1)
                return false;
        }
    }
    return true;
}

void BM_ContactDelayTableBesideColumnFill(benchmark::State &state)
{
    omp_set_num_threads(kThreads);
    const TfmElementSet set = arrayElements(false);
    const QVector<TfmGridPoint> points = imageGrid();
    const auto model =
        makeDelayModel(false, PathLegs({kLongitudinal, kLongitudinal}), 0.0, 0.0, 0.0, kSampleScale, &set);
    const PlainTimes times = contactTimes(set, points);
    std::unique_ptr<DelayTable> table = model->computeDelays(points, nullptr, true);
    const std::unique_ptr<qint16[]> plain = plainColumnFill<false>(times, set.size(), points.size());
    if (table->cols() != Eigen::Index(set.size()) * set.size() || !tablesAgree(*table, plain.get(), set.size()))
        state.SkipWithError("the model's table differs from the plain fill");
    table.reset();
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            const auto built = model->computeDelays(points, nullptr, true);
            benchmark::DoNotOptimize(built->data());
        },
        [&] {
            const auto filled = plainColumnFill<false>(times, set.size(), points.size());
            benchmark::DoNotOptimize(filled.get());
        },
        1);
    state.counters["table_MiB"] = double(points.size()) * set.size() * set.size() * 2.0 / (1 << 20);
}
BENCHMARK(BM_ContactDelayTableBesideColumnFill)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WedgeDelayTableBesideNewtonAndColumnFill(benchmark::State &state)
{
    omp_set_num_threads(kThreads);
    const TfmElementSet set = arrayElements(true);
    const QVector<TfmGridPoint> points = imageGrid();
    const auto model = makeDelayModel(true, PathLegs({kLongitudinal, kTransverse}, kWedgeVelocity), 0.0, -20.0, 80.0,
                                      kSampleScale, &set);
    PlainTimes times;
    plainWedgeTimes(set, points, times);
    std::unique_ptr<DelayTable> table = model->computeDelays(points, nullptr, true);
    const std::unique_ptr<qint16[]> plain = plainColumnFill<true>(times, set.size(), points.size());
    if (!tablesAgree(*table, plain.get(), set.size()))
        state.SkipWithError("the model's table differs from the plain loops'");
    table.reset();
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            const auto built = model->computeDelays(points, nullptr, true);
            benchmark::DoNotOptimize(built->data());
        },
        [&] {
            PlainTimes solved;
            plainWedgeTimes(set, points, solved);
            const auto filled = plainColumnFill<true>(solved, set.size(), points.size());
            benchmark::DoNotOptimize(filled.get());
        },
        1);
}
BENCHMARK(BM_WedgeDelayTableBesideNewtonAndColumnFill)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
