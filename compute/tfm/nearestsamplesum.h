#pragma once

// The delay-and-sum loop of the 16-bit delay tables, for any kind of sample;
// included by the .cpp files of the kernels, which are built with OpenMP.

#include "compute/tfm/reconstructiontable.h"

#include <omp.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tfm_detail {

// Throws std::out_of_range when a pair of the table names no A-scan of a
// frame of the given count.
inline void checkPairsWithin(const ReconstructionTable &table, Eigen::Index aScans)
{
    for (int pair : table.pairs()) {
        if (pair >= aScans)
            throw std::out_of_range("the frame holds " + std::to_string(aScans) + " A-scans, the reconstruction pair "
                                    + std::to_string(pair) + " needs more");
    }
}

// One pair's samples at its delays added to the sums of every point. The
// arrays do not overlap, which lets the compiler keep values in registers.
template <typename Sum, typename Sample, typename Add>
void addNearestSamples(const qint16 *__restrict delays, const Sample *__restrict trace, Eigen::Index points,
                       unsigned long long samples, Sum *__restrict sums, Add add)
{
    for (Eigen::Index j = 0; j < points; ++j) {
        // Negative delays wrap to large values: one test for both ends.
        const auto delay = static_cast<unsigned long long>(static_cast<long long>(delays[j]));
        if (delay < samples)
            add(sums[j], trace[delay]);
    }
}

// Inside a parallel region, after every thread has summed into its own image
// own[thread]: image(j) the sum of the team's images at j, in thread order,
// the points shared out among the team.
template <typename Sum>
void addUpOwnImages(const std::vector<std::vector<Sum>> &own, std::vector<Sum> &image)
{
    const int team = omp_get_num_threads();
    const auto points = Eigen::Index(image.size());
#pragma omp for schedule(static)
    for (Eigen::Index j = 0; j < points; ++j) {
        Sum sum = own[0][std::size_t(j)];
        for (int t = 1; t < team; ++t)
            sum += own[std::size_t(t)][std::size_t(j)];
        image[std::size_t(j)] = sum;
    }
}

// For every pair entry c of the table and every grid point j, the sample of
// A-scan c at the delay (j, c) added to the point's sum; a delay outside 0 to
// sampleCount - 1, the no-path marker among them, adds nothing. Nearest
// sample, no interpolation. aScan(c) gives the first sample of A-scan c,
// add(sum, sample) adds one sample to one sum; sums add with +=.
//
// The pairs are shared out one at a time, and every thread sums into an image
// of its own, which keeps the inner loop a table read, a test and an add into
// a cache-resident image, and reads each A-scan once. The images are added up
// afterwards point by point in thread order, without a lock.
template <typename Sum, typename AScan, typename Add>
std::vector<Sum> sumNearestSamples(const ReconstructionTable &table, Eigen::Index sampleCount, AScan aScan, Add add)
{
    const Eigen::Index points = table.pixelCount();
    const QVector<int> &pairs = table.pairs();
    const long long entries = pairs.size();
    const int threads = std::max(1, std::min(omp_get_max_threads(), int(std::max<long long>(entries, 1))));
    // Made before the region: an allocation failure is thrown to the caller.
    std::vector<std::vector<Sum>> own(std::size_t(threads), std::vector<Sum>(std::size_t(points), Sum{}));
    std::vector<Sum> image(std::size_t(points), Sum{});
    const auto samples = static_cast<unsigned long long>(sampleCount);
#pragma omp parallel num_threads(threads)
    {
        const int thread = omp_get_thread_num();
        Sum *sums = own[std::size_t(thread)].data();
#pragma omp for schedule(dynamic, 1)
        for (long long entry = 0; entry < entries; ++entry) {
            const int pair = pairs[int(entry)];
            addNearestSamples(table.delays().col(pair).data(), aScan(pair), points, samples, sums, add);
        }
        addUpOwnImages(own, image);
    }
    return image;
}

} // namespace tfm_detail
