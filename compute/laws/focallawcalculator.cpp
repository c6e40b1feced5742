/*
 * Computes the focal laws of a beam set for one probe or for a transmit and receive pair. The
 * constructor gathers both placements, counts the laws, checks the set-up and the size of the
 * work, and throws a FocalLawStatus at the first refusal, so a constructed calculator holds a
 * sized table of cleared laws. run() then marks the elements that take part in each law, places
 * the reference points from those marks, lets the generator driver work and ends with one geometry
 * pass. Later checks lean on what earlier ones have established, so their order matters.
 */
#include "compute/laws/focallawcalculator.h"

#include "compute/laws/lawgeneratordriver.h"
#include "compute/laws/lawgeometry.h"
#include "compute/laws/lawsetup.h"
#include "compute/laws/probeplacement.h"
#include "compute/tfm/tfmmemoryestimate.h"
#include "config/scan/beamcountparam.h"
#include "config/scan/beamrecord.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

static_assert(FocalLawCalculator::kLawLimit == BeamCountParam::kMatrixBeamLimit,
              "no scan holds more laws than the full-matrix scans hold beams");

namespace {

using ScanType = BeamSetParams::ScanType;

// Heights of an angled wedge that differ by less than this are not those
// of an angled wedge.
constexpr double kCalculatorWedgeHeightStep = 0.5;
// A wedge angle above this is an angled wedge: one degree.
constexpr double kCalculatorMinimumWedgeAngle = qDegreesToRadians(1.0);
// No element past the masks' bits takes part in a law.
constexpr qint64 kCalculatorMaskBits = qint64(BeamSetParams::ElementMask().size());
// The most elements of a range: of a sweep or a single law, of a stepped or
// paired scan, and of one on a single large-array probe.
constexpr qint64 kCalculatorSweepElements = 32;
constexpr qint64 kCalculatorSteppedElements = 128;
constexpr qint64 kCalculatorLargeArrayElements = 1024;

// The first term is the per-element scan of a 1024-element probe: 1024 laws, each with 1 transmit
// and 1024 receive paths, make 1024 * 1025 = 1049600 paths. Raising an element limit, a beam limit
// or the curved weight may break this and stop the build.
static_assert(FocalLawCalculator::kPathLimit == kCalculatorLargeArrayElements * (kCalculatorLargeArrayElements + 1)
                  && FocalLawCalculator::kPathLimit >= FocalLawCalculator::kLawLimit * 2 * kCalculatorSweepElements
                  && FocalLawCalculator::kPathLimit >= qint64(BeamCountParam::kDefaultBeamLimit) * 2
                          * kCalculatorSweepElements * FocalLawCalculator::kCurvedPathWeight,
              "the largest flat scans, and a curved sweep of the default beam limit, are computed");

FocalLawStatus calculatorStatus(qint32 code, qint32 index = 0, qint32 value = 0)
{
    return FocalLawStatus{code, index, value};
}

// Status 25 with the refusal, and a figure (the count, the MiB) as index.
FocalLawStatus calculatorRefusal(FocalLawStatus::Refusal refusal, qint64 figure)
{
    // The status carries 32-bit figures: 5000000000 is held at 2147483647 instead of wrapping to
    // an unrelated number.
    const qint64 held =
        std::clamp<qint64>(figure, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return FocalLawStatus{FocalLawStatus::ComputationThrew, qint32(held), refusal};
}

// Inclusive ranges in 64 bits: an empty or reversed range has a size of 0
// or less.
qint64 calculatorRangeSize(quint32 first, quint32 last)
{
    // Widened before subtracting: elements 5 to 3 give -1, where unsigned arithmetic would wrap to
    // a huge size.
    return qint64(last) - qint64(first) + 1;
}

bool calculatorIsStepped(quint32 scanType)
{
    return scanType == ScanType::LinearScan || scanType == ScanType::SecondLinearScan;
}

// One law an element pair, or an element, of two ranges of one size.
bool calculatorIsPaired(quint32 scanType)
{
    return scanType == ScanType::ElementPairScan || scanType == ScanType::ElementRangeScan;
}

bool calculatorIsCylinderAlongX(qint32 contact)
{
    return contact == ProbeDescription::ConvexAlongX || contact == ProbeDescription::ConcaveAlongX;
}

bool calculatorIsCylinderAlongY(qint32 contact)
{
    return contact == ProbeDescription::ConvexAlongY || contact == ProbeDescription::ConcaveAlongY;
}

// The work of one element path of the side: a wedge on a curved contact
// searches its entry, unless the pipe generators find it.
qint64 calculatorPathWeight(const ProbeDescription &side, bool cylindricalPart)
{
    const bool curved =
        calculatorIsCylinderAlongX(side.contactSurface) || calculatorIsCylinderAlongY(side.contactSurface);
    return side.hasWedge && curved && !cylindricalPart ? FocalLawCalculator::kCurvedPathWeight : 1;
}

// Element n of the side takes the mask's bit n, where both exist.
void calculatorMark(LawSide &side, qint64 element, const BeamSetParams::ElementMask &mask)
{
    // The flag is written either way, so a clear bit also switches off an element that an earlier
    // marking switched on. Indexes outside the probe or the mask are passed over silently.
    if (element >= 0 && element < side.elements.size() && element < kCalculatorMaskBits)
        side.elements[int(element)].active = mask.test(size_t(element));
}

void calculatorMarkWindow(LawSide &side, qint64 first, qint64 count, const BeamSetParams::ElementMask &mask)
{
    for (qint64 element = first; element < first + count; ++element)
        calculatorMark(side, element, mask);
}

// The bytes of the law table (a law, then an element of either side's
// probe) and of the beam records that copy it.
constexpr quint64 calculatorTableBytes(quint64 laws, quint64 transmitElements, quint64 receiveElements)
{
    // The counts are those of the whole probes, not of the ranges, because prepareLaws gives every
    // law one entry per probe element on both sides. With two 64-element probes the law part alone
    // is 448 + 88 * 128 = 11712 bytes a law.
    const quint64 elements = transmitElements + receiveElements;
    const quint64 law = sizeof(FocalLaw) + sizeof(LawElement) * elements;
    const quint64 record = sizeof(BeamRecord) + sizeof(BeamElementEntry) * elements;
    return laws * (law + record);
}

static_assert(calculatorTableBytes(FocalLawCalculator::kLawLimit, kCalculatorSteppedElements,
                                   kCalculatorSteppedElements)
                      <= FocalLawCalculator::kTableByteLimit
                  && calculatorTableBytes(BeamCountParam::kDefaultBeamLimit, kCalculatorLargeArrayElements,
                                          kCalculatorLargeArrayElements)
                      <= FocalLawCalculator::kTableByteLimit,
              "the largest tables of the element and beam limits are computed");

} // namespace

// One probe is recognised by address: both placement arguments must be the same object. Two equal
// but separate placements count as two probes, and get the checks of a pair and twoProbePass.
FocalLawCalculator::FocalLawCalculator(const BeamSetParams &params, const ProbePlacement &transmitPlacement,
                                       const ProbePlacement &receivePlacement, FocalLaws &laws, bool allowKind1Probes)
    : m_params(params)
    , m_sideCount(&transmitPlacement == &receivePlacement ? 1 : 2)
    , m_laws(laws)
{
    // m_sides gets two entries even for one probe, so index 1 can be read everywhere; loops that
    // must not check the one probe twice run to m_sideCount instead.
    for (const ProbePlacement *placement : {&transmitPlacement, &receivePlacement}) {
        PlacedProbe side;
        side.description = placement->description;
        side.placement = *placement;
        side.partVelocity = params.partVelocity;
        m_sides.append(side);
    }
    m_driver = std::make_unique<LawGeneratorDriver>(std::make_shared<LawSetup>(m_params, m_laws, m_sides));
    m_transmitElementCount = transmitPlacement.elements().size();
    m_receiveElementCount = receivePlacement.elements().size();
    // Stays a double until refuseLawTable has bounded it, since converting an infinite or
    // oversized value to an integer is undefined.
    const double count = lawCount();
    // The checks of the set-up come first: an aperture larger than its
    // range also gives no law, and the user is told of the aperture.
    FocalLawStatus status = validate(allowKind1Probes);
    if (status.code == FocalLawStatus::Success)
        status = refuseLawTable(count);
    if (status.code != FocalLawStatus::Success)
        throw status;
    prepareLaws(int(count));
}

// The result is raw: it can be 0, negative, infinite or not a number for unusual parameters, and
// must pass refuseLawTable before use.
double FocalLawCalculator::lawCount() const
{
    const BeamSetParams &p = m_params;
    if (p.scanType == ScanType::SweepScan) {
        if (p.focusingMode == BeamSetParams::SampledArcFocusing)
            return 2.0 * double(qint64(p.arcSampleCount) + qint64(p.radialSampleCount));
        // The added half absorbs rounding in the quotient: a span of 60 steps that comes out as
        // 59.9999 still gives floor(61.4999) = 61 laws, not 60. The absolute value lets a sweep
        // run either way whatever the step's sign, and a step of 0 ends as a value that is not
        // finite.
        return std::floor(std::abs((p.stopAngle - p.startAngle) / p.angleStep) + 1.0 + 0.5);
    }
    if (calculatorIsStepped(p.scanType)) {
        // The number of places the full aperture fits: elements 0 to 15 with an aperture of 4 give
        // 15 - 0 + 2 - 4 = 13. A step of 0 means half-element stepping and gives 26 laws; a step
        // of 2 gives ceil(13 / 2) = 7, the last window being elements 12 to 15.
        const qint64 positions = qint64(p.lastElement0) - qint64(p.firstElement0) + 2 - qint64(p.aperture);
        if (p.elementStep == 0)
            return 2.0 * double(positions);
        return std::ceil(double(positions) / double(p.elementStep));
    }
    const qint64 n = calculatorRangeSize(p.firstElement1, p.lastElement1);
    if (p.perElementLaws)
        return double(n);
    // Every transmit element with every receive element: a range of 16 gives 256 laws.
    return p.elementPairLaws ? double(n) * double(n) : 1.0;
}

// Returns the first failure. validateElementLimits comes after validateRanges because it relies on
// the two ranges of a stepped or paired scan being of one size.
FocalLawStatus FocalLawCalculator::validate(bool allowKind1Probes) const
{
    for (const auto check : {&FocalLawCalculator::validateSweepSign, &FocalLawCalculator::validateRanges,
                             &FocalLawCalculator::validateContacts, &FocalLawCalculator::validateElementLimits}) {
        const FocalLawStatus status = (this->*check)();
        if (status.code != FocalLawStatus::Success)
            return status;
    }
    for (int side = 0; side < m_sideCount; ++side) {
        const FocalLawStatus status = validateSide(side, allowKind1Probes);
        if (status.code != FocalLawStatus::Success)
            return status;
    }
    return FocalLawStatus{};
}

FocalLawStatus FocalLawCalculator::validateSweepSign() const
{
    const BeamSetParams &p = m_params;
    const bool sweptOrStepped = p.scanType == ScanType::SweepScan || p.scanType == ScanType::LinearScan;
    if (!sweptOrStepped || p.focusingMode != BeamSetParams::ProjectionFocusing)
        return FocalLawStatus{};
    // A sweep that merely touches zero is refused too. Past this line both angles have the same
    // sign, so the sign of the start stands for the whole sweep.
    if ((p.startAngle >= 0.0 && p.stopAngle <= 0.0) || (p.startAngle <= 0.0 && p.stopAngle >= 0.0))
        return calculatorStatus(FocalLawStatus::ProjectionSweepCrossesZero);
    const ProbeDescription &receive = m_sides.at(1).description;
    const bool negativeStart = p.startAngle < 0.0;
    // With the flag set, a negative sweep is refused whatever the orientation. Without it,
    // AlongPart refuses negative sweeps and AcrossPart positive ones.
    const bool againstOrientation = m_sides.at(1).placement.flag
        ? negativeStart
        : (negativeStart && receive.orientation == ProbeDescription::AlongPart)
            || (!negativeStart && receive.orientation == ProbeDescription::AcrossPart);
    return againstOrientation ? calculatorStatus(FocalLawStatus::SweepSignAgainstOrientation) : FocalLawStatus{};
}

FocalLawStatus FocalLawCalculator::validateRanges() const
{
    const BeamSetParams &p = m_params;
    const qint64 nT = calculatorRangeSize(p.firstElement0, p.lastElement0);
    const qint64 nR = calculatorRangeSize(p.firstElement1, p.lastElement1);
    const bool stepped = calculatorIsStepped(p.scanType);
    // Other scans may have an empty range, which simply marks no element; here the ranges are
    // walked together, and applyActiveMasks divides by nT for element pairs, so both must be
    // filled and equal.
    if (stepped || calculatorIsPaired(p.scanType)) {
        if (nT <= 0)
            return calculatorStatus(FocalLawStatus::EmptyElementRange, 0);
        if (nR <= 0)
            return calculatorStatus(FocalLawStatus::EmptyElementRange, 1);
        if (nT != nR)
            return calculatorStatus(FocalLawStatus::RangeSizesDiffer);
        // Keeps at least one window position, so lawCount's position count is 1 or more.
        if (stepped && nT < qint64(p.aperture))
            return calculatorStatus(FocalLawStatus::ApertureLargerThanRange);
    }
    // The law sides hold one element a probe element, and the masks one bit
    // an element: a range past either would be written outside them.
    const qint32 elementCounts[] = {m_transmitElementCount, m_receiveElementCount};
    const quint32 lastElements[] = {p.lastElement0, p.lastElement1};
    const qint64 rangeSizes[] = {nT, nR};
    for (int side = 0; side < 2; ++side) {
        const qint64 last = lastElements[side];
        // In a range that is not empty the last element is the highest, so testing it covers the
        // whole range. The value reported is the probe's element count.
        if (rangeSizes[side] > 0 && (last >= elementCounts[side] || last >= kCalculatorMaskBits))
            return calculatorStatus(FocalLawStatus::EmptyElementRange, side, elementCounts[side]);
    }
    return FocalLawStatus{};
}

FocalLawStatus FocalLawCalculator::validateContacts() const
{
    const ProbeDescription &transmit = m_sides.at(0).description;
    const ProbeDescription &receive = m_sides.at(1).description;
    if (m_sideCount == 1)
        return FocalLawStatus{};
    if (transmit.contactSurface != receive.contactSurface)
        return calculatorStatus(FocalLawStatus::ContactSurfacesDiffer);
    if (receive.contactSurface == ProbeDescription::FlatContact)
        return FocalLawStatus{};
    if (transmit.curvatureRadius != receive.curvatureRadius)
        return calculatorStatus(FocalLawStatus::ContactSurfacesDiffer);
    // Half the two wedges' extents together, extentC included: extentA of 20 on each side and
    // extentC of 5 on each give alongX = 25, which a radius of 24 refuses.
    const double extentC = transmit.extentC + receive.extentC;
    const double alongX = (transmit.extentA + receive.extentA + extentC) * 0.5;
    const double alongY = (transmit.extentB + receive.extentB + extentC) * 0.5;
    const double radius = receive.curvatureRadius;
    if ((calculatorIsCylinderAlongX(receive.contactSurface) && receive.orientation == ProbeDescription::AlongPart
         && alongX > radius)
        || (calculatorIsCylinderAlongY(receive.contactSurface) && receive.orientation == ProbeDescription::AcrossPart
            && alongY > radius))
        return calculatorStatus(FocalLawStatus::WedgesDoNotFitCurvedSurface);
    return FocalLawStatus{};
}

FocalLawStatus FocalLawCalculator::validateElementLimits() const
{
    const BeamSetParams &p = m_params;
    const qint64 nT = calculatorRangeSize(p.firstElement0, p.lastElement0);
    const qint64 nR = calculatorRangeSize(p.firstElement1, p.lastElement1);
    const bool stepped = calculatorIsStepped(p.scanType) || calculatorIsPaired(p.scanType);
    qint64 limit = kCalculatorSweepElements;
    if (stepped && m_sideCount == 2)
        limit = kCalculatorSteppedElements;
    else if (stepped)
        limit = m_sides.at(0).description.largeArray ? kCalculatorLargeArrayElements : kCalculatorSteppedElements;
    // For one probe in a stepped or paired scan this test covers both sides, since validateRanges
    // has already refused ranges of different sizes. The status carries the limit that was
    // exceeded.
    if (nT > limit)
        return calculatorStatus(FocalLawStatus::TooManyElementsInRange, 0, qint32(limit));
    // One stepped side is the transmit range's.
    if ((!stepped || m_sideCount == 2) && nR > limit)
        return calculatorStatus(FocalLawStatus::TooManyElementsInRange, 1, qint32(limit));
    return FocalLawStatus{};
}

FocalLawStatus FocalLawCalculator::validateSide(int side, bool allowKind1Probes) const
{
    const BeamSetParams &p = m_params;
    const ProbePlacement &placement = m_sides.at(side).placement;
    const ProbeDescription &d = m_sides.at(side).description;
    if (d.kind == ProbeDescription::LinearArray && d.rows > 1)
        return calculatorStatus(FocalLawStatus::LinearArrayWithRows, side);
    if (d.kind == ProbeDescription::MultiRowArray && p.scanType == ScanType::LinearScan && !allowKind1Probes)
        return calculatorStatus(FocalLawStatus::ProbeKindNotAllowed, side);
    // The checks below all concern the wedge, so a bare probe is done here.
    if (!d.hasWedge)
        return FocalLawStatus{};
    const double radius = d.curvatureRadius;
    if (calculatorIsCylinderAlongX(d.contactSurface) && d.extentA * 0.5 > radius)
        return calculatorStatus(FocalLawStatus::WedgeWiderThanCylinderAlongX, side);
    if (calculatorIsCylinderAlongY(d.contactSurface) && d.extentB * 0.5 > radius)
        return calculatorStatus(FocalLawStatus::WedgeLongerThanCylinderAlongY, side);
    if (d.contactSurface == ProbeDescription::ConcaveAlongY) {
        // The axis point moved with the probe, as the centroid was.
        const Point3D offset = placement.workspace.axisPoint - placement.workspace.centroid;
        const double wedgeVelocity = d.wedgeVelocity;
        // The sine of the largest usable angle: an offset of 10 on a radius of 50 with a velocity
        // ratio of 2 gives 0.4, a reach of about 23.6 degrees, reported as 23 because the
        // conversion truncates.
        const double s = std::hypot(offset.x(), offset.z()) / radius * (p.partVelocity / wedgeVelocity);
        // Above 1 the arcsine does not exist and the sweep is not limited; a value that is not a
        // number also fails this test and skips the limit.
        if (s <= 1.0) {
            const double reach = std::abs(std::asin(s));
            const auto outside = [reach](double angle) { return angle < -reach || angle > reach; };
            if (outside(p.startAngle) || outside(p.stopAngle))
                return calculatorStatus(FocalLawStatus::SweepBeyondConcaveLimit, side,
                                        qint32(qRadiansToDegrees(reach)));
        }
    }
    // A tilted wedge must show its tilt in its heights: 20.0 and 20.3 with an angle of 5 degrees
    // are refused.
    if (std::abs(d.height1 - d.height2) < kCalculatorWedgeHeightStep
        && std::abs(d.wedgeAngle) > kCalculatorMinimumWedgeAngle)
        return calculatorStatus(FocalLawStatus::WedgeHeightsInconsistent, side);
    if (elementsOutsideBlock(placement))
        return calculatorStatus(FocalLawStatus::ElementOutsideWedge, side);
    return FocalLawStatus{};
}

// Estimates the work as laws times the element paths of one law, each path weighted by the cost of
// finding its entry.
qint64 FocalLawCalculator::elementPaths(qint64 count) const
{
    const BeamSetParams &p = m_params;
    // The elements a law may mark on either side, as applyActiveMasks
    // marks them.
    qint64 transmit = std::max<qint64>(calculatorRangeSize(p.firstElement0, p.lastElement0), 0);
    qint64 receive = std::max<qint64>(calculatorRangeSize(p.firstElement1, p.lastElement1), 0);
    if (calculatorIsStepped(p.scanType)) {
        // A stepped law uses one aperture a side, not the whole range. The shorter windows of
        // half-element stepping are counted as full ones, so the estimate errs high.
        transmit = receive = p.aperture;
    } else if (p.perElementLaws) {
        receive = transmit;
        transmit = 1;
    } else if (p.scanType == ScanType::ElementPairScan) {
        transmit = receive = 1;
    }
    return count
        * (transmit * calculatorPathWeight(m_sides.at(0).description, p.cylindricalPart)
           + receive * calculatorPathWeight(m_sides.at(1).description, p.cylindricalPart));
}

FocalLawStatus FocalLawCalculator::refuseLawTable(double count) const
{
    // The count is the index, 0 when it is not a number or infinite.
    if (!std::isfinite(count))
        return calculatorRefusal(FocalLawStatus::LawCountRefused, 0);
    // The clamp keeps the conversion to 64 bits defined for counts such as 1e30; calculatorRefusal
    // then narrows the figure further.
    if (count < 1.0 || count > double(kLawLimit))
        return calculatorRefusal(FocalLawStatus::LawCountRefused, qint64(std::clamp(count, -1e18, 1e18)));
    // The ranges are within the element limits here: no product overflows.
    const qint64 paths = elementPaths(qint64(count));
    // Tested apart from the memory, as a small table can still take long to compute: on a curved
    // contact each path of a wedge weighs kCurvedPathWeight.
    if (paths > kPathLimit)
        return calculatorRefusal(FocalLawStatus::LawWorkTooLarge, paths);
    const quint64 bytes =
        calculatorTableBytes(quint64(count), quint64(m_transmitElementCount), quint64(m_receiveElementCount));
    const std::optional<quint64> available = availableMemoryBytes();
    // The fixed limit holds in any case; the free memory counts only when the platform can tell
    // it. The figure reported is in whole MiB.
    if (bytes > kTableByteLimit || (available && bytes > *available))
        return calculatorRefusal(FocalLawStatus::LawTableTooLarge, qint64(bytes >> 20));
    return FocalLawStatus{};
}

void FocalLawCalculator::prepareLaws(int count)
{
    // Laws of an earlier computation would keep the active flags of their
    // elements outside the new windows: every law starts afresh.
    FocalLaw fresh;
    fresh.transmit.elements.resize(m_transmitElementCount);
    fresh.receive.elements.resize(m_receiveElementCount);
    fresh.transmit.unfocused = m_params.unfocused;
    fresh.receive.unfocused = m_params.unfocused;
    // fill() also resizes the table to count. The copies share their element lists until the first
    // write through a law, which gives that law a list of its own.
    m_laws.fill(fresh, count);
    m_transmitWedgeVelocity = m_sides.at(0).description.wedgeVelocity;
    m_receiveWedgeVelocity = m_sides.at(1).description.wedgeVelocity;
    m_partVelocity = m_params.partVelocity;
}

// Sets the flags of each law's elements from the masks, by the layout of the scan. Flags outside a
// law's window are mostly left alone, so the table must come from prepareLaws.
void FocalLawCalculator::applyActiveMasks(const BeamSetParams::ElementMask &transmitMask,
                                          const BeamSetParams::ElementMask &receiveMask)
{
    const BeamSetParams &p = m_params;
    const qint64 first0 = p.firstElement0;
    const qint64 first1 = p.firstElement1;
    const qint64 nT = calculatorRangeSize(p.firstElement0, p.lastElement0);
    const qint64 nR = calculatorRangeSize(p.firstElement1, p.lastElement1);
    const qint64 aperture = p.aperture;
    qint64 start = 0;
    for (int k = 0; k < m_laws.size(); ++k) {
        LawSide &transmit = m_laws[k].transmit;
        LawSide &receive = m_laws[k].receive;
        if (calculatorIsStepped(p.scanType)) {
            // Half-element stepping: a window of the aperture, then one of
            // an element less that starts one element further.
            const qint64 offset = p.elementStep > 0 ? k * qint64(p.elementStep) : start;
            // With an aperture of 4 the laws cover elements 0-3, 1-3, 1-4, 2-4 and so on, so the
            // window's centre moves by half an element: 1.5, 2, 2.5, 3. The start advances after
            // each full window, once its own offset has been taken.
            const qint64 count = p.elementStep == 0 && k % 2 == 1 ? aperture - 1 : aperture;
            if (p.elementStep == 0 && k % 2 == 0)
                ++start;
            calculatorMarkWindow(transmit, first0 + offset, count, transmitMask);
            calculatorMarkWindow(receive, first1 + offset, count, receiveMask);
        } else if (p.perElementLaws) {
            // For a range of elements 0 to 3, law 2 transmits with element 2 alone and receives on
            // 0 to 3. The transmit flags are cleared first so that only element k can remain set.
            for (qint64 element = 0; element < nT; ++element) {
                if (element < transmit.elements.size())
                    transmit.elements[int(element)].active = 0;
                calculatorMark(receive, element, receiveMask);
            }
            calculatorMark(transmit, k, transmitMask);
        } else if (p.scanType == ScanType::ElementPairScan) {
            // The receive element runs fastest: with ranges of 4, law 6 pairs the transmit range's
            // second element (6 / 4 = 1) with the receive range's third (6 % 4 = 2).
            calculatorMark(transmit, first0 + k / nT, transmitMask);
            calculatorMark(receive, first1 + k % nT, receiveMask);
        } else {
            // The remaining scans use both whole ranges in every law, so all their laws carry the
            // same flags.
            calculatorMarkWindow(transmit, first0, nT, transmitMask);
            calculatorMarkWindow(receive, first1, nR, receiveMask);
        }
    }
}

// Reads the active flags, so it must follow applyActiveMasks; after a change of flags the points
// are out of date until it runs again.
void FocalLawCalculator::placeReferencePoints()
{
    const ProbePlacement &transmit = m_sides.at(0).placement;
    const ProbePlacement &receive = m_sides.at(1).placement;
    for (FocalLaw &law : m_laws) {
        law.transmit.referencePoint = activeElementsCentre(transmit, law.transmit.elements);
        law.receive.referencePoint = activeElementsCentre(receive, law.receive.elements);
    }
}

FocalLawCalculator::~FocalLawCalculator() = default;

// Fills the prepared table and returns the first status that is not a success; a failure can leave
// the laws partly filled.
FocalLawStatus FocalLawCalculator::run()
{
    m_geometry = std::make_unique<LawGeometry>(m_laws, m_sides, m_params);
    applyActiveMasks(BeamSetParams::ElementMask().set(), BeamSetParams::ElementMask().set());
    placeReferencePoints();
    // The same windows are marked again with the scan's own masks, which switch off the disabled
    // elements, and the reference points then follow the elements that remain. This must come
    // before the driver runs.
    applyActiveMasks(m_params.transmitMask, m_params.receiveMask);
    placeReferencePoints();
    const FocalLawStatus generated = m_driver->run();
    if (generated.code != FocalLawStatus::Success)
        return generated;
    // A pair has its own pass whatever its wedges or part shape; the choices below are for one
    // probe.
    if (m_sideCount == 2)
        return m_geometry->twoProbePass();
    const bool hasWedge = m_sides.at(LawSetup::ReceiveSide).description.hasWedge;
    if (!hasWedge && m_params.cylindricalPart)
        return calculatorStatus(FocalLawStatus::CylindricalPartWithoutWedge);
    if (!hasWedge && !m_params.elementPairLaws && !m_params.skipWedgeGeometry)
        return m_geometry->contactPass();
    if (hasWedge && !m_params.cylindricalPart && !m_params.elementPairLaws && !m_params.skipWedgeGeometry)
        return m_geometry->singleProbeWedgePass();
    // Left for one probe are element-pair laws, set-ups that skip the wedge geometry, and a wedge
    // on a cylindrical part. They get the beam values alone, a pass that reports no status.
    m_geometry->beamValuePass();
    return FocalLawStatus{};
}
