/*
 * Collects the laws and points of one sequence from parsed lines, then derives element ranges,
 * delay tables and focal laws from them. Laws and points sit in two vectors matched by position,
 * so lines must arrive in law order. Misplaced lines raise CivaLawError, while elements or delays
 * that do not fit the probe or instrument raise CivaLawElementError. Both outputs may reverse the
 * finished laws, judged by the x of the first and last points.
 */
#include "compute/laws/civasequence.h"

#include "compute/laws/civalawlines.h"
#include "compute/laws/placedprobepair.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString civaSequenceText(const char *text)
{
    return QCoreApplication::translate("CivaLawReader", text);
}

bool civaActive(const CivaLawElement &element, bool transmit)
{
    return transmit ? element.transmitActive : element.receiveActive;
}

// The indexes of the law's first and last active element of the side and
// how many there are; throws when there is none.
struct CivaSideSpan
{
    int first = 0;
    int last = 0;
    int count = 0;
};

// QMap iterates by ascending element number, so the first active element met is the lowest and the
// last the highest. Gaps are allowed: active indexes 2, 3 and 7 give first 2, last 7 and count 3.
CivaSideSpan civaSideSpan(const CivaLaw &law, int lawNumber, bool transmit)
{
    CivaSideSpan span;
    for (const CivaLawElement &element : law) {
        if (!civaActive(element, transmit))
            continue;
        if (span.count == 0)
            span.first = element.index;
        span.last = element.index;
        ++span.count;
    }
    if (span.count == 0) {
        throw CivaLawError((transmit ? civaSequenceText("Law %1 fires no element.")
                                     : civaSequenceText("Law %1 receives on no element."))
                               .arg(lawNumber)
                               .toStdString());
    }
    return span;
}

// The last active index of the side, -1 without one.
int civaLastActive(const CivaLaw &law, bool transmit)
{
    // Unlike civaSideSpan this does not throw for an idle side; -1 lies below a count of 0 or
    // more, so such a side passes civaCheckSide.
    int last = -1;
    for (const CivaLawElement &element : law) {
        if (civaActive(element, transmit))
            last = element.index;
    }
    return last;
}

qint32 civaScaledDelay(double delay, int lawNumber, int elementNumber)
{
    // Cuts towards zero instead of rounding: 1.2345 becomes 1234 and -0.0019 becomes -1. The range
    // is tested while the value is still a double, because converting an unrepresentable double to
    // an integer is undefined.
    const double scaled = std::trunc(delay * CivaSequence::kDelayScale);
    // Beyond the range of an instrument delay, and NaN, is refused.
    if (!(scaled >= double(std::numeric_limits<qint32>::min()) && scaled <= double(std::numeric_limits<qint32>::max())))
        throw CivaLawElementError(
            civaSequenceText("Law %1 gives element %2 a delay out of range.").arg(lawNumber).arg(elementNumber));
    return static_cast<qint32>(scaled);
}

// Throws when the law uses an element of the side beyond its count.
void civaCheckSide(const CivaLaw &law, int lawNumber, bool transmit, int count)
{
    // Testing the highest active index covers the whole side. With 16 elements the valid indexes
    // are 0 to 15, so index 16 is refused and reported as element 17.
    const int last = civaLastActive(law, transmit);
    if (last >= count) {
        throw CivaLawElementError(
            (transmit ? civaSequenceText("Law %1 fires element %2, beyond the %3 elements of the probe.")
                      : civaSequenceText("Law %1 receives on element %2, beyond the %3 elements of the probe."))
                .arg(lawNumber)
                .arg(last + 1)
                .arg(count));
    }
}

void civaFillSide(const CivaLaw &law, int lawNumber, bool transmit, int count, QVector<ElementTiming> &timings)
{
    // Must come before the loop, which writes timings by element index without a test of its own.
    // Inactive elements are skipped there, so their delays are never range-checked and their
    // entries stay as default-constructed.
    civaCheckSide(law, lawNumber, transmit, count);
    timings = QVector<ElementTiming>(std::max(count, 0));
    for (const CivaLawElement &element : law) {
        if (!civaActive(element, transmit))
            continue;
        const double delay = transmit ? element.transmitDelay : element.receiveDelay;
        timings[element.index] = {civaScaledDelay(delay, lawNumber, element.index + 1), true};
    }
}

} // namespace

// The base class's destructor is defined in this source file, so a program that destroys any
// FocalLawSet must link it.
FocalLawSet::~FocalLawSet() = default;

void CivaSequence::addLawLine(const LawLineRecord &record)
{
    // Laws count from 0. With two laws held, number 2 opens the third law, 1 adds to the second,
    // and 0 or 3 is refused, so a law's lines must be contiguous.
    const int count = m_laws.size();
    if (record.law == count)
        m_laws.append(CivaLaw());
    else if (record.law != count - 1)
        throw CivaLawError(civaSequenceText("Law %1 of sequence %2 is out of order.")
                               .arg(record.law)
                               .arg(record.sequence)
                               .toStdString());
    // Elements count from 1; an index below 0 would lie before every probe.
    if (record.element < 1)
        throw CivaLawError(civaSequenceText("Law %1 of sequence %2 names element %3; elements count from 1.")
                               .arg(record.law)
                               .arg(record.sequence)
                               .arg(record.element)
                               .toStdString());
    CivaLaw &law = m_laws.last();
    // Tested before the insert below, because QMap::insert would silently replace the earlier
    // element's delays and flags.
    if (law.contains(record.element))
        throw CivaLawError(civaSequenceText("Law %1 of sequence %2 names element %3 twice.")
                               .arg(record.law)
                               .arg(record.sequence)
                               .arg(record.element)
                               .toStdString());
    CivaLawElement element;
    // The map key stays the file's number from 1, while index counts from 0 to address probe
    // elements and timing entries directly.
    element.index = record.element - 1;
    element.transmitDelay = record.transmitDelay;
    element.receiveDelay = record.receiveDelay;
    // An exact comparison: a flag of 0, 0.5 or 2 leaves the element inactive on that side. It is
    // stored all the same, so naming it again still counts as a duplicate.
    element.transmitActive = record.transmitFlag == kActivityValue;
    element.receiveActive = record.receiveFlag == kActivityValue;
    law.insert(record.element, element);
}

void CivaSequence::addCompanionLine(const CompanionLineRecord &record)
{
    // The first point must be for law 0, the next for law 1; a second point for a law is refused.
    // The number of laws is not consulted here, so focalLaws checks that each law has its point.
    if (record.law != m_points.size())
        throw CivaLawError(civaSequenceText("The point of law %1 of sequence %2 is out of order.")
                               .arg(record.law)
                               .arg(record.sequence)
                               .toStdString());
    m_points.append(Point3D(record.x, record.y, record.z));
}

std::unique_ptr<FocalLawSet> CivaSequence::clone() const
{
    return std::make_unique<CivaSequence>(*this);
}

namespace {

// The sequence's laws as side spans; throws without a law.
QVector<CivaSideSpan> civaSpans(const QVector<CivaLaw> &laws, bool transmit)
{
    if (laws.isEmpty())
        throw CivaLawError(civaSequenceText("The sequence holds no law.").toStdString());
    QVector<CivaSideSpan> spans;
    spans.reserve(laws.size());
    for (int i = 0; i < laws.size(); ++i)
        spans.append(civaSideSpan(laws.at(i), i, transmit));
    return spans;
}

template <typename Pick, typename Better>
int civaBest(const QVector<CivaSideSpan> &spans, Pick pick, Better better)
{
    // Needs at least one span, which civaSpans ensures by throwing on an empty sequence.
    int best = pick(spans.first());
    for (const CivaSideSpan &span : spans)
        best = better(pick(span), best) ? pick(span) : best;
    return best;
}

// Lowest over all laws: laws active on indexes 0 to 15 and 4 to 19 give 0 here, 19 from civaLast
// and 16 from civaMost.
int civaFirst(const QVector<CivaLaw> &laws, bool transmit)
{
    return civaBest(
        civaSpans(laws, transmit), [](const CivaSideSpan &s) { return s.first; }, std::less<int>());
}

int civaLast(const QVector<CivaLaw> &laws, bool transmit)
{
    return civaBest(
        civaSpans(laws, transmit), [](const CivaSideSpan &s) { return s.last; }, std::greater<int>());
}

int civaMost(const QVector<CivaLaw> &laws, bool transmit)
{
    return civaBest(
        civaSpans(laws, transmit), [](const CivaSideSpan &s) { return s.count; }, std::greater<int>());
}

} // namespace

int CivaSequence::firstTransmitElement() const
{
    return civaFirst(m_laws, true);
}

int CivaSequence::lastTransmitElement() const
{
    return civaLast(m_laws, true);
}

int CivaSequence::firstReceiveElement() const
{
    return civaFirst(m_laws, false);
}

int CivaSequence::lastReceiveElement() const
{
    return civaLast(m_laws, false);
}

int CivaSequence::maxTransmitElements() const
{
    return civaMost(m_laws, true);
}

int CivaSequence::maxReceiveElements() const
{
    return civaMost(m_laws, false);
}

LawTimingTables CivaSequence::timingTables(int transmitCount, int receiveCount) const
{
    // Callers that go through the base class get the reordering by points.
    return timingTables(transmitCount, receiveCount, false);
}

LawTimingTables CivaSequence::timingTables(int transmitCount, int receiveCount, bool keepOrder) const
{
    LawTimingTables tables;
    tables.reserve(m_laws.size());
    for (int i = 0; i < m_laws.size(); ++i) {
        LawTimingTable table;
        civaFillSide(m_laws.at(i), i, true, transmitCount, table.transmit);
        civaFillSide(m_laws.at(i), i, false, receiveCount, table.receive);
        tables.append(table);
    }
    // Points read before their laws may be fewer; without any the order stays.
    if (!keepOrder && !m_points.isEmpty() && m_points.first().x() > m_points.last().x())
        std::reverse(tables.begin(), tables.end());
    return tables;
}

namespace {

// The side's element list: one inactive element per element of the probe,
// the law's active ones at their element's position.
QVector<LawElement> civaLawElements(const CivaLaw &law, bool transmit, const ProbePlacement &placement)
{
    // One entry per probe element, so positions in the list equal element indexes. The caller must
    // have run civaCheckSide first, since the loop indexes without a test.
    QVector<LawElement> elements(placement.elements().size());
    for (const CivaLawElement &element : law) {
        if (!civaActive(element, transmit))
            continue;
        LawElement &used = elements[element.index];
        used.position = placement.element(element.index).centre;
        used.active = 1;
    }
    return elements;
}

// The law's point turned in the x-z plane by the wedge angle.
Point3D civaTurnedPoint(const Point3D &p, double angle)
{
    // Fixes the sense of the turn: at a quarter turn (0, 0, 1) becomes (1, 0, 0) and (1, 0, 0)
    // becomes (0, 0, -1).
    return Point3D(p.x() * std::cos(angle) + p.z() * std::sin(angle), p.y(),
                   -p.x() * std::sin(angle) + p.z() * std::cos(angle));
}

Point3D civaEntryPoint(const Point3D &point, const PlacedProbePair &pair)
{
    if (!pair.mirrored)
        return civaTurnedPoint(point, pair.receive.description.wedgeAngle) + pair.receive.placement.workspace.centroid;
    // Mirrored, the turned point is also rotated half a turn about the vertical through the
    // transmit centroid: centroid (10, 0, 5) and turned point (2, 1, 3) give (8, -1, 8).
    const Point3D turned = civaTurnedPoint(point, pair.transmit.description.wedgeAngle);
    const Point3D &o = pair.transmit.placement.workspace.centroid;
    return Point3D(o.x() - turned.x(), o.y() - turned.y(), o.z() + turned.z());
}

} // namespace

FocalLaws CivaSequence::focalLaws(const PlacedProbePair &pair) const
{
    const ProbePlacement &transmitPlacement = pair.transmit.placement;
    const ProbePlacement &receivePlacement = pair.receive.placement;
    const int transmitCount = transmitPlacement.elements().size();
    const int receiveCount = receivePlacement.elements().size();
    FocalLaws laws;
    laws.reserve(m_laws.size());
    for (int i = 0; i < m_laws.size(); ++i) {
        const CivaLaw &law = m_laws.at(i);
        civaCheckSide(law, i, true, transmitCount);
        civaCheckSide(law, i, false, receiveCount);
        // The per-sequence read does not match points to laws.
        if (i >= m_points.size())
            throw CivaLawError(civaSequenceText("Law %1 has no point.").arg(i).toStdString());
        FocalLaw focal;
        focal.transmit.elements = civaLawElements(law, true, transmitPlacement);
        focal.receive.elements = civaLawElements(law, false, receivePlacement);
        const Point3D entry = civaEntryPoint(m_points.at(i), pair);
        Point3D receiveCentre;
        Point3D transmitCentre;
        // activeElementsCentre signals failure by throwing a bare qint32; it is converted here so
        // that callers get an error naming the law.
        try {
            receiveCentre = activeElementsCentre(receivePlacement, focal.receive.elements);
            transmitCentre = activeElementsCentre(transmitPlacement, focal.transmit.elements);
        } catch (qint32) {
            throw CivaLawError(civaSequenceText("Law %1 uses no element on one of its sides.").arg(i).toStdString());
        }
        // Measured from the z axis, not the x axis: equal offsets in x and z give 45 degrees.
        const double incidence = std::atan2(entry.x() - receiveCentre.x(), entry.z() - receiveCentre.z());
        // Snell's law from wedge to part. At a velocity ratio of 2, an incidence of 20 degrees
        // refracts to about 43, while 40 degrees asks for a sine of 1.29 and asin returns NaN.
        const double refracted =
            std::asin(std::sin(incidence) * pair.receive.partVelocity / pair.receive.description.wedgeVelocity);
        if (std::isnan(refracted))
            throw CivaRefractionError(civaSequenceText("The ray of law %1 does not refract into the part.").arg(i));
        // The transmit side gets no refraction of its own: its entry point is simply the centre of
        // its active elements.
        focal.transmit.entryPoint = transmitCentre;
        focal.transmit.referencePoint = transmitCentre;
        focal.receive.entryPoint = entry;
        focal.receive.refractedAngle = refracted;
        focal.receive.refractedAngleDeg = qRadiansToDegrees(refracted);
        focal.receive.referencePoint = receiveCentre;
        laws.append(focal);
    }
    // Done after the loop, so the law numbers in errors are those of the file. Points running from
    // x 10 to x -5 reverse the laws; equal ends keep the order.
    if (!pair.mirrored && !m_points.isEmpty() && m_points.last().x() < m_points.first().x())
        std::reverse(laws.begin(), laws.end());
    return laws;
}
