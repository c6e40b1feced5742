/*
 * Turns unit codes into translated symbols and writes byte counts and rates with a suitable
 * multiple. dataSizeUnit and dataRateUnit pick the code by counting 1024-steps from the plain
 * unit; formatInUnit derives the divisor from the same code difference and asks unitName for the
 * symbol. The code is thus both the table index and the scale, which ties the order of the table
 * to the Unit enumeration.
 */
#include "support/unitname.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <iterator>

namespace {

// Has to match the context in the table's QT_TRANSLATE_NOOP entries, under which the translations
// are filed.
const char kUnitContext[] = "Unit";

// The translation sources, in UTF-8 as QCoreApplication::translate reads them.
const char *const kUnitSymbols[] = {
    "", // 0: no unit
    "", // 1
    QT_TRANSLATE_NOOP("Unit", "mm"),
    QT_TRANSLATE_NOOP("Unit", "mm²"),
    QT_TRANSLATE_NOOP("Unit", "mm/µs"),
    QT_TRANSLATE_NOOP("Unit", "mm/s"),
    QT_TRANSLATE_NOOP("Unit", "deg"),
    QT_TRANSLATE_NOOP("Unit", "m"),
    QT_TRANSLATE_NOOP("Unit", "in"),
    QT_TRANSLATE_NOOP("Unit", "in²"),
    QT_TRANSLATE_NOOP("Unit", "in/µs"), // 10
    QT_TRANSLATE_NOOP("Unit", "in/s"),
    QT_TRANSLATE_NOOP("Unit", "cm"),
    QT_TRANSLATE_NOOP("Unit", "dB"),
    QT_TRANSLATE_NOOP("Unit", "1/mm"),
    QT_TRANSLATE_NOOP("Unit", "dB/mm"),
    QT_TRANSLATE_NOOP("Unit", "dB/in"),
    QT_TRANSLATE_NOOP("Unit", "dB/µs"),
    QT_TRANSLATE_NOOP("Unit", "mm/deg"),
    QT_TRANSLATE_NOOP("Unit", "V"),
    QT_TRANSLATE_NOOP("Unit", "ns"), // 20
    QT_TRANSLATE_NOOP("Unit", "µs"),
    QT_TRANSLATE_NOOP("Unit", "s"),
    QT_TRANSLATE_NOOP("Unit", "MHz"),
    QT_TRANSLATE_NOOP("Unit", "kHz"),
    QT_TRANSLATE_NOOP("Unit", "Hz"),
    QT_TRANSLATE_NOOP("Unit", "%"),
    QT_TRANSLATE_NOOP("Unit", "steps/mm"),
    QT_TRANSLATE_NOOP("Unit", "steps/in"),
    QT_TRANSLATE_NOOP("Unit", "frames/s"),
    QT_TRANSLATE_NOOP("Unit", "B"), // 30
    QT_TRANSLATE_NOOP("Unit", "kB"),
    QT_TRANSLATE_NOOP("Unit", "MB"),
    QT_TRANSLATE_NOOP("Unit", "GB"),
    QT_TRANSLATE_NOOP("Unit", "TB"),
    QT_TRANSLATE_NOOP("Unit", "B/s"),
    QT_TRANSLATE_NOOP("Unit", "kB/s"),
    QT_TRANSLATE_NOOP("Unit", "MB/s"),
    QT_TRANSLATE_NOOP("Unit", "GB/s"),
    QT_TRANSLATE_NOOP("Unit", "px/mm"),
    QT_TRANSLATE_NOOP("Unit", "°"), // 40
    QT_TRANSLATE_NOOP("Unit", "rad"),
    QT_TRANSLATE_NOOP("Unit", "°C"),
    QT_TRANSLATE_NOOP("Unit", "ohm"),
    QT_TRANSLATE_NOOP("Unit", "ppm"),
    QT_TRANSLATE_NOOP("Unit", "fps"),
    QT_TRANSLATE_NOOP("Unit", "ms"),
    QT_TRANSLATE_NOOP("Unit", "A"),
    QT_TRANSLATE_NOOP("Unit", "W"),
    QT_TRANSLATE_NOOP("Unit", "mA"),
    QT_TRANSLATE_NOOP("Unit", "mW"), // 50
    QT_TRANSLATE_NOOP("Unit", "kg"),
    QT_TRANSLATE_NOOP("Unit", "pts/mm"),
    QT_TRANSLATE_NOOP("Unit", "points/inch"),
};
// Catches an added or dropped entry when compiling, but not two swapped ones: the order still has
// to follow the enumeration by hand.
static_assert(std::size(kUnitSymbols) == Unit::PointsPerInch + 1, "one symbol per unit code");

// The number of 1024-steps above the plain byte unit, at most maxSteps: from
// 1500 of each unit on (1500, 1 536 000, 1 572 864 000, ...) the next one is
// used. Negative values and NaN compare below every threshold.
int multipleSteps(double value, int maxSteps)
{
    // For 2 000 000 the thresholds 1500 and 1 536 000 are passed, giving 2 steps; 1 500 000 passes
    // just the first and stays at 1. The cap keeps the code within its own group of units, however
    // large the value.
    int steps = 0;
    double threshold = 1500.0;
    while (steps < maxSteps && value >= threshold) {
        ++steps;
        threshold *= 1024.0;
    }
    return steps;
}

// plainUnit is the code of the unscaled unit in the same group as unitCode, so their difference is
// the power of 1024 to divide by.
QString formatInUnit(double value, int plainUnit, int unitCode)
{
    QString number;
    if (unitCode == plainUnit) {
        // The whole bytes on which the unit was chosen: 1499.7 stays "1499".
        number = QString::number(std::trunc(value), 'f', 0);
    } else {
        // 2 000 000 bytes with two steps are divided by 1 048 576, which gives 1.907 and is
        // written as "1.91".
        const double scaled = value / std::pow(1024.0, unitCode - plainUnit);
        // Nearest hundredth, halves away from zero, so that the two decimals
        // written are exact (2.125 gives 2.13).
        number = QString::number(std::round(scaled * 100.0) / 100.0, 'f', 2);
    }
    // The pattern brings its own blank, so the symbol is fetched without a separator. A
    // translation may reorder number and unit.
    return QCoreApplication::translate("Units", "%1 %2").arg(number, unitName(unitCode));
}

// Unit::Blank is left out on purpose of its definition: it still takes the separator.
// Unit::Degree, written "deg", takes one too, unlike the degree sign.
bool isWrittenWithoutBlank(int unitCode)
{
    return unitCode == Unit::None || unitCode == Unit::Percent || unitCode == Unit::DegreeSign
        || unitCode == Unit::DegreeCelsius;
}

} // namespace

QString unitName(const int &unitCode, bool withSeparator)
{
    // Codes may come from stored data, so both ends are checked before the table is indexed.
    if (unitCode < 0 || unitCode >= int(std::size(kUnitSymbols)))
        return QString();
    const QString symbol = QCoreApplication::translate(kUnitContext, kUnitSymbols[unitCode]);
    if (!withSeparator || isWrittenWithoutBlank(unitCode))
        return symbol;
    // The blank goes on the side where the number stands, which depends on the application's
    // layout direction at the time of the call.
    if (QGuiApplication::layoutDirection() == Qt::LeftToRight)
        return QLatin1Char(' ') + symbol;
    return symbol + QLatin1Char(' ');
}

int dataSizeUnit(const double &bytes)
{
    // Relies on the byte units having consecutive codes, 30 to 34: 2 steps give 32,
    // Unit::Megabyte. The limit of 4 stops at Unit::Terabyte.
    return Unit::Byte + multipleSteps(bytes, 4);
}

int dataRateUnit(const double &bytesPerSecond)
{
    // The rates end one multiple earlier, at code 38; a fourth step would land on
    // Unit::PixelsPerMillimetre.
    return Unit::BytePerSecond + multipleSteps(bytesPerSecond, 3);
}

QString formatDataSize(const double &bytes)
{
    return formatInUnit(bytes, Unit::Byte, dataSizeUnit(bytes));
}

QString formatDataRate(const double &bytesPerSecond)
{
    return formatInUnit(bytesPerSecond, Unit::BytePerSecond, dataRateUnit(bytesPerSecond));
}
