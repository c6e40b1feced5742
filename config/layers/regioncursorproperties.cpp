/*
 * Derives the measurements of a box layer from its corner points and formats them as column texts.
 * Changes run from the point count and the corner readings to the extents, and from the extents to
 * the area. The amplitudes, peak points and ranges are stored results instead: setExtents fills
 * the ranges, and invalidateReadings withdraws the results together. The box spans two of the
 * domains 0, 1 and 2, held in firstDomain and secondDomain, and a column of a domain that it does
 * not span shows the placeholder.
 */
#include "config/layers/regioncursorproperties.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"

#include "support/unitname.h"

#include <cmath>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace regioncursorproperties {

// The value of a reading, brought up to date.
double readingValue(const Leaf *reading)
{
    // Null stands for a corner or coordinate that is missing and counts as 0.0.
    return reading ? reading->variantValue().toDouble() : 0.0;
}

// The reading of a corner's part coordinates that an extent of the domain
// also follows.
Param *partReading(const CursorMeasurements &corner, int domain)
{
    // Domain 0 takes part reading 1, domain 1 reading 0 and domain 2 reading 2. The table is
    // indexed unchecked, so the domain must be 0, 1 or 2.
    static const int indexes[] = {1, 0, 2};
    return corner.partCoordinates()->reading(indexes[domain]);
}

QString placeholder()
{
    return QString::fromLatin1(RegionCursorProperties::placeholderText);
}

template <typename Reading>
QString readingText(const Reading *reading, bool placeholderWanted)
{
    // The lock covers both the availability test and the formatting, so the text belongs to the
    // state that was tested.
    ParamLocker locker;
    if (placeholderWanted || reading->isNotAvailable())
        return placeholder();
    return Param::valueTextWithUnit(*reading);
}

// The value text of a reading of a point, or the placeholder.
QString pointReadingText(const Param *reading, bool placeholderWanted)
{
    ParamLocker locker;
    // A null reading fails the cast as well, so a missing coordinate shows the placeholder.
    // Availability is not asked here, unlike in readingText.
    const auto *leaf = qobject_cast<const Leaf *>(reading);
    if (placeholderWanted || !leaf)
        return placeholder();
    return Param::valueTextWithUnit(*leaf);
}

QString legText(const CursorMeasurements *point, bool placeholderWanted)
{
    ParamLocker locker;
    if (placeholderWanted)
        return placeholder();
    return point->legText()->valueText();
}

// Whether the point passes its own validation; the message is dropped.
bool pointValidates(const CursorMeasurements *point)
{
    // validate() is called on a non-const point, while the column texts that need the answer are
    // const, hence the cast.
    QString message;
    return const_cast<CursorMeasurements *>(point)->validate(&message);
}

// The size of a range, end minus start, with the start reading's decimals
// and unit name.
template <typename Reading>
QString rangeSizeText(const Reading *start, const Reading *end, bool placeholderWanted)
{
    ParamLocker locker;
    if (placeholderWanted || start->isNotAvailable())
        return placeholder();
    // The size keeps its sign: a start of 2.0 and an end of 7.5 give 5.5, the reverse gives -5.5.
    // Only the start is tested for availability, because setRange and invalidateReadings treat the
    // two ends as a pair.
    const double size = end->value() - start->value();
    return QString::number(size, 'f', start->decimals()) + unitName(start->unitCode(), false);
}

} // namespace regioncursorproperties

const char *const RegionCursorProperties::placeholderText = "-";

// The extents.

template <typename Row>
RegionCursorProperties::Extent<Row>::Extent(RegionCursorProperties *box, const QString &name, int domain)
    : CursorReadingParam<Row>(box, name)
    , m_box(box)
    , m_domain(domain)
{
    ParamLocker locker;
    // The corners need not exist yet, so only the point count is watched at first;
    // watchedParamChanged adds the corner readings once the box is complete.
    this->addDependency(box->pointCount());
}

template <typename Row>
void RegionCursorProperties::Extent<Row>::watchedParamChanged(Param *source)
{
    // The count must be complete before the corners are used: point() returns null for a missing
    // one, and the loop dereferences it.
    if (source == this->trigger() && m_box->pointCount()->value() == cornerCount) {
        for (int corner : {firstCorner, lastCorner}) {
            const CursorMeasurements *point = m_box->point(corner);
            for (Param *reading : {static_cast<Param *>(m_box->cornerReading(corner, m_domain)),
                                   regioncursorproperties::partReading(*point, m_domain)}) {
                // This branch can run again for a complete box, so a reading that is already
                // watched is skipped. The part readings are watched although recompute() does not
                // read them.
                if (reading && !this->trigger()->watchedParams().contains(reading))
                    this->addDependency(reading);
            }
        }
    }
    CursorReadingParam<Row>::watchedParamChanged(source);
}

template <typename Row>
bool RegionCursorProperties::Extent<Row>::recompute()
{
    // An incomplete box has an extent of 0.0, which counts as a computed value, not as a failure.
    if (m_box->pointCount()->value() != cornerCount) {
        this->setComputedValue(0.0);
        return true;
    }
    const double first = regioncursorproperties::readingValue(m_box->cornerReading(firstCorner, m_domain));
    const double last = regioncursorproperties::readingValue(m_box->cornerReading(lastCorner, m_domain));
    // The order of the corners does not matter: readings of 30.0 and 12.5 give 17.5 either way.
    this->setComputedValue(std::abs(last - first));
    return true;
}

// The area.

RegionCursorProperties::Area::Area(RegionCursorProperties *box, const QString &name)
    : CursorReadingParam<Parameter::EntryC001>(box, name)
    , m_box(box)
{
    ParamLocker locker;
    // The area also reads the point count but does not watch it; a change of the count arrives by
    // way of the extents, which do.
    addDependency(box->extentA());
    addDependency(box->extentB());
    addDependency(box->extentC());
}

bool RegionCursorProperties::Area::recompute()
{
    if (m_box->pointCount()->value() != cornerCount) {
        setComputedValue(0.0);
        return true;
    }
    const int d1 = m_box->firstDomain;
    const int d2 = m_box->secondDomain;
    // The area is the product of the extents of the two spanned domains, in whichever order they
    // are held: 0 and 1 give A times B, 0 and 2 give A times C, 1 and 2 give B times C. With
    // domains 2 and 0, A at 4 and C at 2.5, the result is 10.
    const bool bothNonZero = d1 != 0 && d2 != 0;
    if (!bothNonZero && (d1 == 1 || d2 == 1)) {
        setComputedValue(m_box->extentA()->value() * m_box->extentB()->value());
        return true;
    }
    double factor;
    if (bothNonZero)
        factor = m_box->extentB()->value();
    else if (d1 == 2 || d2 == 2)
        factor = m_box->extentA()->value();
    else
        factor = m_box->extentB()->value();
    // Extent C is a factor in every case that gets here, since the pair of domains 0 and 1 has
    // returned above.
    setComputedValue(factor * m_box->extentC()->value());
    return true;
}

// The structure.

RegionCursorProperties::RegionCursorProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind,
                                               const AxisPair &axes, const QString &viewKey)
    : LayerProperties(parent, name, id, kind, axes, viewKey)
{
    ParamLocker locker;
    // The extents watch the point count, which the base constructor must have created by now. The
    // last argument is the domain that the extent measures.
    m_extentA = new ExtentA(this, QStringLiteral("extentA"), 0);
    m_extentB = new ExtentB(this, QStringLiteral("extentB"), 1);
    m_extentC = new ExtentC(this, QStringLiteral("extentC"), 2);
    // Must follow the three extents, because its constructor fetches them from the box to watch
    // them.
    m_area = new Area(this, QStringLiteral("area"));
    m_boxPoint = new Parameter::EntryC008(this, QStringLiteral("boxPoint"));
    m_peakAmplitude = new PeakAmplitude(this, QStringLiteral("peakAmplitude"));
    m_peakAmplitudeDb = new PeakAmplitudeDb(this, QStringLiteral("peakAmplitudeDb"));
    m_secondAmplitude = new SecondAmplitude(this, QStringLiteral("secondAmplitude"));
    m_peakValueA = new PeakValueA(this, QStringLiteral("peakValueA"));
    m_peakPoint = new Parameter::EntryC011(this, QStringLiteral("peakPoint"));
    m_firstPeakPoint = new Parameter::EntryC012(this, QStringLiteral("firstPeakPoint"));
    m_secondPeakPoint = new Parameter::EntryC013(this, QStringLiteral("secondPeakPoint"));
    m_peakValueB = new PeakValueB(this, QStringLiteral("peakValueB"));
    m_peakValueC = new PeakValueC(this, QStringLiteral("peakValueC"));
    m_boxValue = new BoxValue(this, QStringLiteral("boxValue"));
    // The start and end of a range share one class, as rangeSizeText takes both through a single
    // template type.
    m_rangeAStart = new RangeA(this, QStringLiteral("rangeAStart"));
    m_rangeAEnd = new RangeA(this, QStringLiteral("rangeAEnd"));
    m_rangeBStart = new RangeB(this, QStringLiteral("rangeBStart"));
    m_rangeBEnd = new RangeB(this, QStringLiteral("rangeBEnd"));
    m_rangeCStart = new RangeC(this, QStringLiteral("rangeCStart"));
    m_rangeCEnd = new RangeC(this, QStringLiteral("rangeCEnd"));
    // A new box has no results yet. The flag of boxPoint is cleared here only; invalidateReadings
    // leaves that point alone.
    m_boxPoint->clearInitFlag();
    m_peakAmplitude->markNotAvailable();
    m_peakAmplitudeDb->markNotAvailable();
    m_secondAmplitude->markNotAvailable();
}

RegionCursorProperties::~RegionCursorProperties() = default;

// Domain 0 is the scan position, domains 1 and 2 are readings 0 and 2 of the reference
// coordinates, the same members that columns D, E and F show for boxPoint. The result is null for
// a missing corner, a reading that is no Leaf or any other domain, and callers must allow for
// that.
Leaf *RegionCursorProperties::cornerReading(int corner, int domain) const
{
    ParamLocker locker;
    const CursorMeasurements *point = this->point(corner);
    if (!point)
        return nullptr;
    switch (domain) {
    case 0:
        return point->scanPosition();
    case 1:
        return qobject_cast<Leaf *>(point->referenceCoordinates()->reading(0));
    case 2:
        return qobject_cast<Leaf *>(point->referenceCoordinates()->reading(2));
    default:
        return nullptr;
    }
}

// Withdraws the stored results, so that old numbers do not outlive the measurement they came from.
// Readings are marked not available, which readingText turns into the placeholder, while points
// have their init flag cleared. The extents and the area are not touched, as they follow the
// corners. A new stored result needs its line here too.
void RegionCursorProperties::invalidateReadings()
{
    ParamLocker locker;
    m_peakAmplitude->markNotAvailable();
    m_peakAmplitudeDb->markNotAvailable();
    m_secondAmplitude->markNotAvailable();
    m_peakValueA->markNotAvailable();
    m_peakPoint->clearInitFlag();
    m_peakValueB->markNotAvailable();
    m_peakValueC->markNotAvailable();
    m_firstPeakPoint->clearInitFlag();
    m_secondPeakPoint->clearInitFlag();
    m_boxValue->markNotAvailable();
    m_rangeAStart->markNotAvailable();
    m_rangeAEnd->markNotAvailable();
    m_rangeBStart->markNotAvailable();
    m_rangeBEnd->markNotAvailable();
    m_rangeCStart->markNotAvailable();
    m_rangeCEnd->markNotAvailable();
}

void RegionCursorProperties::setRange(double start, double end, int domain)
{
    // Held over both ends, so that rangeSizeText, which takes the lock too, does not pair a new
    // start with an old end. A domain other than 0, 1 or 2 changes nothing.
    ParamLocker locker;
    switch (domain) {
    case 0:
        m_rangeAStart->setValue(start);
        m_rangeAEnd->setValue(end);
        break;
    case 1:
        m_rangeBStart->setValue(start);
        m_rangeBEnd->setValue(end);
        break;
    case 2:
        m_rangeCStart->setValue(start);
        m_rangeCEnd->setValue(end);
        break;
    default:
        break;
    }
}

void RegionCursorProperties::setExtents(const double starts[2], const double ends[2])
{
    // Element 0 belongs to firstDomain and element 1 to secondDomain. With domains 0 and 2, starts
    // 1.0 and 5.0 and ends 4.0 and 9.0, range A becomes 1.0 to 4.0 and range C 5.0 to 9.0, while
    // range B keeps its values.
    setRange(starts[0], ends[0], firstDomain);
    setRange(starts[1], ends[1], secondDomain);
}

// The column texts.

QString RegionCursorProperties::columnTextA() const
{
    ParamLocker locker;
    // Two nonzero domains mean that the box does not span domain 0, so extent A has nothing to
    // show. Columns D, R, S and T use the same test.
    return bothDomainsNonZero() ? regioncursorproperties::placeholder() : Param::valueTextWithUnit(*m_extentA);
}

QString RegionCursorProperties::columnTextB() const
{
    return regioncursorproperties::readingText(m_extentB, !hasDomain(1));
}

QString RegionCursorProperties::columnTextC() const
{
    return regioncursorproperties::readingText(m_extentC, !hasDomain(2));
}

QString RegionCursorProperties::columnTextD() const
{
    return regioncursorproperties::pointReadingText(m_boxPoint->scanPosition(), bothDomainsNonZero());
}

QString RegionCursorProperties::columnTextE() const
{
    return regioncursorproperties::pointReadingText(m_boxPoint->referenceCoordinates()->reading(0), !hasDomain(1));
}

QString RegionCursorProperties::columnTextF() const
{
    return regioncursorproperties::pointReadingText(m_boxPoint->referenceCoordinates()->reading(2), !hasDomain(2));
}

QString RegionCursorProperties::columnTextG() const
{
    return regioncursorproperties::legText(m_boxPoint, !hasDomain(2));
}

QString RegionCursorProperties::columnTextH() const
{
    // The amplitude columns do not depend on the domains; they are blank only while the reading is
    // not available.
    return regioncursorproperties::readingText(m_peakAmplitude, false);
}

QString RegionCursorProperties::columnTextJ() const
{
    return regioncursorproperties::readingText(m_peakAmplitudeDb, false);
}

QString RegionCursorProperties::columnTextI() const
{
    return regioncursorproperties::readingText(m_secondAmplitude, false);
}

QString RegionCursorProperties::columnTextK() const
{
    return regioncursorproperties::readingText(m_peakValueA, false);
}

QString RegionCursorProperties::columnTextL() const
{
    // A peak point has no availability test here; its own validation decides whether the
    // coordinate is shown. Columns M, N and O work the same way.
    return regioncursorproperties::pointReadingText(m_peakPoint->referenceCoordinates()->reading(2),
                                                    !regioncursorproperties::pointValidates(m_peakPoint));
}

QString RegionCursorProperties::columnTextM() const
{
    return regioncursorproperties::legText(m_peakPoint, !regioncursorproperties::pointValidates(m_peakPoint));
}

QString RegionCursorProperties::columnTextN() const
{
    return regioncursorproperties::pointReadingText(m_firstPeakPoint->referenceCoordinates()->reading(2),
                                                    !regioncursorproperties::pointValidates(m_firstPeakPoint));
}

QString RegionCursorProperties::columnTextO() const
{
    return regioncursorproperties::pointReadingText(m_secondPeakPoint->referenceCoordinates()->reading(2),
                                                    !regioncursorproperties::pointValidates(m_secondPeakPoint));
}

QString RegionCursorProperties::columnTextP() const
{
    return regioncursorproperties::readingText(m_peakValueB, false);
}

QString RegionCursorProperties::columnTextQ() const
{
    return regioncursorproperties::readingText(m_peakValueC, false);
}

QString RegionCursorProperties::columnTextR() const
{
    return regioncursorproperties::readingText(m_rangeAStart, bothDomainsNonZero());
}

QString RegionCursorProperties::columnTextS() const
{
    return regioncursorproperties::readingText(m_rangeAEnd, bothDomainsNonZero());
}

QString RegionCursorProperties::columnTextT() const
{
    // The size is worked out from the two stored ends at each call, so it cannot disagree with
    // columns R and S.
    return regioncursorproperties::rangeSizeText(m_rangeAStart, m_rangeAEnd, bothDomainsNonZero());
}

QString RegionCursorProperties::columnTextU() const
{
    return regioncursorproperties::readingText(m_rangeBStart, !hasDomain(1));
}

QString RegionCursorProperties::columnTextV() const
{
    return regioncursorproperties::readingText(m_rangeBEnd, !hasDomain(1));
}

QString RegionCursorProperties::columnTextW() const
{
    return regioncursorproperties::rangeSizeText(m_rangeBStart, m_rangeBEnd, !hasDomain(1));
}

QString RegionCursorProperties::columnTextX() const
{
    return regioncursorproperties::readingText(m_rangeCStart, !hasDomain(2));
}

QString RegionCursorProperties::columnTextY() const
{
    return regioncursorproperties::readingText(m_rangeCEnd, !hasDomain(2));
}

QString RegionCursorProperties::columnTextZ() const
{
    return regioncursorproperties::rangeSizeText(m_rangeCStart, m_rangeCEnd, !hasDomain(2));
}

QString RegionCursorProperties::columnTextAA() const
{
    // Shown for any pair of domains, and blank after invalidateReadings until a value is stored
    // again.
    return regioncursorproperties::readingText(m_boxValue, false);
}
