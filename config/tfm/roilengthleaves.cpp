/*
 * Supplies defaults and limits for the six lengths of the region: the index range from the
 * receiving probe's array, the grid steps from sound velocity and transmitter frequency, the depth
 * range from the part's thickness. Each constructor sets up its watches, if it has some, then
 * stores its default. In the depth and resolution leaves, a change of a watched member clamps the
 * value before the base class marks the member changed. The minimum of an end reads its start, and
 * the minimum of the start depth reads the depth step, so those must be built first.
 */
#include "config/tfm/roilengthleaves.h"

#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/tfm/propagationpath.h"
#include "config/tfm/tfmsurroundings.h"

#include "param/core/pathwatchregistry.h"

#include "support/rounding.h"

#include <limits>

namespace {

// Where the index range lies without a receiving probe to take it from.
constexpr double kRoiFallbackIndexStart = 0.0;
constexpr double kRoiFallbackIndexEnd = 10.0;
// The grid step while the frequency or the sound velocity is unknown.
constexpr double kRoiFallbackResolution = 0.5;
// The depth outside a configuration with a part.
constexpr double kRoiFallbackThickness = 10.0;

const QList<QStringList> &roiFrequencyPath()
{
    static const QList<QStringList> paths{{QStringLiteral("frequency")}};
    return paths;
}

// The receiving probe's array and the scan's receive element range.
struct RoiReceivingArray
{
    // Stays false without a receiving probe, which tells that case from an array whose values are
    // all 0.
    bool known = false;
    double length = 0.0;
    double offset = 0.0;
    double size = 0.0;
    double elements = 0.0;
    double first = 0.0;
    double last = 0.0;
};

RoiReceivingArray roiReceivingArray(const ScanConfig *owner)
{
    hmi::param::ParamLocker locker;
    RoiReceivingArray array;
    const ProbeConfig *probe = tfmsurroundings::receivingProbe(owner);
    if (!probe)
        return array;
    array.known = true;
    array.length = tfmsurroundings::probeValue(probe, "length", 0.0);
    array.offset = tfmsurroundings::probeValue(probe, "elementOffsetDim1", 0.0);
    array.size = tfmsurroundings::probeValue(probe, "elementSizeDim1", 0.0);
    array.elements = tfmsurroundings::probeValue(probe, "nbElements", 0.0);
    array.first = tfmsurroundings::scanValue(owner, "firstActiveElementRx", 0.0);
    array.last = tfmsurroundings::scanValue(owner, "lastActiveElementRx", 0.0);
    return array;
}

} // namespace

bool roiChecksRange(RoiRangeCheck check, const ScanConfig *owner, const hmi::param::Param *member)
{
    if (!owner)
        return false;
    hmi::param::ParamLocker locker;
    switch (check) {
    case RoiRangeCheck::TfmScans:
        return owner->isTfmScan();
    case RoiRangeCheck::TfmAndFmcScans:
        return owner->isTfmScan() || owner->isFmcScan();
    case RoiRangeCheck::TfmDataFiles:
        // Both must hold: in a TFM scan without acquisition data the member takes any value.
        return owner->isTfmScan() && tfmsurroundings::holdsAcquisitionData(member);
    }
    return false;
}

RoiMinIndexLeaf::RoiMinIndexLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags)
    : RoiLengthLeaf(group, name, owner, attributeWord, flags, RoiRangeCheck::TfmAndFmcScans)
{
    hmi::param::ParamLocker locker;
    if (owner)
        watch(owner->probeNameRx());
    takeDefault();
}

RoiMinIndexLeaf::~RoiMinIndexLeaf() = default;

double RoiMinIndexLeaf::defaultValue() const
{
    const RoiReceivingArray array = roiReceivingArray(owner());
    if (!array.known)
        return kRoiFallbackIndexStart;
    // Each element skipped at the front moves the start by one element size: a first element of 16
    // with size 0.5 adds 8 before scaling.
    return TfmConfig::roiScale * (TfmConfig::roiStartFactor * array.length + array.offset + array.first * array.size);
}

double RoiMinIndexLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    const TfmConfig::RoiMaxIndex *end = group()->roiMaxIndex();
    // The end is built after the start, so its pointer can be null while the start takes its
    // default.
    return end ? end->value() - TfmConfig::roiGap : RoiLengthLeaf::maximum();
}

RoiMaxIndexLeaf::RoiMaxIndexLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags)
    : RoiLengthLeaf(group, name, owner, attributeWord, flags, RoiRangeCheck::TfmAndFmcScans)
{
    takeDefault();
}

RoiMaxIndexLeaf::~RoiMaxIndexLeaf() = default;

double RoiMaxIndexLeaf::defaultValue() const
{
    const RoiReceivingArray array = roiReceivingArray(owner());
    if (!array.known)
        return kRoiFallbackIndexEnd;
    // Element numbers count from 0, so elements - last - 1 is the number left out at the far end:
    // of 64 elements with last 47, 16 are left out, and at size 0.5 the end moves in by 8 before
    // scaling.
    return TfmConfig::roiScale
        * (TfmConfig::roiEndFactor * array.length - array.offset - (array.elements - array.last - 1.0) * array.size);
}

double RoiMaxIndexLeaf::minimum() const
{
    hmi::param::ParamLocker locker;
    return group()->roiMinIndex()->value() + TfmConfig::roiGap;
}

template <typename Catalogue>
RoiResolutionLeaf<Catalogue>::RoiResolutionLeaf(TfmConfig *group, const QString &name, ScanConfig *owner,
                                                int attributeWord, int flags)
    : RoiLengthLeaf<Catalogue>(group, name, owner, attributeWord, flags, RoiRangeCheck::TfmDataFiles)
{
    hmi::param::ParamLocker locker;
    if (owner) {
        // Kept for the destructor, which must unregister the path watch from the same member.
        m_transmitter = owner->probeNameTx();
        this->watch(owner->probeNameTx());
        // Watching the probe name alone would miss a new frequency of the same probe; the path
        // watch covers that.
        hmi::param::Param::registerPathWatches(owner->probeNameTx(), this, roiFrequencyPath());
        if (hmi::param::Param *velocity = tfmsurroundings::scanMember(owner, "soundVelocity"))
            this->watch(velocity);
    }
    this->takeDefault();
}

template <typename Catalogue>
RoiResolutionLeaf<Catalogue>::~RoiResolutionLeaf()
{
    hmi::param::ParamLocker locker;
    // The path watch names this leaf, so it must be gone before the leaf is.
    if (m_transmitter)
        hmi::param::unregisterPathWatch(m_transmitter, this);
}

template <typename Catalogue>
double RoiResolutionLeaf<Catalogue>::defaultValue() const
{
    hmi::param::ParamLocker locker;
    const double velocity = tfmsurroundings::soundVelocity(this->owner());
    const double frequency =
        tfmsurroundings::probeValue(tfmsurroundings::transmittingProbe(this->owner()), "frequency", 0.0);
    // Written as negated comparisons so that zero, negative and NaN values all take the fallback
    // before the division.
    if (!(velocity > 0.0) || !(frequency > 0.0))
        return kRoiFallbackResolution;
    // One decimal is kept, so a result of 0.74 becomes 0.7.
    return roundToDecimals(TfmConfig::roiEndFactor * velocity / (frequency / TfmConfig::roiFrequencyDivisor), 1);
}

template <typename Catalogue>
void RoiResolutionLeaf<Catalogue>::watchedParamChanged(hmi::param::Param *source)
{
    this->lowerToMaximum();
    RoiLengthLeaf<Catalogue>::watchedParamChanged(source);
}

template class RoiResolutionLeaf<TfmConfig::IndexResolution>;
template class RoiResolutionLeaf<TfmConfig::DepthResolution>;

RoiMinDepthLeaf::RoiMinDepthLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags)
    : RoiLengthLeaf(group, name, owner, attributeWord, flags, RoiRangeCheck::TfmScans)
{
    hmi::param::ParamLocker locker;
    // The depth step is the lower bound of this leaf. The end depth is built later, and its
    // constructor makes this leaf watch it.
    watch(group->roiDepthResolution());
    takeDefault();
}

RoiMinDepthLeaf::~RoiMinDepthLeaf() = default;

double RoiMinDepthLeaf::defaultValue() const
{
    // The region starts one depth step down, at 0.5 for a step of 0.5, not at 0.
    return minimum();
}

double RoiMinDepthLeaf::minimum() const
{
    hmi::param::ParamLocker locker;
    return group()->roiDepthResolution()->value();
}

double RoiMinDepthLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    const TfmConfig::RoiMaxDepth *end = group()->roiMaxDepth();
    return end ? end->value() - TfmConfig::roiGap : RoiLengthLeaf::maximum();
}

void RoiMinDepthLeaf::watchedParamChanged(hmi::param::Param *source)
{
    // Each source moves one bound, so one clamp is enough: a depth step raised from 0.5 to 1 lifts
    // a start of 0.5 to 1.
    if (source == group()->roiMaxDepth())
        lowerToMaximum();
    else if (source == group()->roiDepthResolution())
        raiseToMinimum();
    RoiLengthLeaf::watchedParamChanged(source);
}

RoiMaxDepthLeaf::RoiMaxDepthLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags)
    : RoiLengthLeaf(group, name, owner, attributeWord, flags, RoiRangeCheck::TfmScans)
{
    hmi::param::ParamLocker locker;
    watch(group->activePropagationModes());
    watch(group->roiMinDepth());
    group->roiMinDepth()->watch(this);
    // A data file keeps the depth it was recorded with.
    if (!tfmsurroundings::holdsAcquisitionData(group)) {
        if (PartConfig *part = tfmsurroundings::part(group)) {
            m_thickness = part->thickness();
            watch(m_thickness);
        }
    }
    takeDefault();
}

RoiMaxDepthLeaf::~RoiMaxDepthLeaf() = default;

double RoiMaxDepthLeaf::defaultValue() const
{
    return tfmsurroundings::thickness(group(), kRoiFallbackThickness);
}

double RoiMaxDepthLeaf::minimum() const
{
    hmi::param::ParamLocker locker;
    return group()->roiMinDepth()->value() + TfmConfig::roiGap;
}

double RoiMaxDepthLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    const PartConfig *part = tfmsurroundings::part(group());
    if (!part)
        return RoiLengthLeaf::maximum();
    const double thickness = part->thickness()->value();
    const QVector<qint32> modes = group()->activePropagationModes()->modes();
    // The size test comes first because first() needs a non-empty list. The factor applies to a
    // single active mode with a two-letter path; no modes, or several direct ones together, leave
    // the limit at the thickness.
    if (modes.size() == 1 && isDirectMode(PropagationMode(modes.first())))
        return thickness * TfmConfig::roiDirectDepthFactor;
    return thickness;
}

void RoiMaxDepthLeaf::watchedParamChanged(hmi::param::Param *source)
{
    // Modes and thickness decide the upper bound, the start depth the lower. With several modes
    // active, a part thinned from 20 to 12 brings an end of 20 down to 12.
    if (source == group()->activePropagationModes() || (m_thickness && source == m_thickness))
        lowerToMaximum();
    else if (source == group()->roiMinDepth())
        raiseToMinimum();
    RoiLengthLeaf::watchedParamChanged(source);
}
