#include "compute/tfm/reconstructframe.h"

#include "compute/tfm/nearestsamplesum.h"
#include "compute/tfm/parallelfailure.h"
#include "compute/tfm/reconstructiontable.h"
#include "support/analyticenvelope.h"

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

TfmImage delayAndSumComplex(const ReconstructionTable &table, const AnalyticSignals &analytic)
{
    tfm_detail::checkPairsWithin(table, analytic.rows());
    const std::vector<std::complex<float>> sums = tfm_detail::sumNearestSamples<std::complex<float>>(
        table, analytic.cols(), [&](int pair) { return analytic.row(pair).data(); },
        [](std::complex<float> &sum, const std::complex<float> &sample) { sum += sample; });
    TfmImage image(table.rows(), table.columns());
    float *pixels = image.data();
    const auto points = Eigen::Index(sums.size());
#pragma omp parallel for schedule(static)
    for (Eigen::Index j = 0; j < points; ++j)
        pixels[j] = std::abs(sums[std::size_t(j)]) - tfmImageOffset;
    return image;
}

TfmImage reconstructFrame(const ReconstructionTable &table, const Eigen::Ref<const FrameSamples> &samples)
{
    return delayAndSumComplex(table, analyticSignals(table, samples));
}
