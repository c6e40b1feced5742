/*
 * Implements the conversions that need no neighbouring leaf: metric/imperial pairs, indexes
 * counted from 1, local time and byte multiples. The two-unit kinds share one template driven by
 * constant tables and ask for the unit system on each call. The byte kinds instead scale by the
 * unit code the adaptor reports, so the number and the unit beside it agree only while the adaptor
 * answers consistently. The template bodies live here, which is why the instantiations below are
 * required.
 */
#include "param/units/displayconversions.h"

#include "param/core/paramlocker.h"
#include "param/units/displayadaptor.h"
#include "param/units/unitsystem.h"

#include "support/unitname.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace hmi {
namespace param {

// The extern declarations in the header give these const tables external linkage, so that other
// files can name them as template arguments. Here 50.8 mm shows as 2 in, with one extra decimal.
const TwoUnitTable kLengthUnits{Unit::Millimetre, Unit::Inch, kInchesPerMillimetre, kMillimetresPerInch, 1, 1.0};
const TwoUnitTable kPair39Units{Unit::SquareMillimetre, Unit::SquareInch, 1.0 / kPair39Factor, kPair39Factor, 1, 1.0};
// Quantities per unit of length use the length factors the other way round.
const TwoUnitTable kDecibelPerLengthUnits{
    Unit::DecibelPerMillimetre, Unit::DecibelPerInch, kMillimetresPerInch, kInchesPerMillimetre, -1,
    kPerLengthStepFactor};
// 10 per millimetre shows as 254 per inch; decimals and step stay as they are in metric.
const TwoUnitTable kPerLengthUnitsA{
    Unit::StepsPerMillimetre, Unit::StepsPerInch, kMillimetresPerInch, kInchesPerMillimetre, 0, 1.0};
const TwoUnitTable kPerLengthUnitsB{
    Unit::PointsPerMillimetre, Unit::PointsPerInch, kMillimetresPerInch, kInchesPerMillimetre, 0, 1.0};

template <const TwoUnitTable &Table>
double TwoUnitDisplay<Table>::toDisplay(const DisplayAdaptor &, const double &stored)
{
    return isImperialDisplay() ? stored * Table.toImperial : stored;
}

template <const TwoUnitTable &Table>
double TwoUnitDisplay<Table>::fromDisplay(const DisplayAdaptor &, const double &shown)
{
    return isImperialDisplay() ? shown * Table.fromImperial : shown;
}

template <const TwoUnitTable &Table>
int TwoUnitDisplay<Table>::unitCode(const DisplayAdaptor &)
{
    return isImperialDisplay() ? Table.imperialCode : Table.metricCode;
}

template <const TwoUnitTable &Table>
int TwoUnitDisplay<Table>::decimals(const DisplayAdaptor &adaptor)
{
    ParamLocker locker;
    const int inner = adaptor.innerDecimals();
    return isImperialDisplay() ? inner + Table.imperialDecimalsOffset : inner;
}

template <const TwoUnitTable &Table>
double TwoUnitDisplay<Table>::singleStep(const DisplayAdaptor &adaptor)
{
    ParamLocker locker;
    const double inner = adaptor.innerSingleStep();
    // For decibels per length, an inner step of 0.1 becomes 1 in imperial, in line with the
    // decimal dropped there.
    return isImperialDisplay() ? inner * Table.imperialStepFactor : inner;
}

// A table used with TwoUnitDisplay needs a line here, otherwise its users fail to link.
template struct TwoUnitDisplay<kLengthUnits>;
template struct TwoUnitDisplay<kPair39Units>;
template struct TwoUnitDisplay<kDecibelPerLengthUnits>;
template struct TwoUnitDisplay<kPerLengthUnitsA>;
template struct TwoUnitDisplay<kPerLengthUnitsB>;

namespace {

int saturatedInt(qint64 value)
{
    // The argument is 64 bits wide so that callers can add or subtract 1 before the clamp:
    // 2147483647 + 1 is still representable and comes back as 2147483647.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

// A bound of the inner leaf, moved by one; an unbounded (or out-of-range)
// bound saturates instead of overflowing.
int shiftedBound(double bound)
{
    const double shifted = std::trunc(bound) + 1.0;
    // Clamped while still a double, because casting an out-of-range double to int is undefined. A
    // bound of 9 gives 10; the largest double gives 2147483647.
    return int(qBound<double>(std::numeric_limits<int>::min(), shifted, std::numeric_limits<int>::max()));
}

} // namespace

int IndexDisplay::toDisplay(const DisplayAdaptor &, const int &stored)
{
    return saturatedInt(qint64(stored) + 1);
}

int IndexDisplay::fromDisplay(const DisplayAdaptor &, const int &shown)
{
    return saturatedInt(qint64(shown) - 1);
}

int IndexDisplay::minimum(const DisplayAdaptor &adaptor)
{
    return shiftedBound(adaptor.innerMinimum());
}

int IndexDisplay::maximum(const DisplayAdaptor &adaptor)
{
    return shiftedBound(adaptor.innerMaximum());
}

double IndexDisplay::singleStep(const DisplayAdaptor &adaptor)
{
    // Shifting by one leaves distances unchanged, so the step passes through.
    return adaptor.innerSingleStep();
}

unsigned int UnsignedIndexDisplay::toDisplay(const DisplayAdaptor &, const unsigned int &stored)
{
    // Unsigned addition would wrap the largest value to 0, so that value is kept.
    return stored == std::numeric_limits<unsigned int>::max() ? stored : stored + 1u;
}

unsigned int UnsignedIndexDisplay::fromDisplay(const DisplayAdaptor &, const unsigned int &shown)
{
    // A typed 0 has no index below it and stores 0, just as a typed 1 does.
    return shown == 0u ? shown : shown - 1u;
}

QDateTime DateTimeDisplay::toDisplay(const DisplayAdaptor &, const QDateTime &stored)
{
    // Only the representation changes; the instant stays the same.
    return stored.toTimeSpec(Qt::LocalTime);
}

QDateTime DateTimeDisplay::fromDisplay(const DisplayAdaptor &, const QDateTime &shown)
{
    return shown.toTimeSpec(Qt::UTC);
}

namespace {

// Bytes in one unit of the given code of a FirstCode..LastCode family; 0
// for any code outside it.
template <int FirstCode, int LastCode>
double bytesPerUnit(int code)
{
    if (code < FirstCode || code > LastCode)
        return 0.0;
    // The first code gives 2^10 = 1024, the second 2^20 = 1048576. This relies on the family's
    // codes being consecutive and in ascending size.
    return std::ldexp(1.0, 10 * (code - FirstCode + 1));
}

// Whole bytes, halves up, kept within the unsigned 32-bit range.
double roundedByteCount(double bytes)
{
    constexpr double kMaximum = std::numeric_limits<quint32>::max();
    // Written as a negation so that NaN also ends up as 0, along with negative input.
    if (!(bytes > 0.0))
        return 0.0;
    // 2.5 becomes 3. Four of a family's third unit are 4294967296 bytes and are held at
    // 4294967295.
    return std::min(std::floor(bytes + 0.5), kMaximum);
}

} // namespace

template <int FirstCode, int LastCode>
double ByteMultipleDisplay<FirstCode, LastCode>::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    const double unit = bytesPerUnit<FirstCode, LastCode>(adaptor.shownUnitCode());
    // The unit is a power of two, so its reciprocal is exact: 1536 bytes in the first unit show as
    // 1.5.
    return unit > 0.0 ? stored * (1.0 / unit) : stored;
}

template <int FirstCode, int LastCode>
double ByteMultipleDisplay<FirstCode, LastCode>::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    const double unit = bytesPerUnit<FirstCode, LastCode>(adaptor.shownUnitCode());
    return unit > 0.0 ? roundedByteCount(shown * unit) : shown;
}

template <int FirstCode, int LastCode>
int ByteMultipleDisplay<FirstCode, LastCode>::decimals(const DisplayAdaptor &adaptor)
{
    return bytesPerUnit<FirstCode, LastCode>(adaptor.shownUnitCode()) > 0.0 ? 2 : 0;
}

template struct ByteMultipleDisplay<Unit::Kilobyte, Unit::Terabyte>;
template struct ByteMultipleDisplay<Unit::KilobytePerSecond, Unit::GigabytePerSecond>;

int DataSizeDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    // The unit follows the stored value, so it can change whenever that value does.
    return dataSizeUnit(adaptor.innerValue());
}

int DataRateDisplay::unitCode(const DisplayAdaptor &)
{
    return Unit::KilobytePerSecond;
}

} // namespace param
} // namespace hmi
