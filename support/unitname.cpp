#include "unitname.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <iterator>

namespace {

const char kContext[] = "Unit";

// The translation sources, in UTF-8 as QCoreApplication::translate reads them.
const char *const kUnitSymbols[] = {
    "",          // 0: no unit
    "",          // 1
    QT_TRANSLATE_NOOP("Unit", "mm"),
    QT_TRANSLATE_NOOP("Unit", "mm²"),
    QT_TRANSLATE_NOOP("Unit", "mm/µs"),
    QT_TRANSLATE_NOOP("Unit", "mm/s"),
    QT_TRANSLATE_NOOP("Unit", "deg"),
    QT_TRANSLATE_NOOP("Unit", "m"),
    QT_TRANSLATE_NOOP("Unit", "in"),
    QT_TRANSLATE_NOOP("Unit", "in²"),
    QT_TRANSLATE_NOOP("Unit", "in/µs"),    // 10
    QT_TRANSLATE_NOOP("Unit", "in/s"),
    QT_TRANSLATE_NOOP("Unit", "cm"),
    QT_TRANSLATE_NOOP("Unit", "dB"),
    QT_TRANSLATE_NOOP("Unit", "1/mm"),
    QT_TRANSLATE_NOOP("Unit", "dB/mm"),
    QT_TRANSLATE_NOOP("Unit", "dB/in"),
    QT_TRANSLATE_NOOP("Unit", "dB/µs"),
    QT_TRANSLATE_NOOP("Unit", "mm/deg"),
    QT_TRANSLATE_NOOP("Unit", "V"),
    QT_TRANSLATE_NOOP("Unit", "ns"),       // 20
    QT_TRANSLATE_NOOP("Unit", "µs"),
    QT_TRANSLATE_NOOP("Unit", "s"),
    QT_TRANSLATE_NOOP("Unit", "MHz"),
    QT_TRANSLATE_NOOP("Unit", "kHz"),
    QT_TRANSLATE_NOOP("Unit", "Hz"),
    QT_TRANSLATE_NOOP("Unit", "%"),
    QT_TRANSLATE_NOOP("Unit", "steps/mm"),
    QT_TRANSLATE_NOOP("Unit", "steps/in"),
    QT_TRANSLATE_NOOP("Unit", "frames/s"),
    QT_TRANSLATE_NOOP("Unit", "B"),        // 30
    QT_TRANSLATE_NOOP("Unit", "kB"),
    QT_TRANSLATE_NOOP("Unit", "MB"),
    QT_TRANSLATE_NOOP("Unit", "GB"),
    QT_TRANSLATE_NOOP("Unit", "TB"),
    QT_TRANSLATE_NOOP("Unit", "B/s"),
    QT_TRANSLATE_NOOP("Unit", "kB/s"),
    QT_TRANSLATE_NOOP("Unit", "MB/s"),
    QT_TRANSLATE_NOOP("Unit", "GB/s"),
    QT_TRANSLATE_NOOP("Unit", "px/mm"),
    QT_TRANSLATE_NOOP("Unit", "°"),        // 40
    QT_TRANSLATE_NOOP("Unit", "rad"),
    QT_TRANSLATE_NOOP("Unit", "°C"),
    QT_TRANSLATE_NOOP("Unit", "ohm"),
    QT_TRANSLATE_NOOP("Unit", "ppm"),
    QT_TRANSLATE_NOOP("Unit", "fps"),
    QT_TRANSLATE_NOOP("Unit", "ms"),
    QT_TRANSLATE_NOOP("Unit", "A"),
    QT_TRANSLATE_NOOP("Unit", "W"),
    QT_TRANSLATE_NOOP("Unit", "mA"),
    QT_TRANSLATE_NOOP("Unit", "mW"),       // 50
    QT_TRANSLATE_NOOP("Unit", "kg"),
    QT_TRANSLATE_NOOP("Unit", "pts/mm"),
    QT_TRANSLATE_NOOP("Unit", "points/inch"),
};
static_assert(std::size(kUnitSymbols) == 54, "one symbol per unit code");

bool isWrittenWithoutBlank(int unitCode)
{
    return unitCode == 0 || unitCode == 26 || unitCode == 40 || unitCode == 42;
}

} // namespace

QString unitName(const int &unitCode, bool withSeparator)
{
    if (unitCode < 0 || unitCode >= int(std::size(kUnitSymbols)))
        return QString();
    const QString symbol = QCoreApplication::translate(kContext, kUnitSymbols[unitCode]);
    if (!withSeparator || isWrittenWithoutBlank(unitCode))
        return symbol;
    if (QGuiApplication::layoutDirection() == Qt::LeftToRight)
        return QLatin1Char(' ') + symbol;
    return symbol + QLatin1Char(' ');
}

int dataSizeUnit(const double &bytes)
{
    // 1500 of each unit: 1500, 1 536 000, 1 572 864 000, 1 610 612 736 000.
    // Negative counts and NaN compare below every threshold.
    int unitCode = 30;
    double threshold = 1500.0;
    while (unitCode < 34 && bytes >= threshold) {
        ++unitCode;
        threshold *= 1024.0;
    }
    return unitCode;
}
