/*
 * Keeps one gain curve per beam and packs the curves into a byte table. In slope mode update()
 * discards the cached curves and makes a two-point ramp for each beam; otherwise it leaves them to
 * the base class. convertSlopeToPoints() replaces the ramps with points on beam 0, and
 * setFromTfmBox() makes one ramp per column of a box. buildGainTable() brings the node up to date
 * first and then encodes what the cache holds. m_slope is a copy of the slope setting, read again
 * by update() and setFromTfmBox().
 */
#include "config/processing/processingnodeb.h"

#include "config/processing/curve.h"
#include "config/processing/gaincurve.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/gaincurvefactory.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/processing/processingworkarea.h"
#include "config/tfm/tfmbox.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"
#include "support/slopes.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace processingnodeb {

constexpr double kSlopeTolerance = 1e-9;
constexpr double kCodeHalf = 0.5;
// The ramp of a slope becomes this many points, evenly along the axis.
constexpr int kRampPoints = 11;
// The mode that the reset flag records.
constexpr int kModeNone = 0;
// Time and code share one 32-bit word, 21 bits of time below 11 bits of code. The masks keep
// either field from spilling into the other.
constexpr int kTimeBits = 21;
constexpr std::uint32_t kTimeMask = (1u << kTimeBits) - 1;
constexpr std::uint32_t kCodeMask = 0x7FF;
// Byte offsets in a 13-byte entry: the word takes bytes 0 to 3, the use flag byte 4 and the slope
// bytes 5 to 12.
constexpr int kInUseOffset = 4;
constexpr int kSlopeOffset = 5;

using Setting = GainCurveAxis::Setting;

hmi::param::Param *settingOf(hmi::param::Param *node, Setting role)
{
    return GainCurveAxis::setting(node, role);
}

// Runs while the base constructor's arguments are evaluated, when the parent may still be null, so
// null is passed on instead of being looked up.
hmi::param::Param *activationOf(hmi::param::Param *parent)
{
    if (!parent)
        return nullptr;
    hmi::param::ParamLocker locker;
    return settingOf(parent, Setting::Activation);
}

double valueOf(hmi::param::Param *node, Setting role)
{
    return settingOf(node, role)->variantValue().toDouble();
}

int modeOf(hmi::param::Param *node)
{
    return GainCurveAxis::settingLeaf(node, Setting::Mode)->integerValue();
}

// Writes a setting unless it holds the value already or another
// transaction holds it.
void store(hmi::param::Param *member, const QVariant &value)
{
    if (member->variantValue() != value && !member->isLockedByOtherTransaction())
        member->setValueFromVariant(value);
}

void writeEntry(std::uint8_t *entry, std::uint32_t time, int code, double slope)
{
    // Time 100 with code 60 gives 60 x 2097152 + 100 = 125829220. A code of -1 is masked to 2047,
    // its 11-bit two's-complement form.
    const std::uint32_t word = (time & kTimeMask) | ((std::uint32_t(code) & kCodeMask) << kTimeBits);
    // Shifting puts the lowest byte first whatever the byte order of the host.
    for (int i = 0; i < 4; ++i)
        entry[i] = std::uint8_t(word >> (8 * i));
    entry[kInUseOffset] = 1;
    std::uint64_t bits = 0;
    // Copies the bit pattern of the double, so that it can be shifted out byte by byte like the
    // word.
    std::memcpy(&bits, &slope, sizeof bits);
    for (int i = 0; i < 8; ++i)
        entry[kSlopeOffset + i] = std::uint8_t(bits >> (8 * i));
}

} // namespace processingnodeb

ProcessingNodeB::ProcessingNodeB(hmi::param::Param *parent, const QString &name)
    : DataProcessingNode(parent, name, processingnodeb::activationOf(parent),
                         QSharedPointer<GainCurveAxis>::create(parent), QSharedPointer<GainCurveFactory>::create())
{
    using processingnodeb::Setting;
    hmi::param::ParamLocker locker;
    hmi::param::Param *scan = requireParent();
    for (Setting role : {Setting::PartDependence, Setting::Mode, Setting::Slope, Setting::Interpolation})
        watchIfNotWatched(processingnodeb::settingOf(scan, role));
}

ProcessingNodeB::~ProcessingNodeB() = default;

int ProcessingNodeB::gainCode(double value)
{
    const double c = value * kGainScale;
    if (c >= kMaximumCode)
        return kMaximumCode;
    const double rounded =
        c >= 0.0 ? std::trunc(c + processingnodeb::kCodeHalf) : -std::trunc(processingnodeb::kCodeHalf - c);
    // The low eleven bits, read back as a signed number.
    const int low = int(std::int64_t(rounded) & processingnodeb::kCodeMask);
    // Extends the sign of bit 10. For -3 the masked value is 2045; flipping the bit gives 1021,
    // and subtracting 1024 gives -3 again. A positive 60 becomes 1084 and then 60.
    return (low ^ 0x400) - 0x400;
}

void ProcessingNodeB::update()
{
    DataProcessingNode::update();
    hmi::param::ParamLocker locker;
    hmi::param::Param *scan = requireParent();
    // Read before the mode is tested, so slope() is current in both modes.
    m_slope = processingnodeb::valueOf(scan, processingnodeb::Setting::Slope);
    if (!isGainSlopeMode(*source()))
        return;
    // In slope mode the ramps are the only curves, so points placed by hand go too.
    cache()->removeAll();
    // A slope this close to 0 has no usable end point, because the division below would give a
    // huge or infinite position. The node stays empty instead.
    if (isNearZero(m_slope, processingnodeb::kSlopeTolerance))
        return;
    const int z = source()->indexOf(0.0);
    const int beams = int(source()->beamCount());
    for (int beam = 0; beam < beams; ++beam) {
        double lower = 0.0;
        double upper = 0.0;
        source()->gainRange(beam, &lower, &upper);
        // The ramp ends where it reaches the top of the beam's gain range: an upper gain of 40
        // with slope 2 ends at position 20.
        const double x = upper / m_slope;
        cache()->createFromPoints(beam, {CurvePoint{0.0, z, 0.0}, CurvePoint{x, source()->indexOf(x), upper}});
    }
}

void ProcessingNodeB::resetResults()
{
    // With nothing to hand over, the reset flag is left as it is.
    if (isEmpty()) {
        clearResults();
        return;
    }
    hmi::param::ParamLocker locker;
    hmi::param::Param *scan = requireParent();
    ProcessingNodeB *second = nullptr;
    int found = 0;
    for (hmi::param::Param *child : scan->children()) {
        if (auto *node = dynamic_cast<ProcessingNodeB *>(child)) {
            if (++found == 2) {
                second = node;
                break;
            }
        }
    }
    if (second && second != this)
        copyResults(this, second);
    // The flag becomes true only for mode 0; both Points and Slope set it to false.
    const bool noMode = processingnodeb::modeOf(scan) == processingnodeb::kModeNone;
    processingnodeb::store(processingnodeb::settingOf(scan, processingnodeb::Setting::ResetFlag), noMode);
    clearResults();
}

void ProcessingNodeB::convertSlopeToPoints()
{
    if (!isGainSlopeMode(*source()))
        return;
    using processingnodeb::Setting;
    hmi::param::ParamLocker locker;
    hmi::param::Param *scan = requireParent();
    hmi::param::Param *interpolation = processingnodeb::settingOf(scan, Setting::Interpolation);
    hmi::param::Leaf *mode = GainCurveAxis::settingLeaf(scan, Setting::Mode);
    // The mode changes before any point is added, because update() in slope mode would discard the
    // new points.
    if (mode->integerValue() != int(GainCurveAxis::Mode::Points) && !mode->isLockedByOtherTransaction())
        mode->setValueText(QString::number(int(GainCurveAxis::Mode::Points)));
    // Off while beam 0 is filled and on after the last point, so the other beams are derived from
    // the finished ramp. It is switched on at the end whatever it was before, unless another
    // transaction holds it.
    processingnodeb::store(interpolation, false);
    cache()->removeAll();
    const double slope = processingnodeb::valueOf(scan, Setting::Slope);
    const double start = source()->startPosition();
    const double range = source()->endPosition() - start;
    const QSharedPointer<ProcessingResult> beam0 = editableResult(0);
    for (int i = 0; i < processingnodeb::kRampPoints; ++i) {
        // Eleven points span ten equal steps: a start of 0 and a range of 50 give 0, 5, 10 and so
        // on up to 50. The cast to double prevents an integer division.
        const double x = start + double(i) / (processingnodeb::kRampPoints - 1) * range;
        // The gain follows the position itself, not the distance from the start: with slope 2 and
        // a start of 5 the first value is 10.
        beam0->addPointAtIndex(source()->indexOf(x), slope * x);
    }
    processingnodeb::store(interpolation, true);
}

void ProcessingNodeB::setFromTfmBox(const TfmBox &box)
{
    // A pending update runs now, since in slope mode a later one would replace the curves made
    // here.
    ensureUpdated();
    cache()->removeAll();
    hmi::param::ParamLocker locker;
    m_slope = processingnodeb::valueOf(requireParent(), processingnodeb::Setting::Slope);
    const int rows = box.rowCount();
    for (int column = 0; column < box.columnCount(); ++column) {
        cache()->createFromPoints(
            column, {CurvePoint{0.0, 0, m_slope * box.zMin()}, CurvePoint{0.0, rows - 2, m_slope * box.zMax()}});
    }
}

std::uint8_t *ProcessingNodeB::buildGainTable()
{
    ensureUpdated();
    std::uint8_t *table = rawWorkBuffer();
    // Clears the use flag of every entry, so beams skipped below and entries left unwritten read
    // as not in use.
    std::memset(table, 0, ProcessingWorkArea::kBufferSize);
    hmi::param::ParamLocker locker;
    const int n = int(source()->sampleCount());
    const unsigned m = source()->secondCount();
    const qint64 offset = GainCurve::kAcquisitionOffset;
    const bool slopeMode = isGainSlopeMode(*source());
    // A curve kept for a beam the scan does not have sets no gain.
    const int beams = std::min(int(source()->beamCount()), int(kTableBeams));
    for (int beam : cache()->keys()) {
        const QSharedPointer<ProcessingResult> result = cache()->value(beam);
        if (beam >= beams || result->curvePoints().isEmpty())
            continue;
        CurvePointList points = result->polylineUpTo(n);
        // A curve whose points give no polyline within the samples still sets a gain: a flat line
        // at the value of its last point.
        if (points.isEmpty())
            points = result->flatSegment(source()->startPosition(), source()->endPosition(), n);
        const int gap = minimumSampleSpan(m, unsigned(n));
        if (gap > 1) {
            if (points.first().sampleIndex < gap)
                points.first().sampleIndex = 0;
            // Moves each point at least the gap behind the one before it and keeps its value: with
            // a gap of 4, indexes 0, 2 and 10 become 0, 4 and 10.
            for (int i = 1; i < points.size(); ++i)
                points[i].sampleIndex = std::max(points.at(i).sampleIndex, points.at(i - 1).sampleIndex + gap);
            // The shift can push points past the last sample. They are removed from the back, so a
            // removal does not move indexes still to be visited. In slope mode they stay, because
            // the entry before them takes its slope from them.
            if (!slopeMode) {
                for (int i = points.size() - 1; i >= 0; --i) {
                    if (points.at(i).sampleIndex >= n)
                        points.removeAt(i);
                }
            }
        }
        std::uint8_t *record = table + beam * kRecordSize;
        int entry = 0;
        // A curve that starts after sample 0 gets a leading entry that holds its first gain from
        // time 0. It uses one of the 16 entries, so one point fewer fits.
        if (!points.isEmpty() && points.first().sampleIndex > 0)
            processingnodeb::writeEntry(record + kEntrySize * entry++, 0, gainCode(points.first().value), 0.0);
        int last = -1;
        for (int i = 0; i < std::min(int(kEntryCount), points.size()) && entry < kEntryCount; ++i) {
            const CurvePoint &point = points.at(i);
            if (point.sampleIndex >= n - 1)
                break;
            // Computed in 64 bits, so the product cannot overflow an int and the difference may go
            // below 0 before it is raised to 0. With m = 4 and an offset of 20, index 3 gives 0
            // and index 10 gives 20.
            const qint64 time = std::max<qint64>(qint64(point.sampleIndex) * m - offset, 0);
            double slope = 0.0;
            // Two points on one sample would divide by zero, so such an entry keeps slope 0.
            if (i + 1 < points.size() && points.at(i + 1).sampleIndex > point.sampleIndex) {
                const CurvePoint &next = points.at(i + 1);
                // The slope is in gain codes per unit of time: with m = 2, going from gain 10 at
                // index 0 to 20 at index 100 gives 10 / 200 x 10 = 0.5.
                slope = slopeFromPoint(Point2D(double(point.sampleIndex) * m, point.value),
                                       Point2D(double(next.sampleIndex) * m, next.value))
                    * kGainScale;
            }
            // Remembered because this slope may lead to a point that gets no entry when the loop
            // stops early; it is cleared after the loop.
            last = entry;
            processingnodeb::writeEntry(record + kEntrySize * entry++, std::uint32_t(time), gainCode(point.value),
                                        slope);
        }
        // The instrument holds the last entry's gain to the end of the beam.
        if (last >= 0)
            std::memset(record + kEntrySize * last + processingnodeb::kSlopeOffset, 0, sizeof(double));
    }
    return table;
}
