#include "support/doublelistvalue.h"

#include <QDataStream>
#include <QIODevice>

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
    // A count that the rest of a device of known size cannot hold is refused
    // before any point is read: a damaged count would otherwise have
    // millions of points appended before the data run out.
    const QIODevice *device = stream.device();
    const qint64 numberBytes = stream.floatingPointPrecision() == QDataStream::DoublePrecision ? 8 : 4;
    if (stream.status() == QDataStream::Ok && device && !device->isSequential()
        && (qint64(count) * 2 + 1) * numberBytes > device->bytesAvailable()) {
        stream.setStatus(QDataStream::ReadCorruptData);
        value = DoubleListValue();
        return stream;
    }
    // Nothing is reserved for the count either, so that it cannot claim
    // memory that the data do not hold where the size is not known.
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
