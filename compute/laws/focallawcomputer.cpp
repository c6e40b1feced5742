/*
 * Forms delays from times of flight: an element's path through the part, plus its wedge path when
 * asked for, gives a time, and the latest time of the side minus the element's own is its delay.
 * The stored-law steps take the delays from a given table instead and use the beams' active flags
 * as a filter. The public steps fill a local table and assign it to the caller's output after the
 * last check, so an early return leaves the output untouched.
 */
#include "compute/laws/focallawcomputer.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

FocalLawStatus delayRefusal(int law, FocalLawStatus::Refusal refusal)
{
    return FocalLawStatus{FocalLawStatus::ComputationThrew, law, refusal};
}

// Whether time is a number that truncates to an int.
bool delayFitsInt(double time)
{
    // A NaN fails both comparisons and is refused too. The test has to precede the cast, since
    // converting a double outside the range of qint32 is undefined.
    return time >= double(std::numeric_limits<qint32>::min()) && time < double(std::numeric_limits<qint32>::max());
}

// The element's path in the part over the part velocity, in µs. Unfocused,
// the path is the element's lead along the beam over the side's entry.
double delayTimeOfFlight(const LawSide &side, const LawElement &element, double partVelocity)
{
    double length = element.pathLength;
    if (side.unfocused) {
        // The focal point only gives the direction here. An element whose entry lies 3 mm behind
        // the side's along the beam gets a length of 3 mm, one 3 mm ahead gets -3 mm.
        const Point3D beam = (side.focalPoint - side.entryPoint).normalized();
        length = beam.dot(side.entryPoint - element.entryPoint);
    }
    return length / partVelocity;
}

} // namespace

// The output is kept by reference and has to outlive the computer; laws and settings are the
// computer's own.
FocalLawComputer::FocalLawComputer(FocalLaws laws, LawDelayTable &output, FocalLawDelaySettings settings)
    : m_laws(std::move(laws))
    , m_output(output)
    , m_settings(std::move(settings))
{
}

const LawSide &FocalLawComputer::lawSide(int law, Side side) const
{
    const FocalLaw &focalLaw = m_laws.at(law);
    return side == Transmit ? focalLaw.transmit : focalLaw.receive;
}

SideDelays &FocalLawComputer::delaysOf(LawDelays &delays, Side side)
{
    return side == Transmit ? delays.transmit : delays.receive;
}

LawDelayTable FocalLawComputer::sizedTable() const
{
    LawDelayTable table(m_laws.size());
    for (int i = 0; i < m_laws.size(); ++i) {
        for (Side side : {Transmit, Receive}) {
            const int count = lawSide(i, side).elements.size();
            SideDelays &delays = delaysOf(table[i], side);
            delays.delays = QVector<qint32>(count, 0);
            delays.active = QVector<bool>(count, false);
        }
    }
    return table;
}

FocalLawStatus FocalLawComputer::computeSide(Side side, bool withOffset, LawDelayTable &table) const
{
    const double partVelocity = m_settings.partVelocity;
    const double wedgeVelocity = side == Transmit ? m_settings.transmitWedgeVelocity : m_settings.receiveWedgeVelocity;
    // One list of times for every law, as large as the largest side.
    QVector<double> times;
    for (int i = 0; i < m_laws.size(); ++i) {
        const LawSide &lawSide = this->lawSide(i, side);
        SideDelays &delays = delaysOf(table[i], side);
        // A correction in µs times the wedge velocity is a shift in mm, taken against the
        // direction from reference point to entry: 0.5 µs at 2.4 mm/µs moves the elements 1.2 mm
        // back. Laws past the end of the list get none.
        Point3D offset = zeroPoint3D;
        if (withOffset && i < m_settings.offsetValues.size()
            && std::abs(m_settings.offsetValues.at(i)) > kOffsetTolerance)
            offset = -(m_settings.offsetValues.at(i) * wedgeVelocity)
                * (lawSide.entryPoint - lawSide.referencePoint).normalized();

        const int count = lawSide.elements.size();
        const LawElement *elements = lawSide.elements.constData();
        times.fill(kInactiveTime, count);
        double *timeOf = times.data();
        double latest = kInactiveTime;
        for (int e = 0; e < count; ++e) {
            const LawElement &element = elements[e];
            if (!element.active)
                continue;
            double time = delayTimeOfFlight(lawSide, element, partVelocity);
            if (withOffset)
                time += (element.position + offset - element.entryPoint).norm() / wedgeVelocity;
            timeOf[e] = time * kTimeScale;
            // Tested before the maximum is taken: std::max(latest, NaN) returns latest, so a NaN
            // would go unnoticed there. A zero velocity also ends here, as an infinity or a NaN.
            if (!std::isfinite(timeOf[e]))
                return delayRefusal(i, FocalLawStatus::NonFiniteGeometry);
            latest = std::max(latest, timeOf[e]);
        }
        const double exitTime =
            withOffset ? (lawSide.referencePoint - lawSide.entryPoint).norm() / wedgeVelocity * kTimeScale : 0.0;
        // Unfocused, the side's path ends nowhere: its fixed time stays.
        const double fixedTime = lawSide.unfocused ? delays.fixedTime : lawSide.pathLength / partVelocity * kTimeScale;
        if (!std::isfinite(exitTime) || !std::isfinite(fixedTime))
            return delayRefusal(i, FocalLawStatus::NonFiniteGeometry);

        // The element with the longest path fires first; every other waits
        // for the difference, so that all meet at the focal point.
        const double reference = latest - (exitTime + fixedTime) + kRounding;
        // With times of 12000 and 11400, an exit time of 3000 and a fixed time of 8000, the
        // reference is 12000 - 11000 + 0.5, stored as 1000.
        if (!delayFitsInt(reference))
            return delayRefusal(i, FocalLawStatus::DelayOutOfRange);
        qint32 *delayOf = delays.delays.data();
        bool *activeOf = delays.active.data();
        for (int e = 0; e < count; ++e) {
            const bool active = elements[e].active;
            // In that example the delays are 0.5 and 600.5, stored as 0 and 600. An inactive
            // element's time of 0 would give it the full 12000, so its delay is set to 0
            // separately and not range-checked.
            const double delay = latest - timeOf[e] + kRounding;
            if (active && !delayFitsInt(delay))
                return delayRefusal(i, FocalLawStatus::DelayOutOfRange);
            delayOf[e] = active ? qint32(delay) : 0;
            activeOf[e] = active;
        }
        delays.referenceDelay = qint32(reference);
        delays.exitTime = exitTime;
        delays.fixedTime = fixedTime;
    }
    return FocalLawStatus();
}

FocalLawStatus FocalLawComputer::computeLaws()
{
    LawDelayTable table = sizedTable();
    // The receive side comes first because the transmit side may be its copy, which takes over the
    // reference delay and the exit and fixed times along with the delays and flags.
    FocalLawStatus status = computeSide(Receive, m_settings.receiveWedgeOffset, table);
    if (status.code != FocalLawStatus::Success)
        return status;
    if (m_settings.transmitCopiesReceive) {
        for (LawDelays &delays : table)
            delays.transmit = delays.receive;
    } else {
        status = computeSide(Transmit, m_settings.transmitWedgeOffset, table);
        if (status.code != FocalLawStatus::Success)
            return status;
    }
    m_output = table;
    return status;
}

FocalLawStatus FocalLawComputer::computeSideLawsWithOffset(Side side)
{
    // An output that already has an entry for every law is the starting point, so the other side's
    // delays stay, as does this side's fixed time where it is unfocused. Otherwise the other side
    // comes out with zero delays and no active element.
    LawDelayTable table = m_output.size() == m_laws.size() ? m_output : sizedTable();
    const FocalLawStatus status = computeSide(side, true, table);
    if (status.code == FocalLawStatus::Success)
        m_output = table;
    return status;
}

FocalLawStatus FocalLawComputer::copyStored(const LawTimingTables &stored, LawDelayTable &table) const
{
    // Laws pair up by position, and surplus stored laws or timings are ignored. With 3 stored laws
    // for 5, the index reported is 3, the first law without a table.
    if (stored.size() < m_laws.size())
        return delayRefusal(stored.size(), FocalLawStatus::StoredLawsMismatch);
    for (int i = 0; i < m_laws.size(); ++i) {
        const LawTimingTable &law = stored.at(i);
        if (law.transmit.size() < lawSide(i, Transmit).elements.size()
            || law.receive.size() < lawSide(i, Receive).elements.size())
            return delayRefusal(i, FocalLawStatus::StoredLawsMismatch);
    }
    table = sizedTable();
    for (int i = 0; i < m_laws.size(); ++i) {
        const LawTimingTable &law = stored.at(i);
        for (Side side : {Transmit, Receive}) {
            const QVector<ElementTiming> &timings = side == Transmit ? law.transmit : law.receive;
            const QVector<LawElement> &elements = lawSide(i, side).elements;
            SideDelays &delays = delaysOf(table[i], side);
            for (int e = 0; e < elements.size(); ++e) {
                // An element takes part only when its beam fires it and its timing is set;
                // otherwise the stored value is dropped for 0.
                const bool active = elements.at(e).active && timings.at(e).set;
                delays.delays[e] = active ? timings.at(e).value : 0;
                delays.active[e] = active;
            }
            delays.referenceDelay = side == Transmit ? law.transmitShift : law.receiveShift;
        }
    }
    return FocalLawStatus();
}

FocalLawStatus FocalLawComputer::copyStoredLaws(const LawTimingTables &stored)
{
    LawDelayTable table;
    const FocalLawStatus status = copyStored(stored, table);
    if (status.code == FocalLawStatus::Success)
        m_output = table;
    return status;
}

FocalLawStatus FocalLawComputer::copyStoredLawsWithReference(const LawTimingTables &stored)
{
    LawDelayTable table;
    const FocalLawStatus status = copyStored(stored, table);
    if (status.code != FocalLawStatus::Success)
        return status;
    const double velocity = m_settings.receiveWedgeVelocity;
    for (int i = 0; i < m_laws.size(); ++i) {
        for (Side side : {Transmit, Receive}) {
            const LawSide &lawSide = this->lawSide(i, side);
            const QVector<ElementTiming> &timings = side == Transmit ? stored.at(i).transmit : stored.at(i).receive;
            SideDelays &delays = delaysOf(table[i], side);
            // All elements compete, active or not, and on equal distances the lower index wins.
            // When no distance compares below infinity, nearest stays -1 and the stored shift
            // remains the reference.
            int nearest = -1;
            double best = std::numeric_limits<double>::infinity();
            for (int e = 0; e < lawSide.elements.size(); ++e) {
                const double distance = (lawSide.elements.at(e).position - lawSide.referencePoint).norm();
                if (distance < best) {
                    best = distance;
                    nearest = e;
                }
            }
            // Read from the stored timings, not from the table, where an inactive element's delay
            // is already 0. The index is in range because copyStored() has refused shorter timing
            // lists.
            if (nearest >= 0)
                delays.referenceDelay = timings.at(nearest).value;
            // Without a wedge the sound leaves at the reference point.
            const double exitTime =
                velocity > 0.0 ? (lawSide.referencePoint - lawSide.entryPoint).norm() / velocity * kTimeScale : 0.0;
            if (!std::isfinite(exitTime))
                return delayRefusal(i, FocalLawStatus::NonFiniteGeometry);
            delays.exitTime = exitTime;
        }
    }
    m_output = table;
    return FocalLawStatus();
}

FocalLawStatus FocalLawComputer::copyElementFlags()
{
    LawDelayTable table = sizedTable();
    for (int i = 0; i < m_laws.size(); ++i) {
        for (Side side : {Transmit, Receive}) {
            const QVector<LawElement> &elements = lawSide(i, side).elements;
            SideDelays &delays = delaysOf(table[i], side);
            for (int e = 0; e < elements.size(); ++e)
                delays.active[e] = elements.at(e).active != 0;
        }
    }
    m_output = table;
    return FocalLawStatus();
}
