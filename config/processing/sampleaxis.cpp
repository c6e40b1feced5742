#include "config/processing/sampleaxis.h"

#include "config/scan/kindtaggednode.h"

#include "param/core/paramlocker.h"
#include "param/values/doubleleafphi.h"

#include "support/hexception.h"

#include <QVariant>

#include <algorithm>
#include <climits>
#include <cmath>

namespace sampleaxis {

// Half a sample: the conversion picks the nearest index.
constexpr double kIndexOffset = 0.5;
// The curve points keep at least this many raw samples apart, and at least
// this share of the axis.
constexpr double kMinimumRawSpan = 16.0;
constexpr double kMinimumAxisShare = 0.005;

const char *memberKey(SampleAxis::Member member)
{
    switch (member) {
    case SampleAxis::Member::AxisStart:
        return "startPath";
    case SampleAxis::Member::AxisEnd:
        return "stopPath";
    case SampleAxis::Member::SampleCount:
        return "dependentCount";
    case SampleAxis::Member::BeamCount:
        return "beamQty";
    case SampleAxis::Member::SecondCount:
        return "effectiveSubSamplingFactor";
    case SampleAxis::Member::Gain:
        return "gain";
    case SampleAxis::Member::AxisMode:
        return "choiceSettingB";
    case SampleAxis::Member::Velocity:
        return "soundVelocity";
    }
    return "";
}

} // namespace sampleaxis

SampleAxis::SampleAxis(hmi::param::Param *node)
    : m_node(node)
{
}

SampleAxis::~SampleAxis() = default;

bool SampleAxis::interpolationEnabled() const
{
    return false;
}

double SampleAxis::channelFactor(int) const
{
    return 1.0;
}

bool SampleAxis::stepsEnabled() const
{
    return false;
}

bool SampleAxis::linearFit() const
{
    return false;
}

int SampleAxis::channelCount() const
{
    return 0;
}

KindTaggedNode *SampleAxis::scanElementOf(hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *at = node; at; at = at->parentParam()) {
        if (auto *element = dynamic_cast<KindTaggedNode *>(at))
            return element;
    }
    throw HException(QStringLiteral("%1 lies under no scan: it has no sample axis.")
                         .arg(node ? node->path() : QStringLiteral("A node that no longer exists")),
                     HException::MissingElement);
}

KindTaggedNode *SampleAxis::scanElement() const
{
    return scanElementOf(m_node.data());
}

hmi::param::Param *SampleAxis::scanMember(hmi::param::Param *node, Member member)
{
    return scanElementOf(node)->child(QLatin1String(sampleaxis::memberKey(member)));
}

double SampleAxis::memberValue(Member member) const
{
    hmi::param::ParamLocker locker;
    // A computed member is brought up to date by its read.
    return scanMember(m_node.data(), member)->variantValue().toDouble();
}

unsigned SampleAxis::sampleCount() const
{
    return unsigned(std::max(0.0, memberValue(Member::SampleCount)));
}

unsigned SampleAxis::beamCount() const
{
    hmi::param::ParamLocker locker;
    return unsigned(std::max(0, scanElement()->beamCount()));
}

double SampleAxis::startPosition() const
{
    return memberValue(Member::AxisStart);
}

double SampleAxis::endPosition() const
{
    return memberValue(Member::AxisEnd);
}

unsigned SampleAxis::secondCount() const
{
    return unsigned(std::max(0.0, memberValue(Member::SecondCount)));
}

int SampleAxis::indexOf(double position) const
{
    hmi::param::ParamLocker locker;
    const unsigned n = sampleCount();
    const double end = endPosition();
    const double start = startPosition();
    return sampleIndexOf(position, start, end, n);
}

double SampleAxis::positionOf(int index) const
{
    hmi::param::ParamLocker locker;
    const double start = startPosition();
    return start + index * (endPosition() - start) / sampleCount();
}

void SampleAxis::gainRange(int, double *lower, double *upper) const
{
    if (!m_node)
        return;
    hmi::param::ParamLocker locker;
    auto *gain = dynamic_cast<DoubleLeafPhi *>(scanMember(m_node.data(), Member::Gain));
    if (!gain)
        throw HException(QStringLiteral("The gain of the scan %1 is not a gain value.").arg(scanElement()->path()),
                         HException::MissingElement);
    const double value = gain->value();
    *lower = -value;
    *upper = gain->maximum() - value;
}

int sampleIndexOf(double x, double start, double end, unsigned n)
{
    const double index = (x - start) * (double(n) - 1.0) / (end - start) + sampleaxis::kIndexOffset;
    // A position read from a file may lie anywhere; the conversion to int
    // must stay defined.
    if (std::isnan(index))
        return 0;
    if (index >= double(INT_MAX))
        return INT_MAX;
    if (index <= double(INT_MIN))
        return INT_MIN;
    return int(index);
}

int minimumSampleSpan(unsigned m, unsigned n)
{
    const double raw = std::ceil(sampleaxis::kMinimumRawSpan / double(std::max(1u, m)));
    return int(std::max(raw, double(n) * sampleaxis::kMinimumAxisShare));
}
