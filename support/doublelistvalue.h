#pragma once

#include "support/pointtypes.h" // the point type of the members

#include <QVector>

class QDataStream;

// One curve of a curve family: its plane points in order and its key.
// Copies share the point list until one of them changes it.
class DoubleListValue
{
public:
    // The key of the default curve; negative, so that it never meets the key
    // of a curve read from a file, whose keys are never negative.
    static constexpr double defaultKey = -1.0;

    DoubleListValue() = default;
    explicit DoubleListValue(double key);

    bool isEmpty() const;
    // A key that is not a number counts as different too.
    bool hasNonDefaultKey() const;
    double key() const;
    const QVector<Point2D> &points() const;

    void append(const Point2D &point);
    void appendPoints(const QVector<Point2D> &points);
    void clearPoints();

    // Equal keys (a key that is not a number is never equal) and exactly
    // equal points in the same order.
    bool operator==(const DoubleListValue &other) const;
    bool operator!=(const DoubleListValue &other) const;

private:
    QVector<Point2D> m_points;
    double m_key = defaultKey;
};

// The point count (32-bit unsigned), x and y of every point, then the key,
// all numbers as 64-bit doubles. A count larger than what the rest of a
// stream of known size holds is refused at once (status ReadCorruptData, a
// default curve, nothing read past the count); elsewhere reading stops where
// the data end. The stream's status tells.
QDataStream &operator<<(QDataStream &stream, const DoubleListValue &value);
QDataStream &operator>>(QDataStream &stream, DoubleListValue &value);
