/*
 * Turns points into text and back through one template for each direction, so points of two and
 * three coordinates follow the same rules. Numbers are written and read with a decimal point
 * whatever the user's locale, which leaves the comma free to separate the coordinates.
 */
#include "param/units/pointvaluetext.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace hmi {
namespace param {

namespace {

template <typename Point>
QString pointText(const Point &point)
{
    QStringList coordinates;
    for (int i = 0; i < point.size(); ++i)
        coordinates << QString::number(point[i], 'g', QLocale::FloatingPointShortest);
    return QLatin1Char('(') + coordinates.join(QLatin1String(", ")) + QLatin1Char(')');
}

template <typename Point>
bool readPoint(const QString &text, Point &point)
{
    QString inner = text.trimmed();
    // Parentheses are removed only as a pair: "(1, 2" keeps its bracket and then fails as a
    // number.
    if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')')))
        inner = inner.mid(1, inner.size() - 2);
    const QStringList parts = inner.split(QLatin1Char(','));
    if (parts.size() != point.size())
        return false;
    // Filled apart from the caller's point, so a bad later coordinate leaves that point as it was;
    // the count check above ensures that each coordinate is set.
    Point read;
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        // Written in the C locale whatever the user's is.
        read[i] = QLocale::c().toDouble(parts.at(i).trimmed(), &ok);
        if (!ok)
            return false;
    }
    point = read;
    return true;
}

} // namespace

template <>
QString valueText<Point2D>(const Point2D &value)
{
    return pointText(value);
}

template <>
QString valueText<Point3D>(const Point3D &value)
{
    return pointText(value);
}

bool readPointText(const QString &text, Point2D &point)
{
    return readPoint(text, point);
}

bool readPointText(const QString &text, Point3D &point)
{
    return readPoint(text, point);
}

} // namespace param
} // namespace hmi
