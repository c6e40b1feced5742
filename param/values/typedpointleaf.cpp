/*
 * Converts points to and from variants and texts for TypedPointLeaf, with one overload per
 * dimension. Vectors carry floats, so a coordinate of 0.1 comes back as about 0.100000001. Reading
 * goes by the variant's exact type: the matching vector first, then text, and anything else fails.
 */
#include "param/values/typedpointleaf.h"

#include "param/core/refusedvaluerecorder.h"

#include "support/logging.h"

#include <QStringList>

namespace hmi {
namespace param {
namespace typedpointleaf {

namespace {

// With two decimals, the point 1.5, -2 becomes "(1.50, -2.00)".
template <typename Point>
QString fixedText(const Point &point, int decimals)
{
    QStringList coordinates;
    // arg() takes precision -1 as its default of six digits, so negative decimals are raised to 0.
    const int places = qMax(decimals, 0);
    for (int i = 0; i < point.size(); ++i)
        coordinates << QStringLiteral("%1").arg(point[i], places, 'f', places, QLatin1Char('0'));
    return QLatin1Char('(') + coordinates.join(QLatin1String(", ")) + QLatin1Char(')');
}

} // namespace

QVariant toVariant(const Point2D &point)
{
    return QVariant::fromValue(QVector2D(float(point.x()), float(point.y())));
}

QVariant toVariant(const Point3D &point)
{
    return QVariant::fromValue(QVector3D(float(point.x()), float(point.y()), float(point.z())));
}

bool fromVariant(const QVariant &variant, Point2D &point)
{
    // A QVector3D is refused here, not cut down to two coordinates.
    if (variant.userType() == QMetaType::QVector2D) {
        const QVector2D vector = variant.value<QVector2D>();
        point = Point2D(vector.x(), vector.y());
        return true;
    }
    return variant.userType() == QMetaType::QString && readPointText(variant.toString(), point);
}

bool fromVariant(const QVariant &variant, Point3D &point)
{
    if (variant.userType() == QMetaType::QVector3D) {
        const QVector3D vector = variant.value<QVector3D>();
        point = Point3D(vector.x(), vector.y(), vector.z());
        return true;
    }
    return variant.userType() == QMetaType::QString && readPointText(variant.toString(), point);
}

QString roundedText(const Point2D &point, int decimals)
{
    return fixedText(point, decimals);
}

QString roundedText(const Point3D &point, int decimals)
{
    return fixedText(point, decimals);
}

void logUnreadableText(const Param &leaf, const QString &text)
{
    // The two-string arg() fills both places in one pass, so a "%1" inside the path stays as it
    // is.
    logError(QStringLiteral("Cannot set %1: \"%2\" is not a point").arg(leaf.path(), text));
    RefusedValueRecorder::record(leaf.path(), text);
}

} // namespace typedpointleaf
} // namespace param
} // namespace hmi
