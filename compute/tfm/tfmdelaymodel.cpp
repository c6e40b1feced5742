#include "compute/tfm/tfmdelaymodel.h"

#include "compute/tfm/delaytable.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"

#include <omp.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace {

// Truncated toward zero, held at the largest delay and at the smallest
// 16-bit value.
inline qint16 tfmDelayEntry(double samples)
{
    return qint16(
        int(std::clamp(samples, double(std::numeric_limits<qint16>::min()), double(TfmDelayModel::largestDelay))));
}

// The transmitting and receiving element of a column, by place in the list.
struct TfmColumnPair
{
    Eigen::Index column;
    int transmitter;
    int receiver;
};

std::vector<TfmColumnPair> tfmColumnPairs(const TfmPairGroups &groups, int elementCount)
{
    std::vector<TfmColumnPair> pairs;
    for (const TfmPairGroup &group : groups) {
        for (const TfmPairRecord &pair : group) {
            if (pair.transmitter.index < 0 || pair.transmitter.index >= elementCount || pair.receiver.index < 0
                || pair.receiver.index >= elementCount)
                throw std::out_of_range("an element's index is not its place in the element list");
            pairs.push_back({Eigen::Index(pair.pairIndex), pair.transmitter.index, pair.receiver.index});
        }
    }
    return pairs;
}

// One pair's entries for a run of points, from the per-element times of the
// run (count times each, element after element).
template <bool mayMiss>
void tfmWriteColumnRun(qint16 *out, const double *transmit, const double *receive, int count, double scale)
{
#pragma omp simd
    for (int k = 0; k < count; ++k) {
        const double samples = mayMiss && (transmit[k] < 0.0 || receive[k] < 0.0) ? TfmDelayModel::noPathTime
                                                                                  : (transmit[k] + receive[k]) * scale;
        out[k] = tfmDelayEntry(samples);
    }
}

} // namespace

TfmDelayModel::TfmDelayModel(const DelayModelParams &params, const TfmElementSet *elements, double sampleScale)
    : m_params(params)
    , m_elements(elements)
    , m_sampleScale(sampleScale)
{
}

TfmDelayModel::~TfmDelayModel() = default;

QVector<ElementTimes> TfmDelayModel::elementTravelTimes(const QPointF &point) const
{
    QVector<ElementTimes> times;
    times.reserve(m_elements->size());
    for (const TfmElement &element : m_elements->elements())
        times.append(travelTimes(element.position, point));
    return times;
}

std::unique_ptr<DelayTable> TfmDelayModel::computeDelays(const QVector<TfmGridPoint> &points,
                                                         const std::atomic<bool> *cancelRequested,
                                                         bool activePairsOnly) const
{
    const QVector<TfmElement> &elements = m_elements->elements();
    const int elementCount = elements.size();
    const TfmPairGroups groups = activePairsOnly ? buildTransmitReceivePairs(*m_elements) : buildAllPairs(*m_elements);
    const std::vector<TfmColumnPair> pairs = tfmColumnPairs(groups, elementCount);
    const int count = points.size();
    auto table = std::make_unique<DelayTable>(Eigen::Index(count), Eigen::Index(pairs.size()));
    qint16 *const data = table->data();
    const auto cancelled = [cancelRequested] {
        return cancelRequested && cancelRequested->load(std::memory_order_relaxed);
    };
    if (cancelled())
        return table;
    const bool mayMiss = legsMayMiss();
    const int blockCount = (count + blockPoints - 1) / blockPoints;
    // An exception must not leave a parallel region: the first is kept and
    // thrown after it, and the blocks after it are skipped.
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    // A few points (a box's corners) are not worth waking a team for.
    const int threads = std::max(1, std::min(blockCount, omp_get_max_threads()));
#pragma omp parallel num_threads(threads) shared(failure, failed)
    {
        // The times of one block, element after element: the transmit time
        // of element e at the block's k-th point is transmit[e * blockPoints + k].
        std::vector<double> transmit;
        std::vector<double> receive;
#pragma omp for schedule(static)
        for (int block = 0; block < blockCount; ++block) {
            if (failed.load(std::memory_order_relaxed) || cancelled())
                continue;
            try {
                transmit.resize(std::size_t(elementCount) * blockPoints);
                receive.resize(transmit.size());
                const int first = block * blockPoints;
                const int run = std::min(blockPoints, count - first);
                // A flag set while the block runs abandons it after the
                // element or pair at hand.
                for (int e = 0; e < elementCount && !cancelled(); ++e) {
                    const QPointF &position = elements.at(e).position;
                    for (int k = 0; k < run; ++k) {
                        const ElementTimes times = travelTimes(position, points.at(first + k).position);
                        transmit[std::size_t(e) * blockPoints + std::size_t(k)] = times.transmit;
                        receive[std::size_t(e) * blockPoints + std::size_t(k)] = times.receive;
                    }
                }
                for (auto pair = pairs.cbegin(); pair != pairs.cend() && !cancelled(); ++pair) {
                    qint16 *out = data + pair->column * Eigen::Index(count) + first;
                    const double *t = transmit.data() + std::size_t(pair->transmitter) * blockPoints;
                    const double *r = receive.data() + std::size_t(pair->receiver) * blockPoints;
                    if (mayMiss)
                        tfmWriteColumnRun<true>(out, t, r, run, m_sampleScale);
                    else
                        tfmWriteColumnRun<false>(out, t, r, run, m_sampleScale);
                }
            } catch (...) {
#pragma omp critical(tfmDelayFailure)
                if (!failure)
                    failure = std::current_exception();
                failed.store(true, std::memory_order_relaxed);
            }
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    return table;
}

bool TfmDelayModel::equals(const PathDelayModel *other) const
{
    const auto *model = dynamic_cast<const TfmDelayModel *>(other);
    if (!model || typeid(*model) != typeid(*this) || m_params != model->m_params
        || m_sampleScale != model->m_sampleScale)
        return false;
    if (!m_elements || !model->m_elements)
        return m_elements == model->m_elements;
    return *m_elements == *model->m_elements;
}
