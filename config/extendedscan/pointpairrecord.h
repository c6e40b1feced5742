#pragma once

#include <QtGlobal>

#include <array>

class QDomElement;
class QString;

// A small value of the configuration: a measure, a 16-bit index, a count
// and two 3-D points. Extended-scan structures hold lists of them; a list
// copies them field by field. Equality takes the measure within the
// program's tolerance and everything else exactly.
struct PointPairRecord
{
    using Point = std::array<double, 3>;

    // The measures closer than this are equal.
    static constexpr double valueTolerance = 1e-9;

    double value = 0.0;
    quint16 index = 0;
    qint32 count = 0;
    Point firstPoint{{0.0, 0.0, 0.0}};
    Point secondPoint{{0.0, 0.0, 0.0}};

    PointPairRecord() = default;
    // The index is truncated toward zero; one that no 16-bit index holds
    // (or not a number) is 0.
    PointPairRecord(double value, double index, qint32 count, const Point &first, const Point &second);

    // Index and count 0 and both points the default point; the measure is
    // not looked at.
    bool isNull() const;
    bool operator==(const PointPairRecord &other) const;
    bool operator!=(const PointPairRecord &other) const { return !(*this == other); }

    // Cleared first, then filled from the element's children: a number, an
    // unsigned 16-bit index and a signed count (0 when not a number), and
    // two points of three numbers separated by one character that is not
    // part of a number, or by blanks. A point text that does not hold three
    // numbers leaves the default point, with a warning naming its line.
    void readXml(const QDomElement &element);

    // The process-wide zero point.
    static const Point &defaultPoint();

    // The children's names.
    static const QString &valueTag();
    static const QString &indexTag();
    static const QString &countTag();
    static const QString &firstPointTag();
    static const QString &secondPointTag();
};

void resetPointPairRecord(PointPairRecord &record);
