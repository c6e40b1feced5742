#include "compute/tfm/tfmdelaymodel.h"

#include "compute/tfm/delaytable.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace {

qint16 tfmDelayEntry(double samples)
{
    if (samples < 0.0)
        return qint16(std::max(samples, double(std::numeric_limits<qint16>::min())));
    return qint16(std::min(std::trunc(samples), double(TfmDelayModel::largestDelay)));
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
    const auto cancelled = [cancelRequested] {
        return cancelRequested && cancelRequested->load(std::memory_order_relaxed);
    };
    const TfmPairGroups groups = activePairsOnly ? buildTransmitReceivePairs(*m_elements) : buildAllPairs(*m_elements);
    Eigen::Index columns = 0;
    for (const TfmPairGroup &group : groups)
        columns += Eigen::Index(group.size());
    auto table = std::make_unique<DelayTable>(DelayTable::Zero(points.size(), columns));
    if (cancelled())
        return table;
    const bool mayMiss = legsMayMiss();
    const int count = points.size();
    // An exception must not leave a parallel region: the first is kept and
    // thrown after it.
    std::exception_ptr failure;
#pragma omp parallel shared(failure)
    {
#pragma omp for schedule(static)
        for (int p = 0; p < count; ++p) {
            // Without waiting for OpenMP cancellation, which may be off.
            if (cancelled())
                continue;
            try {
                const QVector<ElementTimes> times = elementTravelTimes(points.at(p).position);
                for (const TfmPairGroup &group : groups) {
                    for (const TfmPairRecord &pair : group) {
                        if (pair.transmitter.index < 0 || pair.transmitter.index >= times.size()
                            || pair.receiver.index < 0 || pair.receiver.index >= times.size())
                            throw std::out_of_range("an element's index is not its place in the element list");
                        const double transmit = times.at(pair.transmitter.index).transmit;
                        const double receive = times.at(pair.receiver.index).receive;
                        const double samples = mayMiss && (transmit < 0.0 || receive < 0.0)
                            ? noPathTime
                            : (transmit + receive) * m_sampleScale;
                        (*table)(p, pair.pairIndex) = tfmDelayEntry(samples);
                    }
                }
            } catch (...) {
#pragma omp critical(tfmDelayFailure)
                if (!failure)
                    failure = std::current_exception();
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
