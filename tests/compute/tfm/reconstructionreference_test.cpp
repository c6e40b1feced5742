// The frame reconstruction against a naive double-precision computation of
// the same sum: each A-scan's analytic signal by direct discrete Fourier
// transform, then one pixel and one pair at a time.

#include "compute/tfm/delaytable.h"
#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/tfmbox.h"

#include "simulatedfmc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

using tfm_test::Scatterer;
using tfm_test::SimulatedFmc;

// z = x + i H(x) of N real samples: the spectrum's positive bins doubled, the
// negative ones dropped, bin 0 and the Nyquist bin kept once.
std::vector<std::complex<double>> referenceAnalyticSignal(const qint16 *samples, int count)
{
    const double pi = std::acos(-1.0);
    std::vector<std::complex<double>> turn(static_cast<std::size_t>(count));
    for (int m = 0; m < count; ++m)
        turn[std::size_t(m)] = std::polar(1.0, 2.0 * pi * m / count);
    const int half = count / 2;
    std::vector<std::complex<double>> bins(std::size_t(half + 1));
    for (int k = 0; k <= half; ++k) {
        for (int n = 0; n < count; ++n)
            bins[std::size_t(k)] += double(samples[n]) * std::conj(turn[std::size_t((long(k) * n) % count)]);
    }
    std::vector<std::complex<double>> signal(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        std::complex<double> sum = bins[0];
        for (int k = 1; k <= half; ++k) {
            const double weight = (count % 2 == 0 && k == half) ? 1.0 : 2.0;
            sum += weight * bins[std::size_t(k)] * turn[std::size_t((long(k) * n) % count)];
        }
        signal[std::size_t(n)] = sum / double(count);
    }
    return signal;
}

TEST(ReconstructionReferenceTest, theFrameReconstructionAgreesWithANaiveDoublePrecisionSum)
{
    const SimulatedFmc fmc(8, 512, 0.6);
    const TfmBox box(-2.0, 2.0, 8.0, 12.0, 0.1, 0.1);
    ASSERT_EQ(box.rowCount(), 40);
    ASSERT_EQ(box.columnCount(), 40);
    const auto model = fmc.directModel();
    const FrameSamples frame = fmc.record({Scatterer{{0.13, 10.07}}, Scatterer{{-1.21, 8.93}, 0.5}});

    std::vector<std::vector<std::complex<double>>> analytic;
    for (Eigen::Index row = 0; row < frame.rows(); ++row)
        analytic.push_back(referenceAnalyticSignal(frame.row(row).data(), int(frame.cols())));
    // Every pair; and an odd count of them out of order, so that one A-scan
    // is transformed without a partner.
    QVector<int> someOutOfOrder;
    for (int pair = fmc.pairCount() - 1; pair >= 0; pair -= 5)
        someOutOfOrder.append(pair);
    ASSERT_EQ(someOutOfOrder.size() % 2, 1);
    for (const QVector<int> &pairs : {QVector<int>(), someOutOfOrder}) {
        SCOPED_TRACE(pairs.isEmpty() ? "every pair" : "an odd count of pairs out of order");
        DelayTable delays = std::move(*model->computeDelays(box.allPoints(), nullptr, true));
        const ReconstructionTable table = pairs.isEmpty() ? ReconstructionTable(40, 40, std::move(delays))
                                                          : ReconstructionTable(40, 40, std::move(delays), pairs);
        Eigen::MatrixXd reference(40, 40);
        for (Eigen::Index j = 0; j < table.pixelCount(); ++j) {
            std::complex<double> sum;
            for (int pair : table.pairs()) {
                const int delay = table.delays()(j, pair);
                if (delay >= 0 && delay < frame.cols())
                    sum += analytic[std::size_t(pair)][std::size_t(delay)];
            }
            reference(j) = std::abs(sum) - tfmImageOffset;
        }
        const TfmImage image = reconstructFrame(table, frame);
        EXPECT_LE((image.cast<double>() - reference).cwiseAbs().maxCoeff(), 1e-4 * reference.maxCoeff());
        // The two steps apart give the same image.
        EXPECT_TRUE(image.isApprox(delayAndSumComplex(table, analyticSignals(table, frame)), 1e-6f));
    }
}

} // namespace
