/*
 * Builds, compares and reads the record from XML so that bad input ends as zeros instead of an
 * error. readXml() resets the record and then fills it child by child; numbers that cannot be read
 * become 0 silently, while an unreadable point also logs a warning. Text is parsed in the C
 * locale, so the result does not depend on the user's language settings.
 */
#include "config/extendedscan/pointpairrecord.h"

#include "support/fuzzycompare.h"
#include "support/logging.h"

#include <QDomElement>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace pointpairrecord {

// Three numbers of the invariant format, each pair apart by one character
// that cannot be part of a number (blanks around it allowed) or by blanks
// alone; at most one such character may follow the last.
const QRegularExpression &pointPattern()
{
    // The exponent and the alternatives are in non-capturing groups, so each number yields exactly
    // one capture and captures 1 to 3 are the coordinates.
    static const QString number = QStringLiteral("([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)");
    // Signs, dots and the letter e are barred as separators because they could belong to a number:
    // "1;2;3" and "1 , 2 , 3" match, "1-2-3" and "1,,2,3" do not.
    static const QString separator = QStringLiteral("(?:\\s*[^\\s\\d.+\\-eE]\\s*|\\s+)");
    static const QRegularExpression pattern(QStringLiteral("^\\s*") + number + separator + number + separator + number
                                            + QStringLiteral("\\s*(?:[^\\s\\d.+\\-eE]\\s*)?$"));
    return pattern;
}

double finiteNumber(const QString &text)
{
    // The conversion can accept words for infinity and not-a-number, hence the extra test for a
    // finite result.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The point of the child of that name; the default point without the child
// and, with a warning naming its line, when its text holds no three numbers.
PointPairRecord::Point readPoint(const QDomElement &parent, const QString &tag)
{
    const QDomElement child = parent.firstChildElement(tag);
    if (child.isNull())
        return PointPairRecord::defaultPoint();
    const QRegularExpressionMatch match = pointPattern().match(child.text());
    PointPairRecord::Point point = PointPairRecord::defaultPoint();
    bool read = match.hasMatch();
    // Matching the pattern is not enough: "1e999" has the right form but no finite value. One such
    // number discards the whole point, including coordinates already read.
    for (int i = 0; read && i < 3; ++i) {
        bool ok = false;
        point[std::size_t(i)] = QLocale::c().toDouble(match.captured(i + 1), &ok);
        read = ok && std::isfinite(point[std::size_t(i)]);
    }
    if (read)
        return point;
    logWarning(QStringLiteral("The point at line %1 does not hold three numbers; it reads as (0, 0, 0).")
                   .arg(child.lineNumber()));
    return PointPairRecord::defaultPoint();
}

} // namespace pointpairrecord

PointPairRecord::PointPairRecord(double value, double index, qint32 count, const Point &first, const Point &second)
    : value(value)
    , index(std::isfinite(index) && index > -1.0 && index < double(std::numeric_limits<quint16>::max()) + 1.0
                ? quint16(index)
                : 0)
    , count(count)
    , firstPoint(first)
    , secondPoint(second)
{
}

const PointPairRecord::Point &PointPairRecord::defaultPoint()
{
    static const Point zero{{0.0, 0.0, 0.0}};
    return zero;
}

bool PointPairRecord::isNull() const
{
    return index == 0 && count == 0 && firstPoint == defaultPoint() && secondPoint == defaultPoint();
}

bool PointPairRecord::operator==(const PointPairRecord &other) const
{
    return fuzzyEqual(value, other.value, valueTolerance) && index == other.index && count == other.count
        && firstPoint == other.firstPoint && secondPoint == other.secondPoint;
}

void PointPairRecord::readXml(const QDomElement &element)
{
    // Without the reset, a child absent from the element would leave the record's earlier value in
    // place.
    resetPointPairRecord(*this);
    const QDomElement valueChild = element.firstChildElement(valueTag());
    if (!valueChild.isNull())
        value = pointpairrecord::finiteNumber(valueChild.text());
    bool ok = false;
    const QDomElement indexChild = element.firstChildElement(indexTag());
    if (!indexChild.isNull()) {
        // Unlike the constructor, this does not truncate: "1.5", "-1" and "65536" all fail to
        // convert and give 0.
        const quint16 read = indexChild.text().trimmed().toUShort(&ok);
        index = ok ? read : 0;
    }
    const QDomElement countChild = element.firstChildElement(countTag());
    if (!countChild.isNull()) {
        const qint32 read = countChild.text().trimmed().toInt(&ok);
        count = ok ? read : 0;
    }
    firstPoint = pointpairrecord::readPoint(element, firstPointTag());
    secondPoint = pointpairrecord::readPoint(element, secondPointTag());
}

// The names are built on first use and live until the program ends, so callers may keep the
// references.
const QString &PointPairRecord::valueTag()
{
    static const QString tag = QStringLiteral("value");
    return tag;
}

const QString &PointPairRecord::indexTag()
{
    static const QString tag = QStringLiteral("index");
    return tag;
}

const QString &PointPairRecord::countTag()
{
    static const QString tag = QStringLiteral("count");
    return tag;
}

const QString &PointPairRecord::firstPointTag()
{
    static const QString tag = QStringLiteral("firstPoint");
    return tag;
}

const QString &PointPairRecord::secondPointTag()
{
    static const QString tag = QStringLiteral("secondPoint");
    return tag;
}

void resetPointPairRecord(PointPairRecord &record)
{
    record = PointPairRecord();
}
