#include "support/doublelistvalue.h"

#include <QDataStream>

DoubleListValue::DoubleListValue(double key)
    : m_key(key)
{
}

bool DoubleListValue::isEmpty() const
{
    return m_points.isEmpty();
}

bool DoubleListValue::hasNonDefaultKey() const
{
    return !(m_key == defaultKey);
}

double DoubleListValue::key() const
{
    return m_key;
}

const QVector<Point2D> &DoubleListValue::points() const
{
    return m_points;
}

void DoubleListValue::append(const Point2D &point)
{
    m_points.append(point);
}

void DoubleListValue::appendPoints(const QVector<Point2D> &points)
{
    m_points += points;
}

void DoubleListValue::clearPoints()
{
    m_points.clear();
}

bool DoubleListValue::operator==(const DoubleListValue &other) const
{
    return m_key == other.m_key && m_points == other.m_points;
}

bool DoubleListValue::operator!=(const DoubleListValue &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const DoubleListValue &value)
{
    stream << quint32(value.points().size());
    for (const Point2D &p : value.points())
        stream << p.x() << p.y();
    return stream << value.key();
}

QDataStream &operator>>(QDataStream &stream, DoubleListValue &value)
{
    quint32 count = 0;
    stream >> count;
    // The count comes from the data: nothing is reserved for it, so a
    // damaged count cannot claim memory that the data do not hold.
    QVector<Point2D> points;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        double x = 0.0;
        double y = 0.0;
        stream >> x >> y;
        if (stream.status() == QDataStream::Ok)
            points.append(Point2D(x, y));
    }
    double key = DoubleListValue::defaultKey;
    stream >> key;
    value = DoubleListValue(key);
    value.appendPoints(points);
    return stream;
}
