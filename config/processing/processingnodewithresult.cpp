/*
 * Keeps fitted curves in step with the steps switch, the channel count and the scan's gain. A
 * parameter change rebuilds the channels at once but only marks a changed gain. update() then
 * applies the switch, the marked gain and the channel count, in that order. m_holder keeps what
 * was last applied, so settings that stay the same cause no new computation. The packed table is
 * filled from the sample indexes of the cached curves.
 */
#include "config/processing/processingnodewithresult.h"

#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/scantypes/packedpointtable.h"

#include "param/core/paramlocker.h"

#include <QVariant>
#include <QVector>

namespace processingnodewithresult {

// The instrument's acquisition offset that the packed positions are counted
// from. The configuration names no instrument table yet, so the positions
// count from the first raw sample.
constexpr int kAcquisitionOffset = 0;

} // namespace processingnodewithresult

ProcessingNodeWithResult::ProcessingNodeWithResult(hmi::param::Param *parent, const QString &name,
                                                   hmi::param::Param *settings,
                                                   const QSharedPointer<SampleAxis> &source,
                                                   const QSharedPointer<CurveFactory> &factory)
    : DataProcessingNode(parent, name, settings, source, factory)
{
    m_holder.definition = source;
    // Taking the count here spares the first update a needless truncation. The steps start as off,
    // so the first update with them on computes them for every curve.
    m_holder.channelCount = source->channelCount();
    hmi::param::ParamLocker locker;
    watchIfNotWatched(scanMember(SampleAxis::Member::Gain));
}

ProcessingNodeWithResult::~ProcessingNodeWithResult() = default;

void ProcessingNodeWithResult::refreshChannels()
{
    for (int index : cache()->keys()) {
        // Curves of another type fail the cast and are passed over.
        if (auto *curve = dynamic_cast<FittedCurve *>(cache()->resultData(index).data()))
            curve->refreshChannels();
    }
}

void ProcessingNodeWithResult::onParameterChanged(hmi::param::Param *parameter)
{
    requireParent();
    refreshChannels();
    // Only marked here, so several gain changes before the next update cost one refresh.
    if (isScanMember(parameter, SampleAxis::Member::Gain))
        m_holder.gainChanged = true;
    DataProcessingNode::onParameterChanged(parameter);
}

void ProcessingNodeWithResult::setStepsEnabled(bool enabled)
{
    if (enabled == m_holder.enabled)
        return;
    m_holder.enabled = enabled;
    cache()->refreshAll();
}

void ProcessingNodeWithResult::setChannelCount(int count)
{
    if (count == m_holder.channelCount)
        return;
    m_holder.channelCount = count;
    for (int index : cache()->keys()) {
        if (auto *curve = dynamic_cast<FittedCurve *>(cache()->resultData(index).data()))
            curve->truncateChannels(count);
    }
}

void ProcessingNodeWithResult::update()
{
    DataProcessingNode::update();
    setStepsEnabled(m_holder.definition->stepsEnabled());
    if (m_holder.gainChanged) {
        // Cleared even while the steps are off: switching them on later refreshes every curve
        // anyway.
        m_holder.gainChanged = false;
        // The steps depend on the headroom above the gain.
        if (m_holder.enabled)
            cache()->refreshAll();
    }
    setChannelCount(m_holder.definition->channelCount());
}

void ProcessingNodeWithResult::onAxisChanged()
{
    // The points get their new sample indexes before the channels are rebuilt.
    reindexResults();
    refreshChannels();
}

std::uint8_t *ProcessingNodeWithResult::packedPointTable()
{
    std::uint8_t *buffer = workBuffer();
    if (!m_holder.definition->stepsEnabled())
        return buffer;
    hmi::param::ParamLocker locker;
    // Beams beyond the table's slots are left out, which keeps the packing inside the buffer.
    const int beams = std::min(int(source()->beamCount()), PackedPointTable::kSlotCount);
    const int sampleFactor = scanMember(SampleAxis::Member::SecondCount)->variantValue().toInt();
    QVector<int> positions;
    positions.reserve(PackedPointTable::kEntriesPerSlot);
    for (int i = 0; i < beams; ++i) {
        // A beam without a curve is not packed, so its slot stays as workBuffer() returned it.
        if (!cache()->contains(i))
            continue;
        positions.clear();
        for (const CurvePoint &point : cache()->value(i)->curvePoints()) {
            // A longer curve is cut to its first points, as many as a slot holds.
            if (positions.size() == PackedPointTable::kEntriesPerSlot)
                break;
            positions.append(point.sampleIndex);
        }
        PackedPointTable::packSlot(buffer, i, positions, sampleFactor, processingnodewithresult::kAcquisitionOffset);
    }
    return buffer;
}
