#include "compute/tfm/reconstructframe.h"

#include "compute/tfm/nearestsamplesum.h"
#include "compute/tfm/parallelfailure.h"
#include "compute/tfm/reconstructiontable.h"
#include "support/analyticenvelope.h"

#include <omp.h>

#include <algorithm>
#include <vector>

AnalyticSignals analyticSignals(const ReconstructionTable &table, const Eigen::Ref<const FrameSamples> &samples)
{
    tfm_detail::checkPairsWithin(table, samples.rows());
    const Eigen::Index rows = samples.rows();
    const int count = int(samples.cols());
    std::vector<char> used(std::size_t(rows), 0);
    for (int pair : table.pairs())
        used[std::size_t(pair)] = 1;
    std::vector<Eigen::Index> usedRows;
    for (Eigen::Index row = 0; row < rows; ++row) {
        if (used[std::size_t(row)])
            usedRows.push_back(row);
    }
    AnalyticSignals analytic(rows, samples.cols());
    for (Eigen::Index row = 0; row < rows; ++row) {
        if (!used[std::size_t(row)])
            analytic.row(row).setZero();
    }
    // Two A-scans a task: one complex transform serves both. The tasks are
    // handed out in small runs, so that a thread the system holds back does
    // not keep the others waiting at the end.
    const auto tasks = Eigen::Index((usedRows.size() + 1) / 2);
    ParallelFailure failure;
#pragma omp parallel
    {
        std::vector<float> first;
        std::vector<float> second;
#pragma omp for schedule(dynamic, 8)
        for (Eigen::Index task = 0; task < tasks; ++task) {
            failure.run([&] {
                const Eigen::Index firstRow = usedRows[std::size_t(2 * task)];
                const bool paired = std::size_t(2 * task + 1) < usedRows.size();
                const Eigen::Index secondRow = paired ? usedRows[std::size_t(2 * task + 1)] : firstRow;
                first.resize(std::size_t(count));
                second.resize(std::size_t(count));
                const qint16 *firstSamples = samples.row(firstRow).data();
                const qint16 *secondSamples = samples.row(secondRow).data();
                for (int k = 0; k < count; ++k) {
                    first[std::size_t(k)] = float(firstSamples[k]);
                    second[std::size_t(k)] = float(secondSamples[k]);
                }
                analyticEnvelopePair(first.data(), paired ? second.data() : nullptr, count,
                                     analytic.row(firstRow).data(), paired ? analytic.row(secondRow).data() : nullptr);
            });
        }
    }
    failure.rethrow();
    return analytic;
}

namespace reconstructframe {

// A lambda rather than a function: the summing loops inline it.
const auto addSample = [](std::complex<float> &sum, const std::complex<float> &sample) { sum += sample; };

// The image of the points' sums: each magnitude less the offset.
TfmImage imageOfSums(const ReconstructionTable &table, const std::vector<std::complex<float>> &sums)
{
    TfmImage image(table.rows(), table.columns());
    float *pixels = image.data();
    const auto points = Eigen::Index(sums.size());
#pragma omp parallel for schedule(static)
    for (Eigen::Index j = 0; j < points; ++j)
        pixels[j] = std::abs(sums[std::size_t(j)]) - tfmImageOffset;
    return image;
}

} // namespace reconstructframe

TfmImage delayAndSumComplex(const ReconstructionTable &table, const AnalyticSignals &analytic)
{
    tfm_detail::checkPairsWithin(table, analytic.rows());
    const std::vector<std::complex<float>> sums = tfm_detail::sumNearestSamples<std::complex<float>>(
        table, analytic.cols(), [&](int pair) { return analytic.row(pair).data(); }, reconstructframe::addSample);
    return reconstructframe::imageOfSums(table, sums);
}

TfmImage reconstructFrame(const ReconstructionTable &table, const Eigen::Ref<const FrameSamples> &samples)
{
    // analyticSignals and delayAndSumComplex in one pass: each task makes the
    // analytic signals of two pairs' A-scans (one complex transform serves
    // both) and adds them to its thread's image at once, while they lie in
    // the core's cache. No frame of signals is written and read again, which
    // cost as much as the transforms, and the threads meet once.
    tfm_detail::checkPairsWithin(table, samples.rows());
    const Eigen::Index points = table.pixelCount();
    const QVector<int> &pairs = table.pairs();
    const auto entries = std::size_t(pairs.size());
    const auto tasks = (entries + 1) / 2;
    const auto count = std::size_t(samples.cols());
    const int threads = std::max(1, std::min(omp_get_max_threads(), int(std::max<std::size_t>(tasks, 1))));
    // Made before the region: an allocation failure is thrown to the caller.
    const auto pointCount = std::size_t(points);
    const auto threadCount = std::size_t(threads);
    std::vector<std::vector<std::complex<float>>> own(threadCount, std::vector<std::complex<float>>(pointCount));
    std::vector<std::complex<float>> sums(pointCount);
    // Two A-scans a thread, as samples and as signals.
    std::vector<float> realScratch(2 * count * threadCount);
    std::vector<std::complex<float>> signalScratch(2 * count * threadCount);
    const auto samplesPerAScan = static_cast<unsigned long long>(count);
    ParallelFailure failure;
#pragma omp parallel num_threads(threads)
    {
        const auto thread = std::size_t(omp_get_thread_num());
        std::complex<float> *image = own[thread].data();
        float *const firstReal = realScratch.data() + 2 * count * thread;
        float *const secondReal = firstReal + count;
        std::complex<float> *const firstSignal = signalScratch.data() + 2 * count * thread;
        std::complex<float> *const secondSignal = firstSignal + count;
#pragma omp for schedule(dynamic, 1)
        for (std::size_t task = 0; task < tasks; ++task) {
            failure.run([&] {
                const int first = pairs[int(2 * task)];
                const bool paired = 2 * task + 1 < entries;
                const int second = paired ? pairs[int(2 * task + 1)] : first;
                const qint16 *firstSamples = samples.row(first).data();
                const qint16 *secondSamples = samples.row(second).data();
                for (std::size_t k = 0; k < count; ++k) {
                    firstReal[k] = float(firstSamples[k]);
                    secondReal[k] = float(secondSamples[k]);
                }
                analyticEnvelopePair(firstReal, paired ? secondReal : nullptr, int(count), firstSignal,
                                     paired ? secondSignal : nullptr);
                tfm_detail::addNearestSamples(table.delays().col(first).data(), firstSignal, points, samplesPerAScan,
                                              image, reconstructframe::addSample);
                if (paired)
                    tfm_detail::addNearestSamples(table.delays().col(second).data(), secondSignal, points,
                                                  samplesPerAScan, image, reconstructframe::addSample);
            });
        }
        tfm_detail::addUpOwnImages(own, sums);
    }
    failure.rethrow();
    return reconstructframe::imageOfSums(table, sums);
}
