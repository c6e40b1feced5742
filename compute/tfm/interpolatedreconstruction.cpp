#include "compute/tfm/interpolatedreconstruction.h"

#include "compute/tfm/onewaysampletimes.h"
#include "compute/tfm/parallelfailure.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One pair as the loop reads it: the rows of its two elements' times and of
// its A-scan.
struct InterpolatedPair
{
    int transmitter = 0;
    int receiver = 0;
    int aScan = 0;
};

std::vector<InterpolatedPair> interpolatedPairs(const TfmPairGroups &groups, Eigen::Index elements, Eigen::Index aScans)
{
    std::vector<InterpolatedPair> pairs;
    for (const TfmPairGroup &group : groups) {
        for (const TfmPairRecord &pair : group) {
            const InterpolatedPair entry{pair.transmitter.index, pair.receiver.index, pair.pairIndex};
            if (entry.transmitter < 0 || entry.transmitter >= elements || entry.receiver < 0
                || entry.receiver >= elements)
                throw std::out_of_range("the pair " + std::to_string(entry.aScan) + " names an element outside the "
                                        + std::to_string(elements) + " elements of its times");
            if (entry.aScan < 0 || entry.aScan >= aScans)
                throw std::out_of_range("the frame holds " + std::to_string(aScans) + " A-scans, the pair "
                                        + std::to_string(entry.aScan) + " needs more");
            pairs.push_back(entry);
        }
    }
    return pairs;
}

// The smallest and largest time of every element's row over one tile's
// points.
struct TileRanges
{
    std::vector<float> lowest;
    std::vector<float> highest;

    void take(const OneWaySampleTimes::Table &times, Eigen::Index first, Eigen::Index count)
    {
        const Eigen::Index elements = times.rows();
        lowest.resize(std::size_t(elements));
        highest.resize(std::size_t(elements));
        for (Eigen::Index e = 0; e < elements; ++e) {
            const float *row = times.row(e).data() + first;
            float low = row[0];
            float high = row[0];
            for (Eigen::Index j = 1; j < count; ++j) {
                low = std::min(low, row[j]);
                high = std::max(high, row[j]);
            }
            lowest[std::size_t(e)] = low;
            highest[std::size_t(e)] = high;
        }
    }
};

// Every time of the tile lies inside the A-scan: the per-point test is left
// out. Float addition rounds monotonically, so no point's sum leaves the
// bounds of the sums of the rows' extremes. The arrays do not overlap, which
// lets the compiler work on several points at once.
void addInterpolatedWithin(const float *__restrict transmit, const float *__restrict receive,
                           const float *__restrict trace, Eigen::Index count, float *__restrict sums)
{
    for (Eigen::Index j = 0; j < count; ++j) {
        const float t = transmit[j] + receive[j];
        const int i = int(t);
        const float fraction = t - float(i);
        sums[j] += trace[i] + fraction * (trace[i + 1] - trace[i]);
    }
}

// Each point tested: both samples around t must lie inside the A-scan. A
// point outside reads the first two samples and adds nothing, without a
// branch.
void addInterpolatedTested(const float *__restrict transmit, const float *__restrict receive,
                           const float *__restrict trace, Eigen::Index count, float last, float *__restrict sums)
{
    for (Eigen::Index j = 0; j < count; ++j) {
        const float t = transmit[j] + receive[j];
        const bool inside = t >= 0.0f && t < last;
        const int i = inside ? int(t) : 0;
        const float fraction = inside ? t - float(i) : 0.0f;
        const float value = trace[i] + fraction * (trace[i + 1] - trace[i]);
        sums[j] += inside ? value : 0.0f;
    }
}

} // namespace

TfmImage reconstructInterpolated(const OneWaySampleTimes &times, const TfmPairGroups &groups,
                                 const Eigen::Ref<const RealFrameSamples> &samples)
{
    const std::vector<InterpolatedPair> pairs = interpolatedPairs(groups, times.elementCount(), samples.rows());
    const Eigen::Index rows = times.rows();
    const Eigen::Index columns = times.columns();
    // Both samples around t must exist: t < samples - 1.
    if (samples.cols() < 2)
        return TfmImage::Zero(rows, columns);
    const float last = float(samples.cols() - 1);
    TfmImage image(rows, columns);
    const Eigen::Index tiles = (columns + interpolationTileColumns - 1) / interpolationTileColumns;
    ParallelFailure failure;
#pragma omp parallel
    {
        TileRanges transmitRanges;
        TileRanges receiveRanges;
#pragma omp for schedule(dynamic, 1)
        for (Eigen::Index tile = 0; tile < tiles; ++tile) {
            failure.run([&] {
                const Eigen::Index firstColumn = tile * interpolationTileColumns;
                const Eigen::Index tileColumns =
                    std::min<Eigen::Index>(interpolationTileColumns, columns - firstColumn);
                const Eigen::Index first = firstColumn * rows;
                const Eigen::Index count = tileColumns * rows;
                if (count == 0)
                    return;
                transmitRanges.take(times.transmit(), first, count);
                receiveRanges.take(times.receive(), first, count);
                float *sums = image.data() + first;
                std::fill(sums, sums + count, 0.0f);
                for (const InterpolatedPair &pair : pairs) {
                    const float *transmit = times.transmit().row(pair.transmitter).data() + first;
                    const float *receive = times.receive().row(pair.receiver).data() + first;
                    const float *trace = samples.row(pair.aScan).data();
                    const float lowest = transmitRanges.lowest[std::size_t(pair.transmitter)]
                        + receiveRanges.lowest[std::size_t(pair.receiver)];
                    const float highest = transmitRanges.highest[std::size_t(pair.transmitter)]
                        + receiveRanges.highest[std::size_t(pair.receiver)];
                    if (lowest >= 0.0f && highest < last)
                        addInterpolatedWithin(transmit, receive, trace, count, sums);
                    else
                        addInterpolatedTested(transmit, receive, trace, count, last, sums);
                }
            });
        }
    }
    failure.rethrow();
    return image;
}
