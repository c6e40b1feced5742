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
    AnalyticSignals analytic(rows, samples.cols());
    ParallelFailure failure;
#pragma omp parallel
    {
        std::vector<float> real;
#pragma omp for schedule(static)
        for (Eigen::Index row = 0; row < rows; ++row) {
            failure.run([&] {
                if (!used[std::size_t(row)]) {
                    analytic.row(row).setZero();
                    return;
                }
                real.resize(std::size_t(count));
                const qint16 *frameRow = samples.row(row).data();
                for (int k = 0; k < count; ++k)
                    real[std::size_t(k)] = float(frameRow[k]);
                analyticEnvelope(real.data(), count, analytic.row(row).data());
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
