#include "param/values/typeddatetimeleaf.h"

#include "param/core/refusedvaluerecorder.h"

#include "support/logging.h"

#include <QStringList>

namespace hmi {
namespace param {
namespace typeddatetimeleaf {

QDateTime earliest()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime latest()
{
    return QDateTime(QDate(1000000, 1, 1), QTime(0, 0), Qt::UTC);
}

QString storedText(const QDateTime &value)
{
    return valueText(value.toUTC());
}

bool readStoredText(const Param &leaf, const QString &text, QDateTime &value)
{
    if (text.isEmpty()) {
        value = QDateTime();
        return true;
    }
    // Date and time are read apart and joined in universal time: read as a
    // local time first, a clock time that a change to summer time skips
    // would not read at all.
    const QString format = QLatin1String(kDateTimeTextFormat);
    const int split = format.indexOf(QLatin1Char(' '));
    const QStringList parts = text.split(QLatin1Char(' '));
    const QDate date = parts.size() == 2 ? QDate::fromString(parts.at(0), format.left(split)) : QDate();
    const QTime time = parts.size() == 2 ? QTime::fromString(parts.at(1), format.mid(split + 1)) : QTime();
    if (!date.isValid() || !time.isValid()) {
        logError(QStringLiteral("Cannot set %1: \"%2\" is not a date and time").arg(leaf.path(), text));
        RefusedValueRecorder::record(leaf.path(), text);
        return false;
    }
    value = QDateTime(date, time, Qt::UTC);
    return true;
}

bool fromVariant(const QVariant &variant, QDateTime &value)
{
    if (variant.userType() == QMetaType::QDateTime) {
        value = variant.toDateTime();
        return true;
    }
    QVariant converted = variant;
    if (!converted.convert(QMetaType::QDateTime))
        return false;
    value = converted.toDateTime();
    return value.isValid();
}

} // namespace typeddatetimeleaf
} // namespace param
} // namespace hmi
