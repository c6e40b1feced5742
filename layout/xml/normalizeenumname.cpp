/*
 * Drops every dash and space, then lower-cases; underscores and other characters stay.
 */
#include "layout/xml/normalizeenumname.h"

#include <QString>

QString normalizeEnumName(const QString &text)
{
    QString name = text;
    name.remove(QLatin1Char('-'));
    name.remove(QLatin1Char(' '));
    return name.toLower();
}
