/*
 * Answers questions about a scan's sample axis by climbing from the guarded node to the scan
 * element above it and reading the scan's members by name at each call, so no value is cached
 * here. Positions, indexes and gain limits are computed from those readings. Methods that combine
 * several readings hold the parameter lock around all of them, and the methods they call lock
 * again, so the lock has to nest. A node outside a scan raises an exception, which the register
 * table lookup alone turns into 0.
 */
#include "config/processing/sampleaxis.h"

#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/sensitivitycorrection.h"
#include "config/inspection/inspectionreference.h"
#include "config/scan/kindtaggednode.h"

#include "hcl/hclinstrument.h"

#include "param/core/paramlocker.h"
#include "param/devices/devicevaluepair.h"
#include "param/devices/hardwareentry.h"
#include "param/enums/scankind.h"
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
// Gains are set in steps of a tenth of a decibel; a beam's offset is taken
// to the nearest step.
constexpr double kStepsPerGain = 10.0;
constexpr double kGainStep = 1.0 / kStepsPerGain;
constexpr double kStepRounding = kGainStep / 2.0;
constexpr double kPositiveSign = 1.0;
constexpr double kNegativeSign = -1.0;
// The scan member whose value keys the instrument's register table.
constexpr char kTableKeyMember[] = "samplingRate";

// Tests for the two exceptions, so a further scan kind counts as phased array unless it is added
// here.
bool isPhasedArrayKind(int kind)
{
    return kind != PlainScanKind && kind != TofdScanKind;
}

// The instrument of the file's hardware profile; null without one, or when
// the profile does not resolve.
HclInstrument *instrumentOf(const hmi::param::Param *node)
{
    try {
        hmi::param::Param *profile = resolveInspectionReference(node);
        return profile ? dynamic_cast<HclInstrument *>(hmi::param::findHclEntryByParamName(profile)) : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// The beam's own offset in gain steps, by magnitude in whole steps with its
// sign: 0 for a scan without per-beam sensitivity offsets, a beam beyond
// them, and an offset that is not finite or whose steps no integer holds.
double beamOffsetSteps(KindTaggedNode *scan, int beam)
{
    auto *extended = dynamic_cast<ExtendedScanConfig *>(scan->scanParameters());
    if (!extended || !extended->sensitivityCorrection() || beam < 0)
        return 0.0;
    const QVector<double> offsets = extended->sensitivityCorrection()->values();
    if (beam >= offsets.size())
        return 0.0;
    const double h = offsets.at(beam);
    const double sign = h < 0.0 ? kNegativeSign : kPositiveSign;
    // The sign is taken off first so that adding half a step and cutting the fraction rounds both
    // directions alike: an offset of -1.27 gives (1.27 + 0.05) / 0.1 = 13.2, hence 13 steps,
    // returned as -13.
    const double magnitude = (sign * h + kStepRounding) / kGainStep;
    // Must come before the integer conversion below, which is undefined for a NaN or a value out
    // of range.
    if (!std::isfinite(magnitude) || magnitude >= double(INT_MAX))
        return 0.0;
    return double(quint64(magnitude)) * sign;
}

const char *memberKey(SampleAxis::Member member)
{
    // There is no default label, so a compiler can warn when a new member is given no name here.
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
    // The search begins at the node itself, so a scan element finds itself. A null node, as the
    // guarded pointer gives once the node is destroyed, skips the loop and ends in the exception.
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
    // The clamp comes before the cast because converting a negative double to unsigned is
    // undefined. With 0.0 as the first argument, a NaN also gives 0. A fraction is cut off.
    return unsigned(std::max(0.0, memberValue(Member::SampleCount)));
}

unsigned SampleAxis::beamCount() const
{
    hmi::param::ParamLocker locker;
    // Without the clamp a count of -1 would turn into 4294967295 beams.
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
    // Held over all three readings, so that the count and both ends belong to the same state of
    // the axis.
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
    const double end = endPosition();
    const unsigned n = sampleCount();
    // An axis of one sample, or none, has all its samples at its start.
    if (n < 2 || start == end)
        return start;
    // The length is divided by n here but by n - 1 in sampleIndexOf. On an axis from 0 to 100 with
    // 4 samples, index 3 lies at 75, and sampleIndexOf takes 75 to 75 × 3 / 100 + 0.5 = 2.75,
    // which is index 2. The index is not checked, so one outside the axis extrapolates.
    return start + index * (end - start) / n;
}

void SampleAxis::gainRange(int beam, double *lower, double *upper) const
{
    if (!m_node)
        return;
    hmi::param::ParamLocker locker;
    auto *gain = dynamic_cast<DoubleLeafPhi *>(scanMember(m_node.data(), Member::Gain));
    if (!gain)
        throw HException(QStringLiteral("The gain of the scan %1 is not a gain value.").arg(scanElement()->path()),
                         HException::MissingElement);
    const double value = gain->value();
    // Both limits are relative to the present gain: a gain of 40 with a maximum of 110 leaves a
    // headroom of 70, and without an instrument the range is -40 to 70.
    const double headroom = gain->maximum() - value;
    HclInstrument *instrument = sampleaxis::instrumentOf(m_node.data());
    const double steps = value * sampleaxis::kStepsPerGain;
    if (!instrument || !std::isfinite(steps) || std::fabs(steps) >= double(INT_MAX)) {
        *lower = -value;
        *upper = headroom;
        return;
    }
    KindTaggedNode *scan = scanElement();
    const bool phasedArray = sampleaxis::isPhasedArrayKind(scan->scanKind());
    double withOffset = steps;
    if (phasedArray)
        withOffset += sampleaxis::beamOffsetSteps(scan, beam);
    // The sum can leave the range of int although each part fits; the beam's offset is then
    // dropped and the plain gain is used.
    if (std::fabs(withOffset) >= double(INT_MAX))
        withOffset = steps;
    // The instrument takes and returns whole gain steps: a gain of 40 with an offset of -13 steps
    // asks for 387, and a returned limit of 600 means 60, which is then capped by the headroom.
    const std::pair<int, int> limits = instrument->gainLimits(phasedArray, int(withOffset));
    *lower = std::min(headroom, sampleaxis::kGainStep * limits.first);
    *upper = std::min(headroom, sampleaxis::kGainStep * limits.second);
}

unsigned SampleAxis::instrumentTableValue() const
{
    hmi::param::ParamLocker locker;
    // A missing scan, member or profile may surface as an exception or as a null pointer, and both
    // end in 0. A caller cannot tell that from a stored setting of 0.
    try {
        KindTaggedNode *scan = scanElement();
        auto *profile = dynamic_cast<hmi::param::HardwareEntry *>(resolveInspectionReference(m_node.data()));
        hmi::param::Param *keyMember = scan->child(QLatin1String(sampleaxis::kTableKeyMember));
        if (!profile || !keyMember)
            return 0;
        const double key = keyMember->variantValue().toDouble();
        // Checked before the key is cut to an int for the lookup, since that conversion is
        // undefined outside the range of int.
        if (!std::isfinite(key) || std::fabs(key) >= double(INT_MAX))
            return 0;
        hmi::param::HardwareEntryGroup &half =
            sampleaxis::isPhasedArrayKind(scan->scanKind()) ? profile->groupA() : profile->groupB();
        // A negative setting is returned as 0 instead of wrapping to a huge unsigned number.
        return unsigned(std::max(0, hmi::param::valueForKey(&half.registerValues(), int(key))));
    } catch (const HException &) {
    }
    return 0;
}

int sampleIndexOf(double x, double start, double end, unsigned n)
{
    // Keeps the division below from a zero length. An end below the start is allowed, because both
    // differences then change sign together.
    if (n < 2 || start == end)
        return 0;
    // On an axis from 0 to 100 with 101 samples, position 49.6 gives 49.6 + 0.5 = 50.1 and so
    // index 50.
    const double index = (x - start) * (double(n) - 1.0) / (end - start) + sampleaxis::kIndexOffset;
    // A position read from a file may lie anywhere; the conversion to int
    // must stay defined.
    if (std::isnan(index))
        return 0;
    // Infinite results are caught by these two comparisons as well.
    if (index >= double(INT_MAX))
        return INT_MAX;
    if (index <= double(INT_MIN))
        return INT_MIN;
    return int(index);
}

int minimumSampleSpan(unsigned m, unsigned n)
{
    // A second count of 0 is treated as 1, which avoids dividing by zero. Rounding up keeps this
    // part at 1 or more, so the span is never 0.
    const double raw = std::ceil(sampleaxis::kMinimumRawSpan / double(std::max(1u, m)));
    // With n = 1000 the share of the axis is 5 samples: a second count of 1 gives 16 and the raw
    // span decides, while a count of 8 gives 2 and the share decides with 5.
    return int(std::max(raw, double(n) * sampleaxis::kMinimumAxisShare));
}
