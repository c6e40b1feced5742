// The per-element times of the wedge model of two legs (longitudinal out,
// transverse back) over 65 536 points and 64 elements on a 36-degree wedge,
// beside a plain loop that solves Snell's condition for the same legs by a
// safeguarded Newton and times them. Eight OpenMP threads for both.
#include "bench/compute_tfmbaselines.h"
#include "bench/support_interleaved.h"

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/pathlegs.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace compute_bench;

// Every point's times through the model, element after element as the
// plain loop keeps them.
void modelWedgeTimes(const TfmDelayModel &model, const QVector<TfmGridPoint> &points, PlainTimes &times)
{
    const int n = model.elements()->size();
    const int count = points.size();
    times.transmit.resize(std::size_t(n) * std::size_t(count));
    times.receive.resize(times.transmit.size());
#pragma omp parallel for schedule(static)
    for (int p = 0; p < count; ++p) {
        const QVector<ElementTimes> point = model.elementTravelTimes(points.at(p).position);
        for (int e = 0; e < n; ++e) {
            const std::size_t at = std::size_t(e) * std::size_t(count) + std::size_t(p);
            times.transmit[at] = point.at(e).transmit;
            times.receive[at] = point.at(e).receive;
        }
    }
}

void BM_WedgeElementTimesBesideNewton(benchmark::State &state)
{
    omp_set_num_threads(kThreads);
    const TfmElementSet set = arrayElements(true);
    const QVector<TfmGridPoint> points = imageGrid();
    const auto model = makeDelayModel(true, PathLegs({kLongitudinal, kTransverse}, kWedgeVelocity), 0.0, -20.0, 80.0,
                                      kSampleScale, &set);
    PlainTimes modelTimes;
    PlainTimes plainTimes;
    support_bench::timeAgainstBaseline(
        state, [&] { modelWedgeTimes(*model, points, modelTimes); }, [&] { plainWedgeTimes(set, points, plainTimes); },
        1);
    double largest = 0.0;
    for (std::size_t i = 0; i < modelTimes.transmit.size(); ++i)
        largest = std::max({largest, std::abs(modelTimes.transmit[i] - plainTimes.transmit[i]),
                            std::abs(modelTimes.receive[i] - plainTimes.receive[i])});
    if (largest > 1e-6)
        state.SkipWithError("the model's times differ from the plain Newton's");
    const double legs = 2.0 * double(points.size()) * set.size();
    state.counters["legs"] = legs;
    state.counters["newton_steps_per_solve"] = double(plainTimes.iterations) / legs;
}
BENCHMARK(BM_WedgeElementTimesBesideNewton)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
